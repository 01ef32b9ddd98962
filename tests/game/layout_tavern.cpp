/*
 * Holds the expected layout of the tavern stage as data: for each view, item page and the item
 * panel, a table of pictures, buttons, zones and messages with their boxes and the states they
 * belong to. Small builders make the repeated parts, such as reels, dials, keypad and pages, and
 * join and only put them together into whole tables. A test gets a view's table from of by view
 * name and an item's page from pageOf by slot, then taps or checks the rows by name. The
 * namespace-level tables are built from top to bottom at start-up, so a constant must stand above
 * the table that uses it.
 */
#include "layout_tavern.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace layout;

namespace tavernlayout {

namespace {

using States = std::vector<std::string>;
// Takes a bare file name. Pictures shared with other stages are written with their full img/ path
// and must not go through here, or the folder would be put in front twice.
std::string t(const std::string& file) { return "img/tavern/" + file; }

// Rows one after another, tables joined.
Table join(std::initializer_list<Table> parts) {
  // The parts keep their order, and the order matters: a later row lies above an earlier one. In
  // kSlotUp a stopped reel's result shows through the front's window only because it is joined in
  // before the front.
  Table out;
  for (const Table& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Every row of a table shown only in these states.
Table only(const Table& rows, const States& states) {
  // The rows passed in stay as they are; the result holds copies marked with the states. That lets
  // one builder serve several states, as dials does in kWoodboxKey with other angles each time.
  Table out;
  for (const Row& r : rows) out.push_back(r.in(states));
  return out;
}

// The three dials, turned as far as their steps took them.
Table dials(float a1, float a2, float a3) {
  // The dials differ only in their middle and their angle. dials(-60, 0, 0) gives the first one
  // turned and the other two upright. The rows are pictures without a name; the places to tap are
  // the separate zones dial1 to dial3 in kWoodboxKey.
  const std::string dial = t("tavern_woodbox_key_mawasu.png");
  Table out;
  const float centres[3] = {109, 242, 373}, angles[3] = {a1, a2, a3};
  for (int i = 0; i < 3; ++i) {
    Box d = centred(centres[i], 131, 123.5f, 123.5f);
    d.rotation = angles[i];
    out.push_back(pic(dial, d));
  }
  return out;
}

// The five switches' places, where both machines have their stop buttons.
constexpr Box kSwitch[5] = {{88, 158.5f, 56.5f, 51.5f},
                            {150, 160.5f, 54.5f, 48},
                            {209.5f, 160.3f, 57.5f, 49},
                            {269.5f, 160.5f, 54, 49.5f},
                            {326.5f, 158.5f, 54.5f, 49}};
// One strip serves all five reels. The replay symbol is in it twice, at index 2 and 4, so a
// picture alone does not tell the position. Being a static inside a function, the list is built at
// the first call, whichever table asks first.
const std::vector<std::string>& reelStrip() {
  static const States s = {t("slot_chelly.png"), t("slot_orange.png"), t("slot_replay.png"), t("slot_plum.png"),
                           t("slot_replay.png")};
  return s;
}
// Indexed by reel from left to right, not by position on a strip: entry 0 is what the first reel
// ends on, entry 4 the last. Both sizes of the machine read their results from here.
const std::vector<std::string>& reelResult() {
  static const States r = {t("slot_chelly.png"), t("slot_plum.png"), t("slot_replay.png"), t("slot_replay.png"),
                           t("slot_orange.png")};
  return r;
}
// A machine's strips as built, reel by reel, the lowest symbol first.
Table strips(float firstLeft, float size, float gap, float baseY) {
  // Reels step right by size + gap, symbols step up by size, as y grows downwards. For strips(95,
  // 50, 9, 195) the reels stand at x 95, 154, 213, 272 and 331, and the symbols at y 195, 145, 95,
  // 45 and -5, so the highest starts above the screen's edge.
  Table out;
  for (int r = 0; r < 5; ++r)
    for (int j = 0; j < 5; ++j)
      out.push_back(
          pic(reelStrip()[static_cast<size_t>(j)], {firstLeft + r * (size + gap), baseY - j * size, size, size}));
  return out;
}
// Names count from 1 while the boxes count from 0: slotStop1 lies on kSwitch[0]. The names made
// here have to match those written out in kSmallMachineZones and in the guard's list in kSlot.
Table stopZones(const char* prefix) {
  Table out;
  for (int r = 0; r < 5; ++r) out.push_back(zone(prefix + std::to_string(r + 1), kSwitch[r]));
  return out;
}

// The machine on the shelf: its small reels while the game waits, the fixed
// result once played.
const States kSmallReels = {"atRest", "handleOff", "stuck"};
// Shares no state with kSmallReels, and between them they hold the six states kSlot uses. A new
// state of that view has to go into one of the two, or the machine shows neither turning reels nor
// a result.
const States kPlayed = {"falling", "keyBit", "played"};
// The small machine's own zones, by name: five stops and the guard. Whatever else can be tapped in
// kSlot has to be declared above all six, as the reels zone, for one, reaches down to y 180 while
// the stops begin at about 158.
const States kSmallMachineZones = {"slotStop1", "slotStop2", "slotStop3", "slotStop4", "slotStop5", "slotGuard"};
Table overMachine(Table rows) {
  // Adds to the list each row already has instead of setting a new one, so the handle stays above
  // handleBase and gains these six names as well. The table comes in by value, so the caller's
  // rows do not change.
  for (Row& r : rows)
    for (const auto& z : kSmallMachineZones) r.above.push_back(z);
  return rows;
}
// The reels' close-up: the big machine, its switches the stop buttons.
Table switches() {
  // The five boxes leave a gap between neighbours, for example 144.5 to 150 between the first two,
  // so the switches need no order among themselves.
  Table out;
  for (int r = 0; r < 5; ++r)
    out.push_back(
        button("switch" + std::to_string(r + 1), t("tavern_slot_switch" + std::to_string(r + 1) + ".jpg"), kSwitch[r]));
  return out;
}
// A second row on each switch's box, under a name of its own (switch1Sound and so on), so that a
// row can still be found by a unique name although two share the place.
Table switchSounds() {
  Table out;
  for (int r = 0; r < 5; ++r)
    out.push_back(zone("switch" + std::to_string(r + 1) + "Sound", kSwitch[r]).passing().over({kBelow}));
  return out;
}
// The spacing of 59 is the close-up's symbol size 50 plus its gap 9, and y 95 is the third
// symbol's place in strips(95, 50, 9, 195): 195 - 2 * 50. A stopped reel's result therefore takes
// exactly the place of a strip symbol.
Table stoppedResults() {
  Table out;
  for (int r = 0; r < 5; ++r) out.push_back(pic(reelResult()[static_cast<size_t>(r)], {95.f + r * 59, 95, 50, 50}));
  return out;
}
// The bank's states fall into three groups: shut, ajar and wide open. "pulled" is in none of them
// on purpose of kBank's rows: in it the view has no zone and no way back, only the lever's
// picture.
const States kBankShut = {"locked", "refusing", "leverHeld", "working"};
const States kBankAjar = {"ajar", "ajarNoHandle", "shutAgain"};
const States kBankWide = {"wideOpen", "wideOpenTaken", "backFromDrawers"};
std::string leverRefuses() {
  // The 21 blanks stand before the first line only; the second line follows the newline directly
  // and starts without any.
  std::string text(21, ' ');  // appended, not added: GCC 12 misreads the sum
  text.append("開かない・・・\nレバーが噛み合っていないようだ・・・");
  return text;
}
// Three rows of three, button b at index b - 1, so button 8 is at {209, 224}. The columns are 68
// apart, but the third row sits lower than the spacing of the first two would put it: y 34, 106,
// then 224.
constexpr Box kKeypadButton[9] = {{141, 34, 62, 58},  {209, 34, 62, 58},  {277, 34, 62, 58},
                                  {141, 106, 62, 58}, {209, 106, 62, 58}, {277, 106, 62, 58},
                                  {141, 224, 62, 58}, {209, 224, 62, 58}, {277, 224, 62, 58}};
// Pictures first, then the zones, so each zone comes after all the pictures. The two are separate
// rows because they vanish in different states: button 5 loses its picture while "held" but keeps
// its zone.
Table keypad() {
  Table out = {pic(t("tavern_bank_hikidasi_key.jpg"), kFull)};
  for (int b = 1; b <= 9; ++b) {
    Row atRest = pic(t("tavern_bank_hikidasi_" + std::to_string(b) + ".jpg"), kKeypadButton[b - 1]);
    if (b == 5) atRest = atRest.notIn({"held"});
    // The open lower drawer's picture starts at y 196 and covers the third row of buttons, which
    // begins at y 224. So 7, 8 and 9 have neither picture nor zone in that state, while 1 to 6
    // still answer.
    if (b >= 7) atRest = atRest.notIn({"lowerOpen"});
    out.push_back(atRest);
  }
  for (int b = 1; b <= 9; ++b) {
    Row z = zone("button" + std::to_string(b), kKeypadButton[b - 1]).notIn({"opened"});
    // These three rows need both exclusions at once, "opened" and "lowerOpen", so this call has to
    // add to the one above, not replace it.
    if (b >= 7) z = z.notIn({"lowerOpen"});
    out.push_back(z);
  }
  out.push_back(pic(t("tavern_bank_hikidasi_key_sita_open.jpg"), {24, 196, 432, 124}).in({"lowerOpen"}));
  // With the buttons gone as well, nothing in this view takes a tap in "opened".
  out.push_back(backArrow().notIn({"opened"}));
  return out;
}
// ---- the item pages ----

// A page's own parts: the screen that closes it, the back, the item's
// picture at the page's centre and the close button.
Table page(const std::string& img, float w = 200, float h = 200) {
  // The order is relied on: callers reach the item's picture as p[2] to limit it to some states,
  // so a row put in before it would break them. The screen ends at y 272, where the panel's strip
  // begins. The back spans x 90 to 390 and y 40 to 240, so the close button at {340, 40} lies on
  // its corner and has to be above it.
  return {zone("pageScreen", {0, 0, 480, 272}),
          button("pageBack", "img/back_003.png", centred(240, 140, 300, 200)).over({"pageScreen"}),
          pic(img, centred(240, 140, w, h)),
          button("pageClose", "img/remove_002_4848.png", {340, 40, 48, 48}).withAlpha(0.8f).over({kBelow})};
}
// Centred on the page at x 240, with its foot at 237.5, just inside the back's edge at 240.
// Several buttons use this one place, so their states must not overlap.
const Box kPageButton{205, 202.5f, 70, 35};
// The same box as page gives a picture of the default size: centred(240, 140, 200, 200) starts at
// 240 - 100 and 140 - 100. Close-ups placed here cover the item's first picture exactly.
const Box kWholeItem{140, 40, 200, 200};

Table openerPage() {
  Table p = page(t("item_sennnuki_b.png"));
  p[2] = p[2].in({"front"});  // the opener gives way to its close-ups
  // Each of the three states has its own picture. In "front" the hole is tapped to come closer, in
  // "holeUp" the hole or the button below it, and "keyIn" adds no zone, which leaves only the
  // page's own parts.
  return join({p,
               {pic(t("item_sennnuki_ana_b.png"), kWholeItem).in({"holeUp"}),
                pic(t("item_sennnuki_ana_key_b.png"), kWholeItem).in({"keyIn"}),
                zone("hole", {130, 130, 90, 90}).in({"front"}).over({kBelow}),
                zone("holeUp", {180, 60, 100, 100}).in({"holeUp"}).over({kBelow}),
                button("under_b", "img/under_button.png", kPageButton).in({"holeUp"}).over({kBelow})}});
}

Table memoPage(const std::string& img) {
  Table p = page(img);
  // The zone ends at x 340, where the close button starts, so the two touch without overlapping
  // and the close button still gets its taps.
  p.push_back(zone("memo", kWholeItem).over({kBelow}));
  return p;
}

// The handle's page: its front, its back (with the dice in its socket when
// it carries it), each pulled while held, and the socket close up.
const States kHandleSides = {"front", "frontPulled", "back", "backPulled", "backDice", "backDicePulled"};
// Part of kHandleSides: the socket can be reached from the back only, pulled or not, but never
// from the front.
const States kHandleBack = {"back", "backPulled", "backDice", "backDicePulled"};
// Shares no state with kHandleSides. That keeps the arrow and the under button, which have the
// same box, from being there together.
const States kHandleSocket = {"socket", "socketDice", "told"};
Table handlePage() {
  Table p = page(t("item_handle_omote_b.png"));
  p[2] = p[2].in({"front"});
  // The dice is a small picture laid on the back's or the socket's picture, so "backDice" shows
  // two rows, and "told" shows the socket without it. The pull zone ends at x 250 and the socket's
  // starts at 260, so they need no order between them. The pull zone also stays in the pulled
  // states.
  return join({p,
               {pic(t("item_handle_omote_hiku_b.png"), kWholeItem).in({"frontPulled"}),
                pic(t("item_handle_ura_b.png"), kWholeItem).in({"back", "backDice"}),
                pic(t("item_handle_ura_hiku_b.png"), kWholeItem).in({"backPulled", "backDicePulled"}),
                pic(t("item_handle_ura_up_b.png"), kWholeItem).in(kHandleSocket),
                pic(t("item_handle_ura_saikoro_b.jpg"), centred(257.5f, 151.5f, 48.5f, 53.5f)).in({"socketDice"}),
                pic(t("item_handle_saikoro_b.jpg"), centred(306, 106, 21.5f, 20.5f)).in({"backDice"}),
                pic(t("item_handle_saikoro_hiku_b.jpg"), centred(306, 106, 21, 18.5f)).in({"backDicePulled"}),
                zone("pull", {140, 115, 110, 110}).in(kHandleSides).over({kBelow}),
                zone("handleSocket", {260, 60, 100, 100}).in(kHandleBack).over({kBelow}),
                zone("socketUp", {215, 110, 80, 80}).in(kHandleSocket).over({kBelow}),
                button("yajirusi", "img/yajirusi_000.png", kPageButton).in(kHandleSides).over({kBelow}),
                button("under_b", "img/under_button.png", kPageButton).in(kHandleSocket).over({kBelow})}});
}

// The board-game box: shut, open (wider, over the close button, which still
// answers beneath it) and its board close up.
Table boardGamePage() {
  // This item is wider than the usual square: 270 by 180 covers x 105 to 375 and y 50 to 230.
  // Opened it grows to 300 by 200, the size of the page's back.
  Table p = page(t("item_sugoroku_close.png"), 270, 180);
  p[2] = p[2].in({"closed"});
  return join({p,
               {pic(t("item_sugoroku_open.png"), centred(240, 140, 300, 200)).in({"open"}),
                pic(t("item_sugoroku_up.png"), centred(240, 140, 300, 200)).in({"board"}),
                zone("boardBox", {140, 40, 200, 180}).in({"closed"}).over({kBelow}),
                zone("board", {150, 150, 90, 90}).in({"open"}).over({kBelow}),
                button("under_b", "img/under_button.png", kPageButton).in({"board"}).over({kBelow})}});
}

}  // namespace

// Outside the unnamed namespace, so tests can ask for any face; pageOf holds only face 1. The
// number goes into the file name unchecked, so face has to be one that has a picture.
Table dicePage(int face) {
  Table p = page(t("item_saikoro" + std::to_string(face) + "_b.png"));
  p.push_back(zone("diceFace", kWholeItem).over({kBelow}));
  return p;
}

// ---- the front and the two sides ----

const Table kMain = {
    pic(t("tavern_main.jpg"), kFull),
    pic(t("tavern_main_slot.jpg"), {111, 113, 38, 26.5f}).in({"machine", "handleAway"}),
    pic(t("tavern_main_slot_handle.jpg"), {138, 113, 12.5f, 17.5f}).in({"machine"}),
    pic(t("tavern_main_kanagu.jpg"), {86, 131, 18, 10.5f}).notIn({"taken"}),
    pic(t("tavern_main_driver.jpg"), {374, 104, 13.5f, 6}).notIn({"taken"}),
    zone("right", {320, 50, 180, 210}),
    zone("door", {190, 40, 110, 180}),
    zone("left", {0, 90, 180, 120}),
    pic("img/logo_tavern.png", centred(240, 110, 250, 110)).in({"entry"}),
    button("blackCover", "img/black_back.jpg", kFull).in({"entry"}).over({kBelow}),
};

// The zones carry no states, so they are there in every one, and their boxes do not overlap: the
// shelf ends at y 130 and the bank starts at 140. Only the pictures change. "new" and "noMachine"
// are the states without the machine, so the bank's states show it too, without its handle.
const Table kLeft = {
    pic(t("tavern_left.jpg"), kFull),
    pic(t("tavern_left_cap.jpg"), {115, 99, 14, 10}).in({"new", "machine", "noMachine"}),
    pic(t("tavern_left_bank_open.jpg"), {276, 148, 105, 84.5f}).in({"bankOpenHandle", "bankOpenEmpty"}),
    pic(t("tavern_left_bank_open_handle.jpg"), {322, 188, 23.5f, 19}).in({"bankOpenHandle"}),
    pic(t("tavern_left_kanagu.jpg"), {352, 81, 27, 18}).in({"new", "machine", "noMachine"}),
    pic(t("tavern_left_bank_handle.jpg"), {290, 185, 25.5f, 18.5f}).in({"bankShutHandle"}),
    pic(t("tavern_left_slot.png"), {412, 55, 67.5f, 52}).notIn({"new", "noMachine"}),
    pic(t("tavern_left_slot_handle.jpg"), {454, 53, 26.5f, 40.5f}).in({"machine"}),
    zone("bottleShelf", {75, 100, 70, 80}),
    zone("pokerChips", {160, 130, 70, 70}),
    zone("shelf", {300, 20, 180, 110}),
    zone("bank", {250, 140, 110, 110}),
    backArrow(),
};

// The hatch's box runs to y 340, past the screen's foot at 320. Its middle, where a tap goes, is
// (190, 300) and still on the screen.
const Table kRight = {
    pic(t("tavern_right.jpg"), kFull),
    pic(t("tavern_right_driver.jpg"), {168, 78, 22.5f, 12}).notIn({"taken"}),
    zone("wall", {70, 0, 170, 170}),
    zone("floorHatch", {130, 260, 120, 80}),
    backArrow(),
};

const Table kPokerchip = {
    pic(t("tavern_pokerchip.jpg"), kFull),
    zone("chips", {70, 40, 300, 230}),
    backArrow(),
    message("ポーカーチップが散らばっている・・・", 20).in({"told"}),
};

// ---- the exit door ----

const Table kDoor = {
    pic(t("tavern_door.jpg"), kFull),
    pic(t("tavern_door_hiku.jpg"), {96.5f, 0, 285, 320}).in({"rattle", "opening", "opened"}),
    zone("lockedKnob", {105, 190, 80, 80}).in({"locked", "rattle", "wrongKey"}),
    zone("openKnob", {105, 190, 80, 80}).in({"unlocked"}),
    backArrow().notIn({"opening", "opened"}),
    pic(t("tavern_door_open1.jpg"), kFull).in({"opened"}),
    pic(t("tavern_door_open2.jpg"), kFull).in({"opened"}),
    pic(t("tavern_door_open3.jpg"), centred(240, 160, 3 * 480, 3 * 320)).in({"opened"}),
    pic("img/logo_success.png", centred(240, 160, 250, 110)).in({"opened"}),
    message("鍵が掛かっている・・・", 90).in({"rattle"}),
    message("ここの鍵では無いようだ", 70).in({"wrongKey"}),
};

// ---- the bottle shelf ----

const Table kAlcohol = {
    pic(t("tavern_alcohol.jpg"), kFull).notIn({"poured", "diceTaken"}),
    pic(t("tavern_alcohol_full.jpg"), kFull).in({"poured", "diceTaken"}),
    pic(t("tavern_alcohol_sosogu.jpg"), kFull).in({"pouring"}),
    pic(t("tavern_alcohol_sosogu_full.jpg"), kFull).in({"diceShows"}),
    pic(t("tavern_alcohol_glass.jpg"), {152, 17, 169.5f, 244}).in({"glassUp"}),
    pic(t("tavern_alcohol_bottle.jpg"), {157, 12, 246, 259.5f}).in({"bottleUp", "uncappedUp"}),
    pic(t("tavern_alcohol_cap.jpg"), {256.5f, 34, 37, 16}).in({"shelf"}),
    pic(t("tavern_alcohol_bottle_cap.jpg"), {330, 19, 68.5f, 54}).in({"bottleUp"}),
    zone("bottle", {230, 20, 100, 220}).in({"shelf", "uncapped"}),
    zone("glass", {160, 150, 80, 80}).in({"shelf", "uncapped"}).over({"bottle"}),
    zone("close", {120, 20, 250, 250}).in({"bottleUp", "glassUp", "uncappedUp"}),
    zone("cap", {330, 10, 70, 70}).in({"bottleUp"}).over({"close"}),
    zone("pour", {160, 155, 80, 90}).in({"uncappedUp"}).over({"close"}),
    button("dice", t("tavern_alcohol_saikoro.jpg"), {175, 205, 55, 31}).in({"diceShows", "poured"}),
    backArrow().notIn({"pouring", "diceShows"}),
};

// ---- the floor hatch ----

const Table kFloor = {
    pic(t("tavern_floor.jpg"), kFull),
    pic(t("tavern_floor_open.jpg"), {0, 0, 428.5f, 300}).in({"open"}),
    pic(t("tavern_floor_kanagu.jpg"), {93, 160, 78, 78}).in({"screwed"}),
    pic(t("tavern_floor_kanagu_totyuu.jpg"), {96, 151, 94, 85.5f}).in({"loose"}),
    zone("fitting", {80, 140, 100, 110}).notIn({"open"}),
    zone("inside", {125, 110, 230, 140, -30}).in({"open"}),
    zone("lid", {55, -48, 150, 200, 50}).in({"open"}).over({"inside"}),
    backArrow(),
};

// One thing per state: the empty place, the loose fitting as a button, then the screwed one as a
// plain picture. In "screwed" the arrow is gone too, so the view takes no tap.
const Table kFloorUp = {
    pic(t("tavern_floor_up.jpg"), kFull),
    zone("place", {110, 70, 140, 170}).in({"empty"}),
    button("looseFitting", t("tavern_floor_up_kanagu_totyuu.jpg"), {104, 34, 246.5f, 210.5f}).in({"set"}),
    pic(t("tavern_floor_up_kanagu.jpg"), {109.5f, 38.5f, 135.5f, 213.5f}).in({"screwed"}),
    backArrow().notIn({"screwed"}),
};

// The light zone fills the view once it is lit, so the memo and the arrow have to be above it, or
// it would take their taps. While "striking" there is no zone at all, and "memoTaken" differs from
// "lit" only by the memo.
const Table kFloorNaka = {
    pic(t("tavern_floor_naka.jpg"), kFull),
    zone("light", kFull).in({"lit", "memoTaken"}),
    pic(t("tavern_floor_fire.jpg"), kFull).in({"lit", "memoTaken"}),
    button("memo2", t("tavern_floor_naka_memo2.png"), {80, 165, 97.5f, 59}).in({"lit"}).over({"light"}),
    zone("dark", {80, 0, 360, 270}).in({"dark", "told"}),
    backArrow().notIn({"striking"}).over({"light"}),
    message("暗くて何も見えない・・・・・・", 70).in({"told"}),
};

// ---- the wall, the small box and its switch lock ----

const Table kWall = {
    pic(t("tavern_wall.jpg"), kFull),
    pic(t("tavern_wall_tyotto_open.jpg"), {77.5f, 161, 324, 131.5f}).in({"rattle"}),
    pic(t("tavern_wall_open.jpg"), {49, 163, 380.5f, 157}).in({"open", "openEmpty"}),
    button("boardGame", t("tavern_wall_sugoroku.jpg"), {155, 200, 216.5f, 77}).in({"open"}),
    button("driver", t("tavern_wall_driver.jpg"), {209, 105.5f, 73, 55.5f}).in({"new", "rattle", "wrongKey"}),
    zone("miniBox", {90, 90, 120, 80}).over({"driver"}),
    zone("drawer", {200, 160, 80, 60}).notIn({"open", "openEmpty"}).over({"driver", "miniBox"}),
    zone("close", {70, 260, 340, 80}).in({"open", "openEmpty"}).over({"boardGame"}),
    backArrow(),
    message("ここの鍵では無いようだ", 80).in({"wrongKey"}),
};

// Lid and close zones replace each other, so the box is either opened or shut by a tap. The lock
// overlaps the lid between y 160 and 190 and has to lie above it; once unlocked its zone is gone
// and the lid has that strip too.
const Table kMinibox = {
    pic(t("tavern_minibox.jpg"), kFull),
    pic(t("tavern_minibox_open.jpg"), {62, 0, 358, 200}).in({"open", "openEmpty"}),
    pic(t("tavern_minibox_tyotto_open.jpg"), {51.5f, 57, 356, 136}).in({"rattle"}),
    zone("lid", {70, 60, 340, 130}).notIn({"open", "openEmpty"}),
    zone("close", {90, 0, 300, 100}).in({"open", "openEmpty"}),
    zone("lock", {320, 160, 90, 100}).in({"locked", "rattle"}).over({"lid"}),
    button("opener", t("tavern_minibox_sennnuki.jpg"), {165.2f, 145, 136, 57.5f}).in({"open"}),
    backArrow(),
};

// The four zones are stacked without overlap, the third ending at y 180 where the fourth begins.
// Switch 2 loses its picture while "held" but keeps its zone. In "solved" all the zones and the
// arrow go, so nothing can be tapped.
const Table kMiniboxKey = {
    pic(t("tavern_minibox_key.jpg"), kFull),
    pic(t("tavern_minibox_switch1.jpg"), {151.5f, 40.5f, 182.5f, 41}),
    pic(t("tavern_minibox_switch2.jpg"), {155, 93, 165.5f, 37}).notIn({"held"}),
    pic(t("tavern_minibox_switch3.jpg"), {161, 140.5f, 154, 39}),
    pic(t("tavern_minibox_switch4.jpg"), {158.5f, 182.3f, 163, 46.5f}).notIn({"solved"}),
    zone("switch1", {150, 35, 170, 45}).notIn({"solved"}),
    zone("switch2", {150, 86, 170, 45}).notIn({"solved"}),
    zone("switch3", {155, 135, 170, 45}).notIn({"solved"}),
    zone("switch4", {155, 180, 160, 45}).notIn({"solved"}),
    backArrow().notIn({"solved"}),
};

// ---- the shelf, the wooden box and what lies under it ----

const Table kLeftShelf = {
    pic(t("tavern_left_shelf.jpg"), kFull),
    pic(t("tavern_woodbox_open_slot.jpg"), kFull).in({"heldOut"}),
    pic(t("tavern_left_shelf.jpg"), kFull).in({"setDown"}),
    pic(t("tavern_left_shelf_memo.jpg"), {214, 168, 10, 39}).in({"locked", "unlocked", "openFull", "setDown"}),
    pic(t("tavern_left_shelf_kanagu.jpg"), {100, 188.5f, 85.5f, 38}).in({"locked", "unlocked", "openFull", "setDown"}),
    pic(t("tavern_left_shelf_slot.jpg"), {233, 76, 180, 142.5f}).in({"setDown", "machine", "played"}),
    pic(t("tavern_left_shelf_slot_after.jpg"), {313, 122, 74.5f, 19.5f}).in({"played"}),
    pic(t("tavern_left_shelf_slot_handle.jpg"), {386, 95, 58.5f, 77}).in({"setDown", "machine"}),
    zone("lock", {60, 50, 160, 80}).in({"locked"}),
    zone("underBox", {60, 150, 180, 90}).notIn({"heldOut"}),
    zone("open", {60, 30, 180, 100}).in({"unlocked", "machine", "played"}),
    button("openBoxFull", t("tavern_woodbox_open_s.jpg"), {51, 0, 173.5f, 109}).in({"openFull"}),
    button("openBoxEmpty", t("tavern_woodbox_open.jpg"), {54.5f, 0, 175.5f, 103}).in({"setDown"}),
    zone("setDown", {90, 20, 270, 270}).in({"heldOut"}),
    zone("machine", {280, 60, 150, 170}).in({"setDown", "machine", "played"}),
    backArrow(),
};

// The three dials, turned as far as their steps took them.
const Table kWoodboxKey = join({
    {pic(t("tavern_woodbox_key.jpg"), kFull),
     pic(t("tavern_woodbox_key_kanagu.jpg"), centred(240, 226, 172.5f, 34.5f)).notIn({"freed", "solved"})},
    only(dials(0, 0, 0), {"fitting", "freed"}),
    only(dials(-60, 0, 0), {"stepped"}),
    only(dials(-180, -300, -60), {"solved"}),
    {zone("dial1", {60, 80, 100, 100}).notIn({"solved"}), zone("dial2", {193, 80, 100, 100}).notIn({"solved"}),
     zone("dial3", {324, 80, 100, 100}).notIn({"solved"}), backArrow().notIn({"solved"})},
});

// "movedAside" has both full pictures, the opened one above, while "backAside" has only the opened
// one. The close look's middle, (120, 60), is inside the put-back zone, so it has to lie above
// that zone to be reached. "freeing" has no zone and no arrow.
const Table kWoodboxSita = {
    pic(t("tavern_woodbox_sita.jpg"), kFull).notIn({"backAside"}),
    pic(t("tavern_woodbox_sita_open.jpg"), kFull).in({"movedAside", "backAside"}),
    pic(t("tavern_woodbox_sita_kanagu.jpg"), {46.5f, 112, 183.5f, 128}).in({"fittingOn", "stuck"}),
    pic(t("tavern_woodbox_sita_kanagu_totyuu.jpg"), {13.5f, 106, 218.5f, 142}).in({"freeing"}),
    pic(t("tavern_woodbox_sita_memo_tyotto.png"), {345, 139, 45.5f, 66.5f})
        .in({"fittingOn", "stuck", "freeing", "freed"}),
    pic(t("tavern_woodbox_sita_memo.png"), {290, 132, 101.5f, 77}).in({"movedAside", "backAside"}),
    zone("fitting", {80, 120, 150, 110}).in({"fittingOn", "stuck"}),
    zone("move", {10, 0, 410, 200, 9}).in({"freed"}),
    zone("putBack", {0, 0, 250, 150}).in({"movedAside", "backAside"}),
    zone("closeLook", {90, 10, 60, 100, 45}).in({"movedAside", "backAside"}).over({"putBack"}),
    zone("memo", {270, 100, 140, 120}).in({"movedAside", "backAside"}),
    zone("stuckMemo", {320, 80, 100, 120}).in({"fittingOn", "stuck"}),
    backArrow().notIn({"freeing"}),
    message("木箱に挟まれて取れない・・・・", 50).in({"stuck"}),
};

// No row has a state, so this view looks the same throughout the game.
const Table kWoodboxSitaUp = {
    pic(t("tavern_woodbox_sita_up.jpg"), kFull),
    backArrow(),
};

// ---- the reel machine ----

const Table kSlot = join({
    {pic(t("tavern_slot.jpg"), {148, 100, 158, 43.5f})},
    only(strips(157.5f, 24.6f, 3, 162), kSmallReels),
    {pic(t("tavern_slot_nuki.png"), kFull)},
    only(stopZones("slotStop"), kSmallReels),
    {zone("slotGuard", {157.5f, 155, 135, 50})
         .in(kSmallReels)
         .over({"slotStop1", "slotStop2", "slotStop3", "slotStop4", "slotStop5"})},
    only({pic(reelResult()[0], {157, 113, 23.5f, 22.5f}), pic(reelResult()[1], {186, 113, 23.5f, 22.5f}),
          pic(reelResult()[2], {214, 113, 23.5f, 22.5f}), pic(reelResult()[3], {240, 113, 23.5f, 22.5f}),
          pic(reelResult()[4], {268, 113, 23.5f, 22.5f})},
         kPlayed),
    {pic(t("tavern_slot_key_kakera.jpg"), {185, 231.5f, 87.5f, 51.5f}).in({"keyBit"}),
     pic(t("tavern_slot_handle.jpg"), {339, 53.5f, 95, 159}).in({"atRest", "falling", "keyBit", "played"}),
     pic(t("tavern_slot_handle_hikenai.jpg"), {311, 44, 129, 161.5f}).in({"stuck"})},
    overMachine({zone("handleBase", {330, 140, 60, 80}).notIn({"falling"}),
                 zone("handle", {340, 45, 110, 100}).in({"atRest", "stuck", "keyBit", "played"}).over({"handleBase"}),
                 zone("keyBit", {170, 230, 100, 70}).in({"keyBit"}),
                 zone("reels", {130, 60, 200, 120}).notIn({"falling"}), backArrow().notIn({"falling"})}),
});

// The two full pictures are listed twice because their order differs by state. After "takenOff"
// the bare base lies over the one with the handle; in "setOn" and "tightened" the handle's picture
// lies over the bare one. Merging the rows would put the wrong one on top. Each of the eight
// states has a zone for the next step: take, loosen or set.
const Table kSlotHandleNemoto = {
    pic(t("tavern_slot_handle_nemoto.jpg"), kFull).in({"tight", "loose", "loosened", "takenOff"}),
    pic(t("tavern_slot_handle_nemoto_nasi.jpg"), kFull).in({"off", "diceInTheWay", "setOn", "tightened"}),
    pic(t("tavern_slot_handle_nemoto_nasi.jpg"), kFull).in({"takenOff"}),
    pic(t("tavern_slot_handle_nemoto.jpg"), kFull).in({"setOn", "tightened"}),
    pic(t("tavern_slot_handle_nemoto_totyuu.jpg"), {122.5f, 116.3f, 279.5f, 100.5f}).in({"setOn"}),
    pic(t("tavern_slot_handle_neji.jpg"), {115.5f, 113, 258, 78}).in({"tight", "tightened"}),
    zone("take", {90, 0, 320, 300}).in({"loose", "loosened", "setOn"}),
    zone("loosen", {100, 90, 300, 120}).in({"tight", "tightened"}),
    zone("set", {100, 50, 280, 200}).in({"off", "diceInTheWay", "takenOff"}),
    zone("looseHandle", {100, 90, 310, 140}).in({"setOn"}).over({"take"}),
    backArrow(),
    message("サイコロが邪魔で嵌めることが出来ない", 10).in({"diceInTheWay"}),
};

// The order carries the picture: strips and stopped reels go under the front, while the final
// result lies above it with boxes of its own, a little off the strip's spacing. In "stopped" the
// guard covers the middle of each switch, so a tap there meets the guard first. The arrow is
// missing while the reels turn and after they stop, and returns with "result".
const Table kSlotUp = join({
    {pic(t("tavern_slot_up.jpg"), {73, 85, 335, 75.5f})},
    only(strips(95, 50, 9, 195), {"atRest", "coinIn", "turning"}),
    // A stopped reel's result lies under the front, in its window.
    only(stoppedResults(), {"stopped"}),
    {pic(t("tavern_slot_up_nuki.png"), kFull)},
    switches(),
    {zone("slotGuard", {95, 155, 286, 50})
         .in({"stopped"})
         .over({"switch1", "switch2", "switch3", "switch4", "switch5"})},
    only({pic(reelResult()[0], {95.5f, 97, 50, 50}), pic(reelResult()[1], {153, 98, 49, 49}),
          pic(reelResult()[2], {213, 97, 50, 50}), pic(reelResult()[3], {271, 97, 50, 50}),
          pic(reelResult()[4], {329, 97, 50, 50})},
         {"result"}),
    switchSounds(),
    {zone("coinSlot", {360, 0, 90, 80}).notIn({"coinIn"}), backArrow().notIn({"turning", "stopped"})},
});

// ---- the bank ----

const Table kBank = {
    pic(t("tavern_bank.jpg"), kFull),
    pic(t("tavern_bank_open1.jpg"), kFull).in(kBankAjar),
    pic(t("tavern_bank_open2.jpg"), kFull).in(kBankWide),
    pic(t("tavern_bank_handle.jpg"), {164, 128, 138, 62}).in({"refusing", "working"}),
    pic(t("tavern_bank_handle_hiku.jpg"), {164, 140, 100, 122}).in({"leverHeld", "pulled"}),
    pic(t("tavern_bank_open1_nasi.jpg"), {170, 126, 138, 68}).in({"ajarNoHandle", "shutAgain"}),
    pic(t("tavern_bank_match.jpg"), {204, 98, 64, 32}).in({"wideOpen", "backFromDrawers"}),
    pic(t("tavern_bank_open2_sita_open.jpg"), {128, 206, 244, 92}).in({"wideOpenTaken"}),
    zone("lock", {150, 115, 80, 100}).in(kBankShut),
    zone("lever", {212, 125, 95, 75}).in({"refusing", "leverHeld", "working"}).over({"lock"}),
    zone("door", {140, 40, 230, 236}).in(kBankAjar),
    zone("lockAjar", {156, 116, 80, 100}).in(kBankAjar).over({"door"}),
    zone("shut", {378, 20, 100, 280}).in(kBankWide),
    zone("drawers", {142, 140, 216, 132}).in(kBankWide),
    zone("match", {204, 98, 64, 32}).in({"wideOpen", "backFromDrawers"}),
    backArrow().notIn({"pulled"}),
    message(leverRefuses(), 25, 2).in({"leverHeld"}),
};

// Each drawer state builds on a full picture: "upperOpen" lies over the locked one, "bothOpen"
// over the one with the lower drawer open. In "lowerOpen" the keypad zone still covers the view
// from y 24 to 268, so the coin at y 188 has to lie above it.
const Table kBankHikidasi = {
    pic(t("tavern_bank_hikidasi.jpg"), kFull).in({"locked", "upperUnlocked", "upperOpen"}),
    pic(t("tavern_bank_hikidasi_sita_open.jpg"), kFull).in({"lowerOpen", "bothOpen"}),
    pic(t("tavern_bank_hikidasi_ue_open.jpg"), kFull).in({"upperOpen"}),
    pic(t("tavern_bank_hikidasi_open.jpg"), kFull).in({"bothOpen"}),
    pic(t("tavern_bank_hikidasi_item_key.jpg"), {186, 30, 110, 32}).in({"upperOpen", "bothOpen"}),
    pic(t("tavern_bank_hikidasi_sita_open_coin.jpg"), {284, 188, 44, 32}).in({"lowerOpen", "bothOpen"}),
    zone("keypad", {60, 24, 370, 244}).in({"locked", "lowerOpen"}),
    zone("upperDrawer", {60, 24, 370, 116}).in({"upperUnlocked"}),
    zone("shutUpper", {60, 0, 420, 28}).in({"upperOpen", "bothOpen"}),
    zone("key", {186, 30, 110, 32}).in({"upperOpen", "bothOpen"}),
    zone("coin", {284, 188, 44, 32}).in({"lowerOpen", "bothOpen"}).over({"keypad"}),
    backArrow(),
};

const Table kBankHikidasiKey = keypad();

// The handle's place has three names, socket, handle and screwedHandle, for different states, so a
// test has to use the name that fits the moment. In "handleSet" the surround covers the handle's
// box, hence the handle above it. "unscrewing" has neither a zone nor the arrow.
const Table kBankKey = {
    pic(t("tavern_bank_key.jpg"), kFull),
    pic(t("tavern_bank_key.jpg"), kFull).in({"empty", "diceLoose", "afterUnscrew"}),
    pic(t("tavern_bank_key_handle.jpg"), kFull).in({"handleSet", "screwed", "unscrewing"}),
    pic(t("tavern_bank_key_handle_totyuu.jpg"), {196, 116, 170, 132}).in({"handleSet"}),
    pic(t("tavern_bank_key_saikoro.jpg"), {200, 120, 80, 80}).in({"diceLoose", "unscrewing", "afterUnscrew"}),
    pic(t("tavern_bank_key_neji_nasi.jpg"), {192, 112, 96, 96}).in({"unscrewing"}),
    zone("socket", {196, 116, 88, 88}).in({"empty", "diceLoose", "afterUnscrew"}),
    zone("surround", {100, 30, 380, 240}).in({"handleSet"}),
    zone("handle", {196, 112, 270, 96}).in({"handleSet"}).over({"surround"}),
    zone("screwedHandle", {196, 112, 270, 96}).in({"screwed"}),
    backArrow().notIn({"unscrewing"}),
};

// ---- the item panel ----

// The strip spans the width right of the panel button: ten places of 42
// units, each item 48 wide at its place's middle (neighbours overlap, the
// later slot above), the selection frame's top 5 units into the strip.
const Table kPanel = [] {
  // The panel button is the only row without states, as it is needed to open the strip. Building
  // the table in a lambda that is called at once lets it be filled in a loop and still be const.
  const States open = {"first", "selected", "later"};
  Table out = {
      button("panelButton", "img/panelButton_001_4848.png", {0, 265, 55, 55}).withAlpha(0.8f),
      button("panelBack", "img/itemPanel_003_43248.png", {55, 272, 425, 48}).in(open),
  };
  // The place counts from 1 at the left of the strip and is not the slot: slot 6 is at place 4,
  // slot 4 at place 5.
  struct Item {
    const char* img;
    int place;
    States in;
  };
  const States first = {"first", "selected"}, later = {"later"};
  // The position in this list gives the slot, entry 0 being item1, so the entries must not be
  // reordered. Two items may share a place if their states differ: slots 1 and 13 both stand at
  // place 1, one in "first" and "selected", the other in "later".
  const Item items[] = {
      {"item_mini_sennnuki.png", 1, first},     {"item_mini_saikoro1.png", 2, first},
      {"item_mini_driver.png", 3, first},       {"item_mini_kanagu.png", 5, first},
      {"item_mini_handle.png", 6, first},       {"item_mini_memo1.png", 4, first},
      {"item_mini_match.png", 7, first},        {"item_mini_coin.png", 8, first},
      {"item_mini_memo2.png", 5, later},        {"item_mini_memo_gattai.png", 4, later},
      {"item_mini_sugoroku.png", 9, later},     {"item_mini_key_kakera.png", 9, {}},
      {"item_mini_sennnuki_key.png", 1, later}, {"img/antique/item_key_mini.png", 10, first},
  };
  for (size_t i = 0; i < std::size(items); ++i) {
    // rfind with position 0 only looks at the start, so this asks whether the path begins with
    // img/. "item_mini_coin.png" gets the tavern folder in front, the antique key's path stays as
    // it is.
    const std::string img = std::string(items[i].img).rfind("img/", 0) == 0 ? items[i].img : t(items[i].img);
    // Place 1 has its middle at 42 + 37.5 = 79.5 and place 10 at 457.5. The names item1, item2 and
    // so on are the ones the player's select and page build from a slot number.
    out.push_back(button("item" + std::to_string(i + 1), img, centred(42.f * items[i].place + 37.5f, 299, 48, 48))
                      .in(items[i].in)  // the key bit shares the board-game box's place: not in these states
                      .over({kBelow}));
  }
  // The frame is fixed at place 10, so "selected" stands for slot 14 being picked. Its left edge
  // is 457.5 - 21.5 = 436 and its middle is the item's own.
  out.push_back(
      pic("img/itemFrame_003_4848.png", {42.f * 10 + 37.5f - 21.5f, 277, 43, 43}).in({"selected"}).withAlpha(0.8f));
  return out;
}();

// Each item's page by its slot (the dice's on its first face).
const Table& pageOf(int slot) {
  // Built at the first call and kept, so the references handed out stay valid. The slots are those
  // of the list in kPanel.
  static const std::map<int, Table> all = {
      {1, openerPage()},
      {2, dicePage(1)},
      {3, page(t("item_driver_b.png"))},
      {4, page(t("item_kanagu_b.png"))},
      {5, handlePage()},
      {6, memoPage(t("item_memo1.png"))},
      {7, page(t("item_match_b.png"))},
      {8, page(t("item_coin.png"))},
      {9, memoPage(t("item_memo2.png"))},
      {10, page(t("item_memo_gattai.png"))},
      {11, boardGamePage()},
      {12, page(t("item_key_kakera_b.png"))},
      {13, page(t("item_sennnuki_key_b.png"))},
      {14, page("img/antique/item_key_b.png")},
  };
  // at throws for a slot outside 1 to 14, so a wrong number fails there instead of giving an empty
  // page.
  return all.at(slot);
}

// ---- by view ----

// Each view's table, by its name (the walkthrough taps where they say).
const Table& of(const std::string& view) {
  // Holds pointers, so the tables are not copied and a caller gets the very one defined above. A
  // new view needs its line here as well as its table. The panel and the item pages are not views
  // and are reached by kPanel and pageOf.
  static const std::map<std::string, const Table*> all = {
      {"Tavern_Main", &kMain},
      {"Tavern_Left", &kLeft},
      {"Tavern_Right", &kRight},
      {"Tavern_Pokerchip", &kPokerchip},
      {"Tavern_Door", &kDoor},
      {"Tavern_Alcohol", &kAlcohol},
      {"Tavern_Floor", &kFloor},
      {"Tavern_Floor_Up", &kFloorUp},
      {"Tavern_Floor_Naka", &kFloorNaka},
      {"Tavern_Wall", &kWall},
      {"Tavern_Minibox", &kMinibox},
      {"Tavern_Minibox_Key", &kMiniboxKey},
      {"Tavern_Left_Shelf", &kLeftShelf},
      {"Tavern_Woodbox_Key", &kWoodboxKey},
      {"Tavern_Woodbox_Sita", &kWoodboxSita},
      {"Tavern_Woodbox_Sita_Up", &kWoodboxSitaUp},
      {"Tavern_Slot", &kSlot},
      {"Tavern_Slot_Handle_Nemoto", &kSlotHandleNemoto},
      {"Tavern_Slot_Up", &kSlotUp},
      {"Tavern_Bank", &kBank},
      {"Tavern_Bank_Hikidasi", &kBankHikidasi},
      {"Tavern_Bank_Hikidasi_Key", &kBankHikidasiKey},
      {"Tavern_Bank_Key", &kBankKey},
  };
  // A name that is not in the list throws; the Tavern_ prefix is part of the name.
  return *all.at(view);
}

}  // namespace tavernlayout
