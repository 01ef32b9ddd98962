// The antique shop as it must look and answer: one table per view, from the
// stage's layout tables, walked view by view in each state as a player
// reaches it, and the item viewer's pages.
#include "layout_antique.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "antique_support.h"
#include "globals.h"
#include "layout_walk.h"

using namespace layout;
using antiquetest::Shop;
using antiquetest::shopRecord;
using namespace antiquelayout;

namespace {

// ---- the walk ----

using Act = std::function<void(Shop&)>;
// Covers the steps where the control needs no look while it is held down; where that state has a
// check of its own, the pair press and release is used instead.
Act tap(const Table& t, const char* name) { return tapOn<Shop>(t, name); }
// Puts the pointer down on the named row and leaves it there, so the step's check sees the held
// state. Each press in the visits is followed by a release of the same name before anything else
// is touched: on the door, press gives "knobHeld" and release brings back "locked".
Act press(const Table& t, const char* name) {
  // The table is held by reference and the name as a bare pointer, so both must outlive the act.
  // The namespace-level tables and string literals used here do; a local table or a temporary
  // string's characters would dangle by the time the walk runs the act.
  return [&t, name](Shop& s) {
    // Looked up when the act runs, from the same table the view is checked against, so moving a
    // row moves the touch with it.
    const auto [x, y] = middleOf(t, name);
    s.h.press(x, y);
  };
}
// Remembers nothing from press: it finds the middle again from the same table and name, which
// gives the same point, so the pointer lifts where it went down. A different name here would end
// the touch on another control.
Act release(const Table& t, const char* name) {
  return [&t, name](Shop& s) {
    const auto [x, y] = middleOf(t, name);
    s.h.release(x, y);
  };
}
// Moves the harness's clock on by a relative time, so waits in one visit add up: on the canvas,
// 1000 ms catches "wetting" and a further 6600 ms reaches "thawed".
Act wait(int ms) {
  return [ms](Shop& s) { s.h.advance(ms); };
}
// Slots count from 1 while the record's item list counts from 0, so select(7) goes with a 1 in the
// list's seventh place. The visit's record has to hold that item beforehand.
Act select(int slot) {
  return [slot](Shop& s) { s.select(slot); };
}
// Uses the same slot numbers as select, and the page table names its states after them: page(4) is
// checked as "4".
Act page(int slot) {
  return [slot](Shop& s) { s.openPage(slot); };
}
// Repeats a tap with no wait in between, for dials and buttons that step once a tap. The count
// goes on from where earlier steps left the control, so changing one step shifts the ones after
// it.
Act times(int n, const Table& t, const char* name) {
  return [n, &t, name](Shop& s) {
    for (int i = 0; i < n; ++i) tapAt(s.h, t, name);
  };
}
// Joins several acts into one step, run in the order given, so that only the state after the last
// one is checked. Put an act in a step of its own if the state it leaves should be checked too.
Act all(std::vector<Act> acts) {
  // Captured by value: the step keeps its own copy of the acts, as the parameter is gone once this
  // returns.
  return [acts](Shop& s) {
    for (const Act& a : acts) a(s);
  };
}
// A tap on the close-up's picture, where the close-up puts it, once it listens.
void dismissCloseUp(Shop& s) {
  // The wait belongs to the step's total time: the side desk's "dipped" is checked after 1000 +
  // 400 + 600 ms.
  s.h.advance(400);
  // A fixed point and not a table row, which is why this function takes no table and can stand in
  // a list of acts as it is.
  s.h.tap(240, 140);
}
// Given as the last field of the page visits, whose rows are measured on the open page and not on
// a view. It reads the global at each call, so it yields the group that is current then, even
// after a step has opened another page. The harness argument is only there to fit the expected
// signature.
eng::Obj openPage(gametest::GameHarness&) { return game::G().pickUpImgGroup; }

using AVisit = Visit<Shop>;
using Way = std::vector<std::pair<std::string, std::string>>;

// The parameter's type settles the braces as a list of ints before they become Json. Every call
// here passes nine numbers, one per slot, so slot n sits at index n - 1.
eng::Json items(std::vector<int> slots) { return slots; }

// The late state shared by the visits that check a view near the end of the stage. It is built
// during static initialisation, so shopRecord must not depend on another source file's globals
// being ready.
const eng::Json kDone = shopRecord({{"last_key", 3}, {"canvas", 1}, {"main_floor", 1}, {"clock_key", 1}});
// A way is a list of pairs, tapped in order from the main view: the row to tap, then the view that
// should stand afterwards. The second name may be the view already showing, as with "drawerLeft",
// which opens a drawer and stays in Antique_Desk.
const Way kToRight = {{"right", "Antique_Right"}};
const Way kToLeft = {{"left", "Antique_Left"}};
// Takes the way by value and appends to that copy, so shared beginnings such as kToRight stay as
// they are. to(kToRight, {{"desk", "Antique_Desk"}}) gives two taps, right and then desk.
Way to(Way way, std::vector<std::pair<std::string, std::string>> more) {
  way.insert(way.end(), more.begin(), more.end());
  return way;
}

// Lists each visit as view, starting record, way there, table and steps, with the page visits
// adding openPage. A step is an act and the state name to check after it; nullptr means nothing is
// done first. A view comes up several times where its states depend on the record, such as the bag
// with its lock open or its book already taken.
std::vector<AVisit> visits() {
  const Way toDoor = to(kToLeft, {{"door", "Antique_Door"}});
  const Way toSita = to(toDoor, {{"foot", "Antique_Door_Sita"}});
  const Way toDesk = to(kToRight, {{"desk", "Antique_Desk"}});
  const Way toClock = to(kToRight, {{"clock", "Antique_Clock"}});
  // Steps within a visit run on from one another, so their order and counts matter. On the clock
  // face the circle is tapped once for "stepped" and nine times more for "solved", ten in all; the
  // square gets 2 + 1 and the triangle 3 + 3. On the bag's switch the held left button is the
  // first of the sequence: left, right twice, left twice, right twice, left. Dropping that press
  // and release would leave the sequence one short.
  return {
      {"Antique_Main", shopRecord(), {}, &kMain, {{nullptr, "start"}}},
      {"Antique_Main", shopRecord({{"last_key", 1}}), {}, &kMain, {{nullptr, "start"}}},
      {"Antique_Main", shopRecord({{"last_key", 2}}), {}, &kMain, {{nullptr, "padlockOff"}}},
      {"Antique_Main", kDone, {}, &kMain, {{nullptr, "done"}}},
      {"Antique_Left", shopRecord(), kToLeft, &kLeft, {{nullptr, "start"}}},
      {"Antique_Left", shopRecord({{"last_key", 1}}), kToLeft, &kLeft, {{nullptr, "start"}}},
      {"Antique_Left", shopRecord({{"last_key", 2}}), kToLeft, &kLeft, {{nullptr, "padlockOff"}}},
      {"Antique_Left", kDone, kToLeft, &kLeft, {{nullptr, "done"}}},
      {"Antique_Right", shopRecord(), kToRight, &kRight, {{nullptr, "start"}}},
      {"Antique_Right", kDone, kToRight, &kRight, {{nullptr, "done"}}},
      {"Antique_Wall", shopRecord(), to(kToRight, {{"wallPicture", "Antique_Wall"}}), &kWall, {{nullptr, ""}}},

      {"Antique_Canvas",
       shopRecord({{"item", items({0, 0, 0, 0, 0, 0, 1, 0, 0})}}),
       {{"canvas", "Antique_Canvas"}},
       &kCanvas,
       {{nullptr, "dry"}, {all({select(7), tap(kCanvas, "canvas"), wait(1000)}), "wetting"}, {wait(6600), "thawed"}}},
      {"Antique_Canvas",
       shopRecord({{"last_key", 2}}),
       {{"canvas", "Antique_Canvas"}},
       &kCanvas,
       {{nullptr, "padlockOff"}}},
      {"Antique_Canvas", kDone, {{"canvas", "Antique_Canvas"}}, &kCanvas, {{nullptr, "wet"}}},
      {"Antique_Canvas_Up",
       kDone,
       {{"canvas", "Antique_Canvas"}, {"closeUp", "Antique_Canvas_Up"}},
       &kCanvasUp,
       {{nullptr, ""}}},
      {"Antique_Floor",
       shopRecord({{"item", items({0, 0, 0, 0, 0, 0, 0, 1, 0})}}),
       {{"stain", "Antique_Floor"}},
       &kFloor,
       {{nullptr, "stained"},
        {all({tap(kFloor, "stain"), wait(300)}), "stainMessage"},
        {all({select(8), tap(kFloor, "stain")}), "scraping"},
        {wait(1300), "scraped"}}},
      {"Antique_Floor",
       kDone,
       {{"stain", "Antique_Floor"}},
       &kFloor,
       {{nullptr, "scrapedAtBuild"},
        {all({tap(kFloor, "writing1"), wait(300)}), "writing1"},
        {all({tap(kFloor, "writing2"), wait(300)}), "writing2"},
        {all({tap(kFloor, "writing3"), wait(300)}), "writing3"},
        {all({tap(kFloor, "writing4"), wait(300)}), "writing4"}}},

      {"Antique_Door",
       shopRecord(),
       toDoor,
       &kDoor,
       {{nullptr, "locked"}, {press(kDoor, "knob"), "knobHeld"}, {release(kDoor, "knob"), "locked"}}},
      {"Antique_Door", shopRecord({{"last_key", 2}}), toDoor, &kDoor, {{nullptr, "padlockOff"}}},
      {"Antique_Door",
       kDone,
       toDoor,
       &kDoor,
       {{nullptr, "open"}, {all({tap(kDoor, "knob"), wait(100)}), "opening"}, {wait(5200), "cleared"}}},
      {"Antique_Door_Sita", shopRecord(), toSita, &kDoorSita, {{nullptr, "shut"}}},
      {"Antique_Door_Sita",
       shopRecord({{"last_key", 1}}),
       toSita,
       &kDoorSita,
       {{nullptr, "opened"}, {tap(kDoorSita, "padlockOpen"), "takenOff"}, {tap(kDoorSita, "bolt"), "drawing"}}},
      {"Antique_Door_Sita", kDone, toSita, &kDoorSita, {{nullptr, "drawn"}}},
      {"Antique_Door_Key",
       shopRecord(),
       to(toSita, {{"padlock", "Antique_Door_Key"}}),
       &kDoorKey,
       {{nullptr, "start"},
        {press(kDoorKey, "nextLeft"), "held"},
        {all({release(kDoorKey, "nextLeft"), tap(kDoorKey, "prevLeft"), tap(kDoorKey, "prevLeft"),
              tap(kDoorKey, "nextMiddle")}),
         "turned"},
        {all({times(5, kDoorKey, "nextLeft"), times(12, kDoorKey, "nextMiddle"), times(3, kDoorKey, "nextRight")}),
         "solving"},
        {wait(1300), "opened"}}},

      {"Antique_Book",
       shopRecord(),
       to(kToRight, {{"bookcase", "Antique_Book"}}),
       &kBook,
       {{nullptr, "shut"},
        {press(kBook, "drawer"), "rattle"},
        {all({release(kBook, "drawer"), tap(kBook, "upperDoor")}), "open"}}},
      {"Antique_Book",
       shopRecord({{"book1", 0}, {"book4", 1}}),
       to(kToRight, {{"bookcase", "Antique_Book"}}),
       &kBook,
       {{tap(kBook, "upperDoor"), "memo"}}},
      {"Antique_Book",
       shopRecord({{"book1", -1}, {"item_book1", 2}}),
       to(kToRight, {{"bookcase", "Antique_Book"}}),
       &kBook,
       {{tap(kBook, "upperDoor"), "placed"}}},
      {"Antique_Book",
       shopRecord({{"book1", -1},
                   {"book2", 1},
                   {"book3", 2},
                   {"book4", -2},
                   {"book5", 1},
                   {"item_book1", 2},
                   {"item_book2", 2}}),
       to(kToRight, {{"bookcase", "Antique_Book"}}),
       &kBook,
       {{tap(kBook, "drawer"), "drawerOpen"}}},
      {"Antique_Book",
       shopRecord({{"book1", -2},
                   {"book2", 2},
                   {"book3", 1},
                   {"book4", -1},
                   {"book5", 2},
                   {"item_book1", 2},
                   {"item_book2", 2},
                   {"item_sukureipa", 1}}),
       to(kToRight, {{"bookcase", "Antique_Book"}}),
       &kBook,
       {{tap(kBook, "drawer"), "drawerEmpty"}}},
      {"Antique_Bag", shopRecord(), to(kToRight, {{"bag", "Antique_Bag"}}), &kBag, {{nullptr, "locked"}}},
      {"Antique_Bag",
       shopRecord({{"bag_key", 1}}),
       to(kToRight, {{"bag", "Antique_Bag"}}),
       &kBag,
       {{nullptr, "unlocked"}, {tap(kBag, "flap"), "open"}}},
      {"Antique_Bag",
       shopRecord({{"bag_key", 1}, {"item_book1", 1}}),
       to(kToRight, {{"bag", "Antique_Bag"}}),
       &kBag,
       {{tap(kBag, "flap"), "openEmpty"}}},
      {"Antique_Bag_Switch",
       shopRecord(),
       to(kToRight, {{"bag", "Antique_Bag"}, {"flap", "Antique_Bag_Switch"}}),
       &kBagSwitch,
       {{nullptr, "idle"},
        {press(kBagSwitch, "buttonLeft"), "leftHeld"},
        {all({release(kBagSwitch, "buttonLeft"), times(2, kBagSwitch, "buttonRight"),
              times(2, kBagSwitch, "buttonLeft"), times(2, kBagSwitch, "buttonRight"), tap(kBagSwitch, "buttonLeft")}),
         "solved"}}},
      {"Antique_Boots",
       shopRecord(),
       to(kToLeft, {{"boots", "Antique_Boots"}}),
       &kBoots,
       {{nullptr, "atRest"},
        {tap(kBoots, "bootLeft"), "left"},
        {tap(kBoots, "putBack"), "atRest"},
        {tap(kBoots, "bootRight"), "right"}}},
      {"Antique_Boots",
       shopRecord({{"item_mini_key", 1}}),
       to(kToLeft, {{"boots", "Antique_Boots"}}),
       &kBoots,
       {{tap(kBoots, "bootRight"), "rightEmpty"}}},

      {"Antique_Side_Desk",
       shopRecord({{"item", items({0, 0, 0, 0, 0, 0, 0, 0, 1})}}),
       to(kToRight, {{"sideTable", "Antique_Side_Desk"}}),
       &kSideDesk,
       {{nullptr, "locked"},
        {press(kSideDesk, "lock"), "rattle"},
        {all({release(kSideDesk, "lock"), select(9), tap(kSideDesk, "lock"), wait(300)}), "wrongKey"}}},
      {"Antique_Side_Desk",
       shopRecord({{"side_table_key", 1}, {"item", items({0, 0, 0, 1, 0, 0, 0, 0, 0})}}),
       to(kToRight, {{"sideTable", "Antique_Side_Desk"}}),
       &kSideDesk,
       {{nullptr, "unlocked"},
        {tap(kSideDesk, "door"), "open"},
        {all({tap(kSideDesk, "pot"), wait(300)}), "pot"},
        {all({select(4), tap(kSideDesk, "water")}), "dipping"},
        {all({wait(1000), dismissCloseUp, wait(600)}), "dipped"}}},
      {"Antique_Clock",
       shopRecord(),
       toClock,
       &kClock,
       {{nullptr, "unsolved"}, {press(kClock, "drawer"), "rattle"}, {release(kClock, "drawer"), "unsolved"}}},
      {"Antique_Clock",
       shopRecord({{"clock_key", 1}}),
       toClock,
       &kClock,
       {{nullptr, "solved"}, {tap(kClock, "drawer"), "open"}, {tap(kClock, "drawerFront"), "solved"}}},
      {"Antique_Clock",
       shopRecord({{"clock_key", 1}, {"item_key", 1}}),
       toClock,
       &kClock,
       {{tap(kClock, "drawer"), "openEmpty"}}},
      {"Antique_Clock_Up",
       shopRecord({{"item", items({1, 0, 2, 0, 0, 0, 0, 0, 0})}, {"item_zennmai", 1}}),
       to(toClock, {{"face", "Antique_Clock_Up"}}),
       &kClockUp,
       {{nullptr, "empty"},
        {press(kClockUp, "circle"), "held"},
        {all({release(kClockUp, "circle"), select(1), tap(kClockUp, "keyhole")}), "keyIn"},
        {all({tap(kClockUp, "winding"), wait(400)}), "turning"},
        {wait(2200), "wound"}}},
      {"Antique_Clock_Up",
       shopRecord({{"clock_zennmai", 1}}),
       to(toClock, {{"face", "Antique_Clock_Up"}}),
       &kClockUp,
       {{nullptr, "woundAtBuild"},
        {all({tap(kClockUp, "circle"), times(2, kClockUp, "square"), times(3, kClockUp, "triangle"), wait(100)}),
         "stepped"},
        {all({times(9, kClockUp, "circle"), times(1, kClockUp, "square"), times(3, kClockUp, "triangle"), wait(100)}),
         "solved"}}},

      {"Antique_Desk",
       shopRecord({{"item", items({0, 0, 0, 0, 1, 0, 0, 0, 0})}}),
       toDesk,
       &kDesk,
       {{nullptr, "shut"},
        {press(kDesk, "drawerLeft"), "leftRattle"},
        {all({release(kDesk, "drawerLeft"), press(kDesk, "drawerRight")}), "rightRattle"},
        {all({release(kDesk, "drawerRight"), select(5), tap(kDesk, "keyhole"), wait(300)}), "wrongKey"}}},
      {"Antique_Desk",
       shopRecord({{"desk_left_key", 1}}),
       toDesk,
       &kDesk,
       {{nullptr, "unlocked"}, {tap(kDesk, "drawerLeft"), "leftOpen"}}},
      {"Antique_Desk",
       shopRecord({{"desk_left_key", 1}, {"desk_color", 1}}),
       toDesk,
       &kDesk,
       {{all({tap(kDesk, "drawerLeft"), tap(kDesk, "drawerRight")}), "bothOpen"}}},
      {"Antique_Desk", shopRecord({{"desk_color", 1}}), toDesk, &kDesk, {{tap(kDesk, "drawerRight"), "rightOpen"}}},
      {"Antique_Desk_Color",
       shopRecord(),
       to(toDesk, {{"colourLock", "Antique_Desk_Color"}}),
       &kDeskColor,
       {{nullptr, "blank"},
        {all({tap(kDeskColor, "square1"), times(2, kDeskColor, "square2"), times(3, kDeskColor, "square3")}),
         "coloured"},
        {press(kDeskColor, "enter"), "enterHeld"},
        {all({release(kDeskColor, "enter"), tap(kDeskColor, "square1"), times(2, kDeskColor, "square2"),
              times(2, kDeskColor, "square3"), times(2, kDeskColor, "square4"), tap(kDeskColor, "enter")}),
         "solved"}}},
      {"Antique_Desk_Left_Up",
       shopRecord({{"desk_left_key", 1}}),
       to(toDesk, {{"drawerLeft", "Antique_Desk"}, {"intoDrawer", "Antique_Desk_Left_Up"}}),
       &kDeskLeftUp,
       {{nullptr, "shut"},
        {tap(kDeskLeftUp, "paintBox"), "open"},
        {all({tap(kDeskLeftUp, "tube2"), wait(300)}), "tube"},
        {all({tap(kDeskLeftUp, "tube5"), wait(300)}), "tubes"},
        {tap(kDeskLeftUp, "dismiss"), "dismissed"}}},
      {"Antique_Desk_Left_Up",
       shopRecord({{"desk_left_key", 1}, {"item_brush", 1}}),
       to(toDesk, {{"drawerLeft", "Antique_Desk"}, {"intoDrawer", "Antique_Desk_Left_Up"}}),
       &kDeskLeftUp,
       {{nullptr, "noBrush"}}},

      // The pages, each opened by the second tap on its item in the panel.
      {"item pages",
       shopRecord({{"item", items({1, 1, 1, 1, 1, 1, 0, 1, 1})}}),
       {},
       &kPage,
       {{page(1), "1"},
        {page(2), "2"},
        {page(4), "4"},
        {page(5), "5"},
        {page(8), "8"},
        {page(9), "9"},
        {page(6), "6"},
        {tap(kPage, "wholeBook"), "deskOpen"}},
       openPage},
      {"item pages",
       shopRecord({{"item", items({0, 0, 0, 0, 0, 0, 1, 0, 0})}}),
       {},
       &kPage,
       {{page(7), "7"}},
       openPage},
      {"the bag book's page",
       shopRecord({{"item", items({0, 0, 1, 0, 0, 0, 0, 0, 0})}}),
       {},
       &kPage,
       {{page(3), "3"},
        {tap(kPage, "wholeBook"), "hollow"},
        {all({tap(kPage, "windingKey"), dismissCloseUp}), "hollowNoKey"},
        {tap(kPage, "rightHalf"), "spreadA"},
        {tap(kPage, "rightHalf"), "spreadB"},
        {times(3, kPage, "rightHalf"), "cipher"},
        {tap(kPage, "rightHalf"), "3"}},
       openPage},
  };
}

// Checks the arrival in the shop by itself first, because its "entry" state appears in none of the
// visits, then walks the whole list.
TEST(AntiqueLayout, EveryViewInEachStateShowsAndAnswersWhereItsTableSays) {
  {
    // The inner braces end this trace before the walk begins, so a failure in a visit is not
    // labelled with the title entry. They also end the life of this block's Shop.
    SCOPED_TRACE("Antique_Main, entered from the title");
    Shop s;
    s.enter(false);
    // Must come after enter and before the check: the table's "entry" state describes the view at
    // this moment, not at its start.
    s.sinceMain(2600);
    checkView(s.h, kMain, "entry");
  }
  // The 5600 ms leaves 100 ms to spare after the logo. If the logo is made to stay longer, this
  // has to grow with it, or the views would be checked with it still showing.
  walk(visits(), 5600);  // the logo is gone 5500 ms after the build
}

}  // namespace
