#include "stage_testStage.h"

#include "data/stageRecord.h"
#include "getItemPanelGroup.h"
#include "lib/birdBox.h"
#include "stage/itemPage.h"
#include "stage/stageView.h"
#include "stage/wheel.h"
#include "stage/zones.h"

namespace gametest {

using namespace game::stage;

eng::Json testDefaults() {
  return {{"item", {0, 0, 0}}, {"item_key", 0}, {"drawer", 0}, {"chest", 0}, {"door", 0}, {"game_joutai", 0}};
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
  Rotation chestClick{1, 5, Rotation::AdvanceThenPlay, 6};  // starts off its range: first play on 1
  Rotation chestLift{6, 10};

  void build() override {
    fadeMessageOnExit = true;
    background("img/test/main.jpg");
    auto key = picture("img/test/key.png", 40, 200, 30, 20, num("item_key") == 0);
    auto ajar = picture("img/test/drawer_ajar.png", 200, 200, 80, 40, false);

    auto keyZone = pickupZone("keyZone", {30, 190, 50, 40},
                              {.slot = 1, .flag = "item_key", .closeUp = "img/test/key_big.png"}, key);
    showIf(keyZone, num("item_key") == 0);

    auto drawer = lockZone("drawer", {200, 200, 80, 40},
                           {.key = 1,
                            .unlocked = [this] { rec()["drawer"] = 1; },
                            .wrongKey = 2,
                            .wrongKeyOffset = 60,
                            .ajar = ajar,
                            .rattle = {{snd().hikidasi_locked_sound, &drawerClick}}});
    showIf(drawer, num("drawer") == 0);

    // The chest: key 2 takes effect at the release; open, it opens at the
    // release; locked, it rattles with a message and a sound at the lift.
    auto lid = picture("img/test/lid.png", 300, 200, 60, 40);
    auto lidAjar = picture("img/test/lid_ajar.png", 300, 200, 60, 40, false);
    lockZone("chest", {300, 200, 60, 40},
             {.isOpen = [this] { return num("chest") == 1; },
              .open = [this] { message("開いた", 10); },
              .opensOnRelease = true,
              .key = 2,
              .unlocked = [this] { rec()["chest"] = 1; },
              .keyOnRelease = true,
              .ajar = lidAjar,
              .givesWay = lid,
              .rattle = {{snd().bigbox_close_sound, &chestClick}},
              .onLift = {snd().door_1_sound, &chestLift},
              .message = "鍵が掛かっている・・・",
              .messageOffset = 80});

    zone("note", {300, 100, 60, 60}, [this] { message("一行目\n二行目", 30); });
    zoneTo("toLock", {400, 20, 60, 60}, kTestLock);
    zoneTo("toPull", {400, 100, 60, 60}, kTestPull);
    // The join: slot 3 goes now, slot 2 comes 800 ms later; leaving first
    // makes the second step at once, so that the record is saved whole.
    zone("join", {100, 200, 60, 40}, [this] {
      setItem(3, 0);
      auto finish = beforeSave([this, r = record] { game::setItemSlot(*r, 2, 1); });
      eng::after(800, [finish] {
        finish();
        game::play(game::G().snd.item_get_sound, 30);
      });
    });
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

// The handle: a pull that freezes the view under a cover and, 300 ms
// later, goes on to the reels with the freeze carried, cross-fading in 200 ms.
class TestPull : public StageView {
 public:
  TestPull() : StageView(testStage()) {}

 private:
  void build() override {
    background("img/test/pull.jpg");
    // The arrows turned a quarter anticlockwise about their top-left corner.
    picture("img/test/arrow.png", {120, 201, 80, 40, -90, Turn::AboutTopLeft})->name = "turnedArrow";
    pressZone("handle", {340, 45, 110, 100}, [this](const eng::TouchEvent&) -> Hold {
      freeze();
      cover("pullCover");
      later(300, [this] { goFrozen(kTestReels, 200); });
      return {};
    });
    backArrow(kTestMain);
  }
};

// The reels: reached frozen, thawed 500 ms after the build. The stop switch
// has a sound area over it that clicks at every press and lets the touch go
// on to the switch.
class TestReels : public StageView {
 public:
  TestReels() : StageView(testStage()) {}

 private:
  Rotation stopClick{1, 3};

  void build() override {
    background("img/test/reels.jpg");
    auto stop = zone("stop", {100, 150, 60, 60}, [this] { message("止まった", 10); });
    passThrough("stopSound", {100, 150, 60, 60}, [this] { stopClick.play(snd().switch_1_sound); });
    freeze({stop});
    later(500, [this, stop] {
      thaw();
      showIf(stop, true);
    });
    backArrow(kTestPull);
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
  scenes.registerView(kTestPull, [] { return std::make_unique<TestPull>(); });
  scenes.registerView(kTestReels, [] { return std::make_unique<TestReels>(); });
  game::registerItemViewer("test.viewer", [](const game::ItemList& list, const eng::Record&, const eng::Obj&) {
    auto v = std::make_unique<TestViewer>();
    for (size_t i = 0; i < list.entries.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      std::string img = list.entries[i].img;
      v->viewItem.push_back([slot, img] {
        ItemPage p = openItemPage(testStage().page, slot, img, 150, 100);
        p.picture->name = "item";
        // A turn-over arrow that acts on a tap and keeps its touches from the
        // page's screen, and a pull zone that shows its picture while held.
        eng::Obj pulled = eng::newImage("img/test/pulled.png", 150, 100, p.group);
        pulled->name = "pulled";
        pulled->visible = false;
        tapZone(
            p.group, "pageArrow", {200, 205, 70, 35},
            [pic = eng::WeakObj(p.picture)] {
              if (auto o = pic.lock()) o->path = "img/test/back.png";
            },
            {.swallowsTouches = true, .picture = "img/yajirusi_000.png"});
        pressZone(p.group, "pagePull", {140, 115, 110, 110},
                  [pulled](const eng::TouchEvent&) { return showWhileHeld(pulled); });
      });
    }
    return v;
  });
}

}  // namespace gametest
