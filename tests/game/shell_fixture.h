// A booted game standing in a plain test view, with a test item viewer that
// counts its page openings; shared by the panel, menu and close-up tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "title_support.h"
#include "viewMenu.h"

namespace gametest {

inline constexpr const char* kTestViewer = "pi.testViewer";
inline constexpr const char* kTestView = "test.Stage";

// What the test viewer saw: pages opened, by slot, in order.
struct ViewerLog {
  std::vector<int> opened;
  int built = 0;
};
inline ViewerLog& viewerLog() {
  static ViewerLog log;
  return log;
}

// A viewer whose opener builds a page named "page<slot>" over the screen but
// its bottom 48 units, as the stages' viewers do.
inline void registerTestViewer() {
  game::registerItemViewer(kTestViewer, [](const game::ItemList& list, const eng::Record&, const eng::Obj&) {
    ++viewerLog().built;
    auto v = std::make_unique<game::ItemViewer>();
    for (size_t i = 0; i < list.entries.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      v->viewItem.push_back([slot] {
        if (game::G().pickUpImgGroup) game::G().pickUpImgGroup->remove();
        auto page = eng::newGroup();
        page->name = "page" + std::to_string(slot);
        auto screen = eng::newRect(game::G().W, game::G().H - 48, {0, 0, 0}, 0, page);
        screen->setAnchor(eng::Anchor::TopLeft);
        screen->onTouch = [](const eng::TouchEvent&) { return true; };
        game::G().pickUpImgGroup = page;
        viewerLog().opened.push_back(slot);
      });
    }
    return v;
  });
}

// The tavern's list: fourteen slots over ten places.
inline game::ItemList tavernList() {
  const int places[] = {1, 2, 3, 5, 6, 4, 7, 8, 5, 4, 9, 9, 1, 10};
  game::ItemList l;
  for (int p : places) l.entries.push_back({p, "img/tavern/item_" + std::to_string(p) + ".png"});
  return l;
}

class ShellTest : public ::testing::Test {
 protected:
  GameHarness h;
  eng::Record record = std::make_shared<eng::Json>(eng::Json{{"item", eng::Json::array()}});

  void SetUp() override {
    viewerLog() = {};
    registerTestViewer();
    h.engine().scenes.registerView(kTestView, [] { return std::make_unique<eng::View>(); });
    h.startToTitle();
    // The title lifts its loading cover first.
    for (int i = 0; i < 200 && game::G().nowLoading && !game::G().nowLoading->removed(); ++i) h.advance(50);
  }

  game::ItemPanel& panel() { return *game::G().itemPanelHandler; }
  game::ViewMenu& menu() { return *game::G().viewGroup; }
  // The open item page, where the test needs it (titletest::needed).
  eng::Obj openPage(std::source_location at = std::source_location::current()) {
    return titletest::needed(game::G().pickUpImgGroup, "item page open", at);
  }

  // A stage entered from the title: the panel filled, the menu button shown.
  void enterStage(const std::vector<int>& items = std::vector<int>(14, 1), game::ItemList list = tavernList(),
                  const std::string& size = "big") {
    h.engine().scenes.gotoScene(kTestView, {.data = record});
    (*record)["item"] = items;
    game::G().piLink = kTestViewer;
    panel().newPanel({"img/itemPanel_003_43248.png", "img/itemFrame_003_4848.png", 0}, list, record, size);
    game::G().backToOpeningButton->alpha = 0.8f;
    panel().itemButton->alpha = 0.8f;
    h.advance(50);
  }

  int playsOn(const std::string& file, int channel) {
    int n = 0;
    for (const auto& p : h.audio().plays)
      if (p.file == file && p.channel == channel) ++n;
    return n;
  }
};

}  // namespace gametest
