#include "stage_testStage.h"

#include "getItemPanelGroup.h"
#include "lib/birdBox.h"
#include "stage/itemPage.h"
#include "stage/stageView.h"
#include "stage/wheel.h"

namespace gametest {

using namespace game::stage;

eng::Json testDefaults() {
  return {{"item", {0, 0, 0}}, {"item_key", 0}, {"drawer", 0}, {"door", 0}, {"game_joutai", 0}};
}

namespace {

void writeTestDefaults() { game::birdBox::setFile(kTestFile, testDefaults()); }

game::ItemList testItems() {
  return {.entries = {{1, "img/test/key_mini.png"}, {2, "img/test/key2_mini.png"}, {3, "img/test/pen_mini.png"}}};
}

// The main room: a key to pick up, a locked drawer, a note, the exit door.
class TestMain : public StageView {
 public:
  TestMain() : StageView(testStage()) {}

 private:
  Rotation drawerClick{1, 3};

  void build() override {
    fadeMessageOnExit = true;
    background("img/test/main.jpg");
    auto key = picture("img/test/key.png", 40, 200, 30, 20, num("item_key") == 0);
    auto ajar = picture("img/test/drawer_ajar.png", 200, 200, 80, 40, false);

    auto keyZone = pickupZone("keyZone", {30, 190, 50, 40},
                              {.slot = 1, .flag = "item_key", .closeUp = "img/test/key_big.png"}, key);
    showIf(keyZone, num("item_key") == 0);

    auto drawer = pressZone("drawer", {200, 200, 80, 40}, [this, ajar](const eng::TouchEvent&) -> Hold {
      switch (use(1, 2)) {
        case Use::Fits:
          unlock();
          rec()["drawer"] = 1;
          return {};
        case Use::WrongKey:
          wrongKey(60);
          return {};
        case Use::Other:
          break;
      }
      return rattle(ajar, {{snd().hikidasi_locked_sound, &drawerClick}});
    });
    showIf(drawer, num("drawer") == 0);

    zone("note", {300, 100, 60, 60}, [this] { message("一行目\n二行目", 30); });
    zoneTo("toLock", {400, 20, 60, 60}, kTestLock);
    zone("door", {100, 20, 80, 150}, [this] {
      if (num("door") == 1) stageClear();
    });
    stageEntry(testItems());
  }
};

// A three-wheel letter lock (B, C, D) and a patch to hold the pen over.
class TestLock : public StageView {
 public:
  TestLock() : StageView(testStage()) {}

 private:
  std::vector<Rotation> clicks{{1, 3}, {4, 6}, {7, 9}};
  std::unique_ptr<WheelLock> lock;

  void build() override {
    background("img/test/lock.jpg");
    std::vector<eng::Obj> windows;
    for (int w = 0; w < 3; ++w) windows.push_back(picture("", 150 + 60 * w, 140, 39, 39));
    lock = std::make_unique<WheelLock>(26, std::vector<int>{1, 2, 3}, WheelLock::pictures(windows, letterSymbols()),
                                       [this] { solved(); });
    for (int w = 0; w < 3; ++w) {
      const std::string n = std::to_string(w + 1);
      auto down = picture("img/test/down.png", 150 + 60 * w, 200, 39, 30);
      pressZone("next" + n, {150.f + 60 * w, 200, 39, 30}, [this, w, down](const eng::TouchEvent&) {
        clicks[w].play(snd().bank_switch_sound);
        Hold h = hideWhileHeld(down);
        lock->step(w, +1);
        return h;
      });
      pressZone("prev" + n, {150.f + 60 * w, 100, 39, 30}, [this, w](const eng::TouchEvent&) {
        lock->step(w, -1);
        return Hold{};
      });
    }
    pressZone("patch", {300, 20, 170, 60}, [this](const eng::TouchEvent& e) -> Hold {
      if (selected() != 3) return {};
      fadeMessageOut();
      return dragOverlay({.img = "img/test/pen_big.png", .w = 100, .h = 20, .anchor = eng::Anchor::CenterRight}, e);
    });
    backArrow(kTestMain);
  }

  void solved() {
    game::play(snd().antique_key_sound, 21);
    rec()["door"] = 1;
    freeze();
    later(1200, [this] {
      thaw();
      go(kTestMain);
    });
  }
};

struct TestViewer : game::ItemViewer {};

}  // namespace

namespace {
Stage& theTestStage() {
  static Stage s;
  return s;
}
}  // namespace

const Stage& testStage() { return theTestStage(); }

void useStageValues(const Stage& from) {
  Stage t = from;
  t.file = kTestFile;
  t.writeDefaults = &writeTestDefaults;
  t.viewer = "test.viewer";
  t.clear.clearFlag = "test_clear";
  theTestStage() = t;
}

void registerTestStage() {
  useStageValues(antique());
  auto& scenes = eng::E().scenes;
  scenes.registerView(kTestMain, [] { return std::make_unique<TestMain>(); });
  scenes.registerView(kTestLock, [] { return std::make_unique<TestLock>(); });
  game::registerItemViewer("test.viewer", [](const game::ItemList& list, const eng::Record&, const eng::Obj&) {
    auto v = std::make_unique<TestViewer>();
    for (size_t i = 0; i < list.entries.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      std::string img = list.entries[i].img;
      v->viewItem.push_back([slot, img] { openItemPage(testStage().page, slot, img, 150, 100); });
    }
    return v;
  });
}

}  // namespace gametest
