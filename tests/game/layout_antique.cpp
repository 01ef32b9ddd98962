/*
 * Sets out, as tables of rows, where the pictures, touch zones, buttons and messages of each view
 * lie and in which named states each row is there. Rows run from the bottom up, and over() names
 * the rows whose ground a later one is meant to cover. A row with neither in() nor notIn() belongs
 * to every state of its table. Plain views are written as lists; where places repeat or states are
 * worked out, a lambda called on the spot builds the table once. State names are bare strings that
 * the compiler does not check, so a new state has to be added by hand to each in() list that
 * should include it, while notIn() rows take it in by themselves.
 */
#include "layout_antique.h"

#include <string>
#include <vector>

using namespace layout;

namespace antiquelayout {

namespace {

using States = std::vector<std::string>;
// Only for this stage's own pictures; logos, the letters, the black cover and the panel's frame
// lie elsewhere under img/ and are given with their whole path.
std::string a(const std::string& file) { return "img/antique/" + file; }

}  // namespace

// ---- the first view and the walls ----

const Table kMain = {
    pic(a("antique_main.jpg"), kFull),
    pic(a("antique_main_key_nasi.jpg"), {64, 222, 52, 44}).in({"padlockOff"}),
    pic(a("antique_main_kannnuki.jpg"), {64, 222, 52, 44}).in({"done"}),
    pic(a("antique_main_canvas.jpg"), {168, 54, 144, 116}).in({"done"}),
    pic(a("antique_main_floor.jpg"), {284, 234, 92, 38}).notIn({"done"}),
    zone("right", {382, 8, 98, 257}),
    zone("canvas", {176, 64, 128, 96, 6}),
    zone("canvasFoot", {168, 140, 56, 100}).over({"canvas"}),
    zone("left", {58, 76, 82, 189}),
    zone("stain", {286, 236, 88, 34}),
    // The stage entry from the title: the logo under the black cover, which takes every touch.
    pic("img/logo_antique.png", centred(240, 110, 250, 110)).in({"entry"}),
    button("blackCover", "img/black_back.jpg", kFull).in({"entry"}).over({kBelow}),
};

// The two patches share one box, and each has a state of its own, so they do not meet. The box
// runs down to y 270, past the door zone's end at 262; moving a patch therefore does not move what
// can be touched.
const Table kLeft = {
    pic(a("antique_left.jpg"), kFull),
    pic(a("antique_left_key_nasi.jpg"), {288, 222, 84, 48}).in({"padlockOff"}),
    pic(a("antique_left_kannnuki.jpg"), {288, 222, 84, 48}).in({"done"}),
    zone("door", {222, 18, 136, 244}),
    zone("boots", {68, 178, 104, 92}),
    backArrow(),
};

// The six named zones share no ground, which is why none of them needs over(). The closest are the
// bookcase, ending at y 186, and the bag, starting at 194. The patch for `done` lies inside the
// clock's zone, so the clock is touched in the same place before and after.
const Table kRight = {
    pic(a("antique_right.jpg"), kFull),
    pic(a("antique_right_clock_seikai.jpg"), {80, 40, 52, 52}).in({"done"}),
    zone("bookcase", {348, 10, 126, 176}),
    zone("bag", {352, 194, 122, 76}),
    zone("desk", {170, 140, 166, 125}),
    zone("clock", {74, 22, 72, 126}),
    zone("sideTable", {62, 160, 94, 105}),
    zone("wallPicture", {186, 22, 120, 94}),
    backArrow(),
};

const Table kWall = {pic(a("antique_wall.jpg"), kFull), backArrow()};

// ---- the canvas and the floor ----

const Table kCanvas = {
    pic(a("antique_canvas.jpg"), kFull).notIn({"wet"}),
    pic(a("antique_canvas_ato.jpg"), kFull).in({"wet"}),
    // The wetting, directly above the base picture.
    pic(a("antique_canvas_mae.jpg"), kFull).in({"wetting", "thawed"}),
    pic(a("antique_canvas_ato.jpg"), kFull).in({"thawed"}),
    pic(a("antique_canvas_key_nasi.jpg"), {0, 222, 48, 44}).in({"padlockOff", "wet"}),
    zone("canvas", {150, 53, 200, 150, 6}),
    zone("closeUp", {163, 63, 90, 64, 6}).in({"thawed", "wet"}).over({"canvas"}),
    zone("left", {0, 122, 52, 60}).notIn({"wetting"}),
    zone("right", {430, 0, 50, 265}).notIn({"wetting"}),
    backArrow().notIn({"wetting"}),
    message("キャンバスを濡らした！", 55).in({"wetting"}),
};

const Table kCanvasUp = {pic(a("antique_canvas_up.jpg"), kFull), backArrow()};

// Has to stand above kFloor: objects at namespace scope in one file are initialised in the order
// they are written, and the lambda below copies this list.
const std::vector<std::string> kWritings = {"writing1", "writing2", "writing3", "writing4"};
// The scraped floor comes about in two ways. In `scrapedAtBuild` and the four writing states the
// scraped picture is itself the base; in `scraped` the stained base is still there and the scraped
// picture lies over it.
const Table kFloor = [] {
  std::vector<std::string> scraped = kWritings;
  // Makes six states in all. Because the writing states are among them, the four writing zones
  // stay while a message shows, and a touch can go from one writing straight to the next.
  scraped.insert(scraped.end(), {"scraped", "scrapedAtBuild"});
  // The writing zones stand edge to edge, each 56 wide: 128, 184, 240, 296, ending at 352. They
  // lie within the ground of the stain zone, but no state has both, so over() is not needed.
  Table t = {
      pic(a("antique_floor.jpg"), kFull).notIn({"scrapedAtBuild", "writing1", "writing2", "writing3", "writing4"}),
      pic(a("antique_floor_after.jpg"), kFull).in({"scrapedAtBuild", "writing1", "writing2", "writing3", "writing4"}),
      // The half-scraped stain, replaced in its place by the scraped floor.
      pic(a("antique_floor_totyuu.jpg"), kFull).in({"scraping"}),
      pic(a("antique_floor_after.jpg"), kFull).in({"scraped"}),
      zone("stain", {120, 96, 240, 124}).in({"stained", "stainMessage"}),
      zone("writing1", {128, 130, 56, 56}).in(scraped),
      zone("writing2", {184, 130, 56, 56}).in(scraped),
      zone("writing3", {240, 130, 56, 56}).in(scraped),
      zone("writing4", {296, 130, 56, 56}).in(scraped),
      backArrow().notIn({"scraping"}),
      message("絵の具が固まっている・・・・", 63).in({"stainMessage"}),
      message("赤でなにか書かれている・・・・", 55).in({"writing1"}),
      message("オレンジでなにか書かれている・・・・", 35).in({"writing2"}),
      message("青でなにか書かれている・・・・", 55).in({"writing3"}),
      message("白でなにか書かれている・・・・", 55).in({"writing4"}),
  };
  return t;
}();

// ---- the exit door, its foot and the letter padlock ----

const Table kDoor = {
    pic(a("antique_door.jpg"), kFull),
    pic(a("antique_door_tyotto.jpg"), {128, 6, 226, 288}).in({"knobHeld", "opening", "cleared"}),
    pic(a("antique_door_key_nasi.jpg"), {232, 208, 126, 62}).in({"padlockOff"}),
    pic(a("antique_door_kannnuki.jpg"), {232, 208, 126, 62}).in({"open", "opening", "cleared"}),
    zone("knob", {278, 100, 60, 100}).in({"locked", "padlockOff", "knobHeld", "open"}),
    zone("foot", {236, 210, 124, 58}).in({"locked", "padlockOff", "knobHeld", "open"}),
    backArrow().in({"locked", "padlockOff", "knobHeld", "open"}),
    // The clear: the door opens in three pictures, the third zoomed three times about the middle.
    pic(a("antique_door_open1.jpg"), kFull).in({"cleared"}),
    pic(a("antique_door_open2.jpg"), kFull).in({"cleared"}),
    pic(a("antique_door_open3.jpg"), {-480, -320, 1440, 960}).in({"cleared"}),
    pic("img/logo_success.png", centred(240, 160, 250, 110)).in({"cleared"}).withAlpha(0.8f),
};

// The padlock zones and the bolt zone do overlap, between x 286 and 386 and y 150 and 204, yet
// they belong to different states: `shut`, `opened` and `takenOff`. A state that held two of them
// would need over(). In `drawing` there is no zone and no back arrow, so nothing can be touched
// until `drawn`.
const Table kDoorSita = {
    pic(a("antique_door_sita.jpg"), kFull),
    pic(a("antique_door_sita_key.jpg"), {280, 110, 112, 160}).in({"shut"}),
    pic(a("antique_door_sita_key_open.jpg"), {280, 110, 112, 160}).in({"opened"}),
    pic(a("antique_door_sita_open.jpg"), {60, 96, 380, 108}).in({"drawing", "drawn"}),
    zone("padlock", {286, 150, 100, 116}).in({"shut"}),
    zone("bolt", {60, 96, 380, 108}).in({"takenOff"}),
    zone("padlockOpen", {286, 150, 100, 116}).in({"opened"}),
    backArrow().notIn({"drawing"}),
};

namespace {

// Takes the letter as it stands in the file name: 'e' gives img/alpha/alfabet_e.png.
std::string letter(char c) { return std::string("img/alpha/alfabet_") + c + ".png"; }
// The three wheels' letters in a state; the opened padlock draws them 53 lower.
Table wheels(const char* state, const char* letters, float drop = 0) {
  Table t;
  // Reads three characters of `letters`, so the string must have at least that many. The wheels
  // come at x 160, 220 and 280, at y 132, or 185 with a drop of 53.
  for (int w = 0; w < 3; ++w) t.push_back(pic(letter(letters[w]), {160.f + 60 * w, 132 + drop, 39, 39}).in({state}));
  return t;
}

}  // namespace

// Letters, button pictures and touch zones are pushed in that order after the two backgrounds, so
// the opened padlock's picture lies under its letters.
const Table kDoorKey = [] {
  const std::vector<std::string> frozen = {"solving", "opened"};
  Table t = {pic(a("antique_door_key.jpg"), kFull), pic(a("antique_door_key_open.jpg"), kFull).in({"opened"})};
  // Each call gives three rows for one state, fifteen in all. In `held` the left wheel already
  // reads b while nextLeft is under the finger, so the letter turns at the press and not at the
  // release. A further state without a call here would show no letters.
  for (const Table& w : {wheels("start", "aaa"), wheels("held", "baa"), wheels("turned", "zba"),
                         wheels("solving", "end"), wheels("opened", "end", 53)})
    t.insert(t.end(), w.begin(), w.end());
  struct Button {
    const char *name, *picture;
    Box box;
  };
  // Each button is centred on its wheel: 157 plus half of 45 and 160 plus half of 39 both give
  // 179.5. The next buttons lie below the letters, at y 181, and the prev buttons above, at y 84.
  const Button buttons[] = {
      {"nextLeft", "antique_door_key_hidarisita.jpg", {157, 181, 45, 38}},
      {"nextMiddle", "antique_door_key_mannnakasita.jpg", {217, 181, 45, 38}},
      {"nextRight", "antique_door_key_migisita.jpg", {277, 181, 45, 38}},
      {"prevLeft", "antique_door_key_hidariue.jpg", {157, 84, 45, 38}},
      {"prevMiddle", "antique_door_key_mannnakaue.jpg", {217, 84, 45, 38}},
      {"prevRight", "antique_door_key_migiue.jpg", {277, 84, 45, 38}},
  };
  // A held button's picture is away while the finger is on it.
  for (const Button& b : buttons) {
    Row r = pic(a(b.picture), b.box).notIn({"opened"});
    // nextLeft is the one button that the `held` state presses, so the other five keep their
    // pictures there.
    if (std::string(b.name) == "nextLeft") r = r.notIn({"held"});
    t.push_back(r);
  }
  // The zones share the pictures' boxes but go a state sooner: in `solving` the buttons are still
  // drawn and no longer take a touch, while the pictures stay until `opened`.
  for (const Button& b : buttons) t.push_back(zone(b.name, b.box).notIn({"solving", "opened"}));
  t.push_back(backArrow().notIn({"solving", "opened"}));
  return t;
}();

// ---- the bookcase, the bag and its lock, the boots ----

const std::vector<std::string> kUpperOpen = {"open", "memo", "placed"};
// The upper door and the drawer are told apart by state: `open`, `memo` and `placed` have the door
// open and the drawer shut, while the drawer's states and `rattle` leave the door closed.
const Table kBook = [] {
  Table t = {
      pic(a("antique_book.jpg"), kFull),
      pic(a("antique_book_ue_close.jpg"), {144, 24, 192, 152}).notIn({"open", "memo", "placed"}),
      pic(a("antique_book_ue_open.png"), {96, 16, 54, 166}).in(kUpperOpen),
  };
  // What each slot holds in the states with the upper door open: the
  // defaults (three shelf books from the left), slot 1 emptied, the bag book
  // stood in slot 1.
  const char* holds[5][3] = {{"shelf", "free", "player"},
                             {"shelf", "shelf", "shelf"},
                             {"shelf", "shelf", "shelf"},
                             {"free", "shelf", "free"},
                             {"free", "free", "free"}};
  // Turns each slot's line of `holds` into three lists of states, one for each thing that can
  // stand there. Slot 1 holds a shelf book in `open`, nothing in `memo` and the player's book in
  // `placed`; slot 4 has a shelf book in `memo` alone.
  for (int n = 1; n <= 5; ++n) {
    std::vector<std::string> free, shelf, player;
    // `st` picks both the state and the column of `holds`, so the columns must keep the order of
    // kUpperOpen, and a state added there needs a column as well.
    for (size_t st = 0; st < kUpperOpen.size(); ++st) {
      const std::string h = holds[n - 1][st];
      (h == "free" ? free : h == "shelf" ? shelf : player).push_back(kUpperOpen[st]);
    }
    const std::string i = std::to_string(n);
    // The slots touch without overlapping: x 150, 186, 222, 258 and 294, the last one ending at
    // 330.
    const Box slot{150.f + 36 * (n - 1), 52, 36, 118};
    // Each state went into exactly one of the three lists, so with the upper door open a slot is
    // either an empty zone or one book. The rows are pushed even where a list stayed empty, as
    // `player` does for slots 2 to 5.
    t.push_back(zone("slot" + i, slot).in(free));
    t.push_back(button("shelfBook" + i, a("antique_book" + i + ".png"), slot).in(shelf));
    t.push_back(button("playerBook" + i, a("antique_book1_book" + i + ".png"), slot).in(player));
  }
  // Added after the slots so that the memo lies over slot 1, whose box contains its whole picture;
  // slot 1 is a free zone in that state and would otherwise compete for the touch. The scraper
  // lies inside the open drawer's zone in the same way. `drawerOpen` is the name of a state and of
  // a zone: in() means the first, over() the second.
  const Table rest = {
      pic(a("antique_book_memo.jpg"), {152, 126, 32, 44}).in({"memo"}),
      zone("memo", {152, 126, 32, 44}).in({"memo"}).over({"slot1"}),
      zone("upperDoor", {144, 24, 192, 152}).notIn({"open", "memo", "placed"}),
      zone("wing", {96, 16, 54, 166}).in(kUpperOpen),
      pic(a("antique_book_tyotto_open.jpg"), {140, 186, 200, 84}).in({"rattle"}),
      pic(a("antique_book_sita_open.jpg"), {140, 186, 200, 84}).in({"drawerOpen", "drawerEmpty"}),
      zone("drawer", {160, 198, 160, 56}).notIn({"drawerOpen", "drawerEmpty"}),
      zone("drawerOpen", {140, 186, 200, 84}).in({"drawerOpen", "drawerEmpty"}),
      button("scraper", a("antique_book_sukureipa.jpg"), {196, 204, 88, 30}).in({"drawerOpen"}).over({"drawerOpen"}),
      backArrow(),
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}();

// `locked` and `unlocked` share the shut picture and the flap zone, and only the patch on the lock
// tells them apart. The book lies wholly within the openBag zone, so it needs over() to take the
// touch itself; once it is gone, in `openEmpty`, the same spot belongs to openBag.
const Table kBag = {
    pic(a("antique_bag.jpg"), kFull).in({"locked", "unlocked"}),
    pic(a("antique_bag_open.jpg"), kFull).in({"open", "openEmpty"}),
    pic(a("antique_bag_key_open.jpg"), {210, 164, 60, 56}).in({"unlocked"}),
    zone("flap", {110, 90, 260, 132}).in({"locked", "unlocked"}),
    zone("openBag", {80, 30, 330, 240}).in({"open", "openEmpty"}),
    button("book", a("antique_bag_book1.jpg"), {180, 112, 120, 62}).in({"open"}).over({"openBag"}),
    backArrow(),
};

// Holding the left button takes away its picture but not its zone, which must stay to get the
// release. In `solved` both zones and the back arrow are gone while the button pictures remain, so
// the view cannot be touched.
const Table kBagSwitch = {
    pic(a("antique_bag_switch.jpg"), kFull),
    pic(a("antique_bag_button_left.jpg"), {130, 160, 80, 66}).notIn({"leftHeld"}),
    pic(a("antique_bag_button_right.jpg"), {270, 160, 80, 66}),
    pic(a("antique_bag_switch_open.jpg"), {180, 20, 120, 110}).in({"solved"}),
    zone("buttonLeft", {130, 160, 80, 66}).notIn({"solved"}),
    zone("buttonRight", {270, 160, 80, 66}).notIn({"solved"}),
    backArrow().notIn({"solved"}),
};

// With a boot looked into, putBack covers most of the view, and the small key lies inside it.
// Without over() a touch on the key would be a matter between the two rows. `rightEmpty` keeps the
// picture of `right` and drops only the key.
const Table kBoots = {
    pic(a("antique_boots.jpg"), kFull).in({"atRest"}),
    // The looked-into pictures are named after the other boot.
    pic(a("antique_boots_left.jpg"), kFull).in({"right", "rightEmpty"}),
    pic(a("antique_boots_right.jpg"), kFull).in({"left"}),
    zone("bootRight", {250, 44, 108, 226}).in({"atRest"}),
    zone("bootLeft", {122, 44, 108, 226}).in({"atRest"}),
    zone("putBack", {90, 36, 300, 234}).notIn({"atRest"}),
    button("smallKey", a("antique_boots_key.jpg"), {204, 150, 72, 44}).in({"right"}).over({"putBack"}),
    backArrow(),
};

// ---- the side table, the clock and its face ----

const Table kSideDesk = {
    pic(a("antique_side_desk.jpg"), kFull).in({"locked", "rattle", "wrongKey", "unlocked"}),
    pic(a("antique_side_desk_open.jpg"), kFull).in({"open"}),
    pic(a("antique_side_desk_water.jpg"), kFull).in({"pot", "dipping", "dipped"}),
    pic(a("antique_side_desk_tyotto.jpg"), {160, 80, 180, 172}).in({"rattle"}),
    zone("lock", {170, 86, 160, 160}).in({"locked", "rattle", "wrongKey"}),
    zone("door", {170, 86, 160, 160}).in({"unlocked"}),
    zone("close", {90, 74, 82, 184}).in({"open", "pot", "dipped"}),
    zone("pot", {198, 124, 104, 120}).in({"open"}),
    zone("water", {184, 140, 132, 130}).in({"pot", "dipped"}),
    backArrow().notIn({"dipping"}),
    message("ここの鍵では無いようだ", 60).in({"wrongKey"}),
    message("中に水が入っている", 80).in({"pot"}),
};

// The drawer's two open states are listed too, so the solved face stays drawn when the drawer
// opens. It stands before kClock because that table copies it while being built.
const std::vector<std::string> kFaceSolved = {"solved", "open", "openEmpty"};
// The face can be touched only while unsolved, `rattle` included. With the drawer open its zone
// gives way to drawerFront, which starts at y 240, just below the key's end at 238, so key and
// front need no over().
const Table kClock = {
    pic(a("antique_clock.jpg"), kFull),
    pic(a("antique_clock_seikai.jpg"), {180, 35, 120, 120}).in(kFaceSolved),
    pic(a("antique_clock_hikidasi_akanai.jpg"), {168, 200, 144, 72}).in({"rattle"}),
    pic(a("antique_clock_open.jpg"), {168, 200, 144, 72}).in({"open", "openEmpty"}),
    zone("face", {180, 35, 120, 120}).in({"unsolved", "rattle"}),
    zone("drawer", {185, 210, 110, 48}).notIn({"open", "openEmpty"}),
    zone("drawerFront", {178, 240, 124, 30}).in({"open", "openEmpty"}),
    button("key", a("antique_clock_key.jpg"), {212, 214, 56, 24}).in({"open"}),
    backArrow(),
};

namespace {

// The hands turn about the face's centre (240, 118): hour, minute, second
// hand by state, in degrees clockwise from XII.
struct Hands {
  // Must match a state name used in kClockUp; the eight lines of kHands cover all its states, and
  // one left out would have no hands.
  const char* state;
  float hour, minute, second;
};
// The hands are set independently, not as a running clock moves them. `stepped` puts them at I, 10
// minutes and 15 seconds (30, 60 and 90 degrees); `solved` is X, 15 minutes and 30 seconds: 300 /
// 30 = 10, 90 / 6 = 15, 180 / 6 = 30. The hour hand stays exactly on X although the minute hand
// stands at a quarter past.
const Hands kHands[] = {{"empty", 0, 0, 0},      {"held", 0, 0, 0},       {"keyIn", 0, 0, 0},
                        {"turning", 0, 0, 0},    {"wound", 0, 0, 0},      {"woundAtBuild", 0, 0, 0},
                        {"stepped", 30, 60, 90}, {"solved", 300, 90, 180}};

}  // namespace

const Table kClockUp = [] {
  // The hands' box, 200 square from (140, 18), has its middle at (240, 118). The angle turns a
  // picture about that middle, so box and face centre must move together.
  Table t = {pic(a("antique_clock_up.jpg"), kFull)};
  // Drawn from the bottom: second, minute, hour hand.
  for (const Hands& h : kHands)
    t.push_back(pic(a("antique_clock_byousinn.png"), {140, 18, 200, 200, h.second}).in({h.state}));
  for (const Hands& h : kHands)
    t.push_back(pic(a("antique_clock_tyousinn.png"), {140, 18, 200, 200, h.minute}).in({h.state}));
  for (const Hands& h : kHands)
    t.push_back(pic(a("antique_clock_tannsinn.png"), {140, 18, 200, 200, h.hour}).in({h.state}));
  // Pushed after the hands so that the centre cap, also centred on (240, 118), covers the point
  // where they cross. Between them the two back arrows leave out `turning` and `solved`, so there
  // is no way out in those states; the three button zones are away then as well.
  const Table rest = {
      pic(a("antique_clock_center.png"), {226, 104, 28, 28}),
      pic(a("antique_clock_switch_maru.jpg"), {148, 230, 52, 42}).notIn({"held"}),
      pic(a("antique_clock_switch_sikaku.jpg"), {214, 230, 52, 42}),
      pic(a("antique_clock_switch_sankaku.jpg"), {280, 230, 52, 42}),
      // The key in the keyhole turns about its own centre (240, 178).
      pic(a("antique_clock_zennmai.png"), {212, 150, 56, 56}).in({"keyIn"}),
      pic(a("antique_clock_zennmai.png"), {212, 150, 56, 56, 100}).in({"turning"}),
      zone("circle", {148, 230, 52, 42}).notIn({"turning", "solved"}),
      zone("square", {214, 230, 52, 42}).notIn({"turning", "solved"}),
      zone("triangle", {280, 230, 52, 42}).notIn({"turning", "solved"}),
      zone("keyhole", {222, 160, 36, 36}).in({"empty", "held"}),
      zone("winding", {222, 160, 36, 36}).in({"keyIn"}),
      // Once wound in this visit the back arrow stays as the thaw left it.
      backArrow(0.6f).in({"empty", "held", "keyIn", "woundAtBuild", "stepped"}),
      backArrow(0.8f).in({"wound"}),
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}();

// ---- the desk, its colour lock and its left drawer ----

const Table kDesk = {
    pic(a("antique_desk.jpg"), kFull),
    // The drawers' picture lies over the one of the build.
    pic(a("antique_desk_left.jpg"), kFull).in({"leftOpen"}),
    pic(a("antique_desk_right.jpg"), kFull).in({"rightOpen"}),
    pic(a("antique_desk_open.jpg"), kFull).in({"bothOpen"}),
    pic(a("antique_desk_left_tyotto.jpg"), {78, 94, 154, 66}).in({"leftRattle"}),
    pic(a("antique_desk_right_tyotto.jpg"), {248, 94, 154, 66}).in({"rightRattle"}),
    pic(a("antique_desk_left_brush.jpg"), {100, 110, 110, 34}).in({"leftOpen", "bothOpen"}),
    button("deskBook", a("antique_desk_book2.jpg"), {280, 106, 94, 40}).in({"rightOpen", "bothOpen"}),
    zone("drawerRight", {255, 100, 140, 50}).notIn({"rightOpen", "bothOpen"}),
    zone("colourLock", {342, 96, 58, 36})
        .in({"shut", "leftRattle", "rightRattle", "wrongKey", "unlocked", "leftOpen"})
        .over({"drawerRight"}),
    zone("drawerLeft", {85, 100, 140, 50}).notIn({"leftOpen", "bothOpen"}),
    zone("frontLeft", {80, 150, 150, 54}).in({"leftOpen", "bothOpen"}),
    zone("frontRight", {250, 150, 150, 54}).in({"rightOpen", "bothOpen"}),
    zone("intoDrawer", {85, 100, 140, 50}).in({"leftOpen", "bothOpen"}),
    zone("keyhole", {82, 96, 40, 34})
        .in({"shut", "leftRattle", "rightRattle", "wrongKey", "rightOpen"})
        .over({"drawerLeft"}),
    backArrow(0.6f),
    message("ここの鍵では無いようだ", 60).in({"wrongKey"}),
};

// Squares of 64 with gaps of 10; the last ends at x 370, short of the enter button at 388.
// Pictures and zones both read these boxes, so they cannot drift apart.
const Box kSquares[] = {{84, 122, 64, 64}, {158, 122, 64, 64}, {232, 122, 64, 64}, {306, 122, 64, 64}};
// Twelve picture rows come first, three for each square, and each is tied to the states in which
// its square has that colour. A blank square matches none of the three names and so shows the base
// picture.
const Table kDeskColor = [] {
  Table t = {pic(a("antique_desk_color.jpg"), kFull)};
  // Each square's red, orange and blue picture; `coloured` is red, orange,
  // blue, blank and `solved` orange, blank, red, orange.
  const char* colours[] = {"red", "orange", "blue"};
  const char* coloured[] = {"red", "orange", "blue", ""};
  const char* solved[] = {"orange", "", "red", "orange"};
  for (int sq = 0; sq < 4; ++sq)
    for (const char* c : colours) {
      std::vector<std::string> in;
      // `enterHeld` keeps the colours of `coloured`, since only the enter button differs there.
      // For square 1 the red row gets `coloured` and `enterHeld`, the orange row gets `solved`,
      // and the blue row gets no state. Wrapping in std::string compares the text; two bare
      // pointers would compare addresses.
      if (std::string(coloured[sq]) == c) in.insert(in.end(), {"coloured", "enterHeld"});
      if (std::string(solved[sq]) == c) in.push_back("solved");
      t.push_back(pic(a(std::string("antique_color_") + c + ".jpg"), kSquares[sq]).in(in));
    }
  t.push_back(pic(a("antique_color_enter.jpg"), {388, 126, 58, 56}).notIn({"enterHeld"}));
  // Zone names count from 1 while kSquares counts from 0: square1 is kSquares[0].
  for (int sq = 0; sq < 4; ++sq) t.push_back(zone("square" + std::to_string(sq + 1), kSquares[sq]).notIn({"solved"}));
  // Stays in `enterHeld`, when the button's picture is away, so that the finger on it can still be
  // released there.
  t.push_back(zone("enter", {388, 126, 58, 56}).notIn({"solved"}));
  t.push_back(backArrow(0.6f).notIn({"solved"}));
  return t;
}();

// `shut` and `noBrush` are left out: in both the lid is down, and the paintBox zone stands in for
// the lid and the tubes.
const std::vector<std::string> kLidOpen = {"open", "tube", "tubes", "dismissed"};
// The dismiss zone spans x 130 to 314. It covers tubes 1 to 3 and the brush's edge between 130 and
// 142, the rows named in its over(), and ends one unit before tube 4 at 315. Tubes 4 and 5 can
// therefore be touched while a close-up is up. Widening the zone would cut them off.
const Table kDeskLeftUp = {
    pic(a("antique_desk_left_up.jpg"), kFull),
    pic(a("antique_desk_left_up_open.jpg"), {142, 14, 290, 252}).in(kLidOpen),
    // The tubes' close-ups, each over the one before.
    pic(a("antique_enogu_white.jpg"), {156, 128, 258, 130}).in({"tube", "tubes"}),
    pic(a("antique_enogu_blue.jpg"), {156, 128, 258, 130}).in({"tubes"}),
    zone("paintBox", {150, 110, 272, 150}).in({"shut", "noBrush"}),
    zone("lid", {150, 16, 272, 100}).in(kLidOpen),
    zone("tube1", {165, 134, 44, 118}).in(kLidOpen),
    zone("tube2", {215, 134, 44, 118}).in(kLidOpen),
    zone("tube3", {265, 134, 44, 118}).in(kLidOpen),
    zone("tube4", {315, 134, 44, 118}).in(kLidOpen),
    zone("tube5", {365, 134, 44, 118}).in(kLidOpen),
    button("brush", a("antique_desk_left_up_brush.png"), {70, 66, 72, 204}).notIn({"noBrush"}),
    zone("dismiss", {130, 128, 184, 130}).in({"tube", "tubes"}).over({"tube1", "tube2", "tube3", "brush"}),
    backArrow(),
    message("白の絵の具だ", 93).in({"tube"}),
    message("青の絵の具だ", 93).in({"tubes", "dismissed"}),
};

// ---- the item viewer's pages ----

const Box kBook270{105, 50, 270, 180};
// The states in which the book lies open and its halves are touched separately. `deskOpen` is not
// one of them: there the whole book is still a single zone.
const std::vector<std::string> kSpreads = {"hollow", "hollowNoKey", "spreadA", "spreadB", "cipher"};
// The states of this table are the slot numbers written as text, "1" to "9", and the names of the
// books' openings.
const Table kPage = [] {
  Table t = {
      zone("pageScreen", {0, 0, 480, 272}),
      button("pageBack", "img/back_003.png", centred(240, 140, 300, 200)).over({"pageScreen"}),
  };
  const char* pictures[] = {"item_zennmai_b.png",     "item_memo_b.png",      "",
                            "item_brush_b.png",       "item_key_b.png",       "",
                            "item_water_brush_b.png", "item_sukureipa_b.png", "item_mini_key_b.png"};
  // Slots count from 1, the array from 0. Slots 3 and 6, the two books, get their pictures from
  // `books` below, in a box of 270 by 180 instead of 200 square.
  for (int slot = 1; slot <= 9; ++slot)
    if (*pictures[slot - 1])
      t.push_back(pic(a(pictures[slot - 1]), centred(240, 140, 200, 200)).in({std::to_string(slot).c_str()}));
  // The book runs from x 105 to 375, so its halves meet at 240. It lies inside pageBack, which
  // spans 90 to 390, hence over() on its zones. The winding key is inside the left half and needs
  // the same. pageClose comes last because its box, from x 340 and y 40, reaches over the book's
  // upper right corner.
  const Table books = {
      // The two books: the bag book's cover, the desk book shut.
      pic(a("item_book_b.png"), kBook270).in({"3", "6", "deskOpen"}),
      pic(a("item_book_open_ana_b.png"), kBook270).in({"hollow", "hollowNoKey"}),
      pic(a("item_book_open_b.png"), kBook270).in({"spreadA"}),
      pic(a("item_book_open2_b.png"), kBook270).in({"spreadB"}),
      pic(a("item_book_open_angou_b.png"), kBook270).in({"cipher"}),
      zone("wholeBook", kBook270).in({"3", "6", "deskOpen"}).over({"pageBack"}),
      zone("leftHalf", {105, 50, 135, 180}).in(kSpreads).over({"pageBack"}),
      zone("rightHalf", {240, 50, 135, 180}).in(kSpreads).over({"pageBack"}),
      pic(a("item_book_open_zennmai.jpg"), {136, 92, 84, 100}).in({"hollow"}),
      zone("windingKey", {136, 92, 84, 100}).in({"hollow"}).over({"leftHalf"}),
      pic(a("item_book2_open.png"), kBook270).in({"deskOpen"}),
      button("pageClose", "img/remove_002_4848.png", {340, 40, 48, 48}).withAlpha(0.8f).over({kBelow}),
  };
  t.insert(t.end(), books.begin(), books.end());
  return t;
}();

// The strip rises to the bottom 48 units from x 55; the shop's eight places
// lie 47 units apart, an item's centre at 47 x place - 20 on the strip.
const Table kPanel = [] {
  // The states with the strip up. panelButton has no such list and is there with the strip down
  // too.
  const States open = {"empty", "carried", "selected", "waterBrush"};
  Table t = {
      button("panelButton", "img/panelButton_001_4848.png", {0, 265, 55, 55}).withAlpha(0.8f),
      button("panelBack", "img/itemPanel_003_38448.png", {55, 272, 387, 48}).in(open),
  };
  struct Item {
    const char* img;
    int place;
    // The states in which this item lies on the strip.
    States in;
  };
  const States carried = {"carried", "selected"}, always = {"carried", "selected", "waterBrush"};
  // The position in this array gives the item's number, while `place` says where it lies: item5 is
  // at place 8. The brush, item4, and the water brush, item7, share place 3, which works because
  // `waterBrush` is the one state that has item7 and it leaves item4 out.
  const Item items[] = {
      {"item_mini_zennmai.png", 1, always},
      {"item_mini_memo.png", 2, always},
      {"item_mini_book.png", 4, always},
      {"item_mini_brush.png", 3, carried},
      {"item_key_mini.png", 8, always},
      {"item_mini_book.png", 5, always},
      {"item_mini_water_brush.png", 3, {"waterBrush"}},
      {"item_mini_sukureipa.png", 6, always},
      {"item_minimini_key.png", 7, always},
  };
  for (size_t i = 0; i < std::size(items); ++i) {
    // The 55 is the strip's left edge. Place 3 gives 55 + 141 - 20 = 176, so a 48 wide item
    // reaches from 152 to 200. Place 8 gives 411, the same middle as the selection frame's: 389.5
    // plus half of 43.
    const float x = 55 + 47.f * items[i].place - 20;
    t.push_back(button("item" + std::to_string(i + 1), a(items[i].img), centred(x, 299, 48, 48))
                    .in(items[i].in)
                    .over({kBelow}));  // neighbours overlap by a unit: the later slot lies above
  }
  // The selection frame over the side-table key, its top 5 units into the strip.
  t.push_back(
      pic("img/itemFrame_003_4848.png", {55 + 47.f * 8 - 20 - 21.5f, 277, 43, 43}).in({"selected"}).withAlpha(0.8f));
  return t;
}();

}  // namespace antiquelayout
