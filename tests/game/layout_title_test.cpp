// The title screen and the shell as they must look and answer: the title in
// each of its states (the first arrival, idle with each stage chosen and all
// cleared, the help pages, the other apps, the door opening on each stage),
// and over the antique shop the item panel, the menu and the close-up.
#include "layout_title.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "antique_support.h"
#include "layout_antique.h"
#include "layout_walk.h"

using namespace layout;
using antiquetest::Shop;
using antiquetest::shopRecord;
using titlelayout::kCloseUp;
using titlelayout::kMenu;
using titlelayout::kTitle;

namespace {

using titletest::Title;

eng::Obj shownView(gametest::GameHarness& h) {
  eng::View* v = h.engine().scenes.current();
  return v ? v->group : nullptr;
}

// The title from a launch with these save files, timed from its build.
struct TitleVisit {
  std::string what;
  std::string gameSelect;  // empty: a first launch
  std::vector<Step<Title>> steps;
};

std::function<void(Title&)> at(double ms) {
  return [ms](Title& t) { t.at(ms); };
}
// The door sequence, timed from the tap on the door.
double doorTapped = 0;
std::function<void(Title&)> tapDoor(double ms) {
  return [ms](Title& t) {
    tapAt(t.h, kTitle, "door");
    doorTapped = t.now();
    t.at(doorTapped + ms);
  };
}
std::function<void(Title&)> sinceDoor(double ms) {
  return [ms](Title& t) { t.at(doorTapped + ms); };
}
std::function<void(Title&)> tapThen(const char* name, double ms) {
  return [name, ms](Title& t) {
    tapAt(t.h, kTitle, name);
    t.at(t.now() + ms);
  };
}

std::vector<TitleVisit> titleVisits() {
  return {
      {"a first launch",
       "",
       {{at(1600), "arrival"},
        {at(7600), "idle"},
        {tapThen("stageTavern", 0), "tavern"},
        {tapThen("stageAbandoned", 0), "abandoned"},
        {tapThen("stageAntique", 0), "idle"},
        {tapThen("help", 0), "help1"},
        {tapThen("arrowRightButton", 500), "help2"},
        {tapThen("arrowRightButton", 500), "help3"},
        {tapThen("arrowRightButton", 500), "help4"},
        {tapThen("pekeButton", 0), "idle"},
        {tapThen("otherApps", 0), "otherApps"},
        {tapThen("pekeButton", 0), "idle"},
        {tapDoor(50), "antiqueAjar"},
        {sinceDoor(2400), "antiqueFrames"},
        {sinceDoor(4240), "antiqueZoomed"}}},
      {"all three stages cleared", titletest::gameSelect(1, 1, 1, 1), {{at(7600), "cleared"}}},
      {"the abandoned building chosen",
       titletest::gameSelect(3),
       {{at(7600), "abandoned"}, {tapDoor(2400), "abandonedFrames"}}},
      {"the tavern chosen", titletest::gameSelect(2), {{at(7600), "tavern"}, {tapDoor(2400), "tavernFrames"}}},
  };
}

// ---- the shell, over the antique shop ----

// The menu button, where the shell puts it.
Act menuButton() {
  return [](stagetest::Play& s) {
    s.h.tap(27.5f, 92.5f);
    s.h.advance(200);
  };
}

eng::Json carried(std::vector<int> slots) { return shopRecord({{"item", slots}}); }

std::vector<Visit<Shop>> shellVisits() {
  const auto& kPanel = antiquelayout::kPanel;
  return {
      {"the item panel, empty", shopRecord(), {}, &kPanel, {{nullptr, "closed"}, {panelButton(kPanel), "empty"}}, itemPanel},
      {"the item panel",
       carried({1, 1, 1, 1, 1, 1, 0, 1, 1}),
       {},
       &kPanel,
       {{panelButton(kPanel), "carried"}, {tap(kPanel, "item5"), "selected"}, {panelButton(kPanel), "closed"}},
       itemPanel},
      {"the item panel, the brush made the water brush",
       carried({1, 1, 1, 0, 1, 1, 1, 1, 1}),
       {},
       &kPanel,
       {{panelButton(kPanel), "waterBrush"}},
       itemPanel},
      {"the menu",
       shopRecord(),
       {{"right", "Antique_Right"}},
       &kMenu,
       {{menuButton(), "open"},
        {tap(kMenu, "menuBoard"), "boards"},
        {tap(kMenu, "bbsAtelier"), "board"},
        {tap(kMenu, "menuBoard"), "open"},
        {all({tap(kMenu, "menuReturn"), [](stagetest::Play& s) { s.h.alerts().press(1); }, wait(500)}), "returning"},
        // Back on the title, which answers again 3500 ms after its build.
        {all({wait(600), [](stagetest::Play& s) { s.t.rebuilt(); }, wait(3600)}), "idle", &kTitle, shownView}},
       named("menuGroup")},
      {"the close-up of a pickup",
       shopRecord(),
       {{"left", "Antique_Left"}, {"boots", "Antique_Boots"}, {"bootRight", "Antique_Boots"}},
       &kCloseUp,
       {{all({tap(antiquelayout::kBoots, "smallKey"), wait(100)}), "smallKey"}},
       named("closeUpGroup")},
      {"the close-up of a book",
       shopRecord({{"bag_key", 1}}),
       {{"right", "Antique_Right"}, {"bag", "Antique_Bag"}, {"flap", "Antique_Bag"}},
       &kCloseUp,
       {{all({tap(antiquelayout::kBag, "book"), wait(100)}), "bagBook"}},
       named("closeUpGroup")},
  };
}

TEST(TitleLayout, TheTitleAndTheShellInEachStateShowAndAnswerWhereTheirTablesSay) {
  for (const TitleVisit& v : titleVisits()) {
    SCOPED_TRACE(v.what);
    gametest::HarnessOptions o;
    if (!v.gameSelect.empty()) o.files = {{"isFirstAccess", "{}"}, {"gameSelect", v.gameSelect}};
    Title t(std::move(o));
    for (const Step<Title>& st : v.steps) {
      st.act(t);
      check(t.h, shownView(t.h), kTitle, st.state);
    }
  }
  walk(shellVisits(), 5600);
}

}  // namespace
