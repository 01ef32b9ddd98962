// A tavern view reached with a given record: a game started to the title,
// the item panel filled with the tavern's fourteen items as the stage entry
// fills it, and the view entered as from another tavern view.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/initSaveDataT.h"
#include "getItemPanelGroup.h"
#include "globals.h"
#include "harness.h"
#include "lib/setAd.h"
#include "main.h"
#include "stage/stage.h"
#include "title_support.h"

namespace taverntest {

inline std::string view(const std::string& name) { return "scene.tavern." + name; }

// The defaults, in progress, with these fields changed.
inline eng::Json tavernRecord(std::initializer_list<std::pair<const char*, eng::Json>> fields = {}) {
  eng::Json r = game::initSaveDataT::tavernDefaults();
  r["game_joutai"] = 1;
  for (const auto& [k, v] : fields) r[k] = v;
  return r;
}

// `item` with these slots (from 1) set.
inline eng::Json items(std::initializer_list<std::pair<int, int>> slots) {
  eng::Json a = eng::Json::array();
  for (int i = 0; i < 14; ++i) a.push_back(0);
  for (const auto& [s, v] : slots) a[static_cast<size_t>(s - 1)] = v;
  return a;
}

using Heard = std::vector<std::pair<int, std::string>>;

class Tavern {
 public:
  explicit Tavern(const eng::Json& start = tavernRecord()) : record(std::make_shared<eng::Json>(start)) {
    h.startToTitle();
    for (int i = 0; i < 200 && game::G().nowLoading && !game::G().nowLoading->removed(); ++i) h.advance(50);
  }

  gametest::GameHarness h;
  eng::Record record;

  // Into the view with the record, the panel filled and closed, the shared
  // buttons and the in-game adverts shown.
  void at(const std::string& name) {
    const game::stage::Stage& st = game::stage::tavern();
    game::G().adScene = "inGame";
    game::hideBannarAd();
    game::hideMultiIconAd();
    game::showIconAd();
    game::G().piLink = game::kFugaFugaViewer;  // the tavern's pages are not what these views test
    game::G().itemPanelHandler->newPanel(st.panel, itemList(), record, st.panelSize);
    game::G().backToOpeningButton->alpha = 0.8f;
    game::G().itemPanelHandler->itemButton->alpha = 0.8f;
    h.engine().scenes.gotoScene(view(name), {.data = record});
    ASSERT_EQ(h.currentName(), view(name));
    heard();
  }

  // Taps zones one after another, each leading to the named view.
  void walk(std::initializer_list<std::pair<const char*, const char*>> steps) {
    for (const auto& [zone, to] : steps) {
      ASSERT_TRUE(h.tapName(zone)) << zone;
      ASSERT_EQ(h.currentName(), view(to)) << zone;
    }
  }
  bool tap(const std::string& name) { return h.tapName(name); }
  std::string shown() const { return h.currentName(); }

  // Any object of that name (shown or not), and whether it is seen.
  eng::Obj obj(const std::string& name) { return titletest::findObj(h.engine().root, name); }
  bool seen(const std::string& name) {
    auto o = obj(name);
    return o && o->visibleInTree() && o->worldAlpha() > 0;
  }
  bool touchable(const std::string& name) { return h.engine().findTouchable(name) != nullptr; }
  // The current view's own objects.
  eng::Obj viewGroup() { return h.engine().scenes.current()->group; }

  eng::Json saved() { return h.readSave("tavernData").value_or(eng::Json()); }
  int field(const char* name) { return (*record)[name].get<int>(); }
  int slot(int s) { return (*record)["item"][static_cast<size_t>(s - 1)].get<int>(); }

  // Plays since the last call, as (channel, file).
  Heard heard() {
    Heard out;
    for (const auto& p : h.audio().takeNew()) out.push_back({p.channel, p.file});
    return out;
  }
  static std::string file(const eng::Sound& s) { return s.path; }
  game::Sounds& snd() { return game::G().snd; }

  // Opens the panel and selects a slot; the panel's clicks are not heard.
  void select(int slot) {
    auto& panel = *game::G().itemPanelHandler;
    if (!panel.isOpen()) {
      ASSERT_TRUE(h.tapName("panelButton"));
    }
    h.advance(400);  // the strip has slid up
    ASSERT_TRUE(h.tapName("item" + std::to_string(slot)));
    ASSERT_EQ(panel.getSelectItem(), slot);
    heard();
  }
  // A single tap on the close-up, once it listens.
  void dismissCloseUp() {
    h.advance(400);
    ASSERT_TRUE(h.tapName("closeUp"));
  }

  // The tavern's list: slot s at its place on the strip.
  static game::ItemList itemList() {
    static const char* const mini[] = {"sennnuki", "saikoro1", "driver", "kanagu", "handle", "memo1", "match",
                                       "coin", "memo2", "memo_gattai", "sugoroku", "key_kakera", "sennnuki_key"};
    const int places[] = {1, 2, 3, 5, 6, 4, 7, 8, 5, 4, 9, 9, 1, 10};
    game::ItemList l;
    for (int i = 0; i < 13; ++i) l.entries.push_back({places[i], std::string("img/tavern/item_mini_") + mini[i] + ".png"});
    l.entries.push_back({places[13], "img/antique/item_key_mini.png"});
    return l;
  }
};

}  // namespace taverntest
