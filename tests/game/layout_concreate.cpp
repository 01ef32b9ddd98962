#include "layout_concreate.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace layout;

namespace concreatelayout {

namespace {

using States = std::vector<std::string>;
using game::stage::Turn;

std::string c(const std::string& file) { return "img/concreate/" + file; }
// The stage's back arrow, lower and further left than the shop's.
Row back() { return backArrow(0.8f, {-5, 215, 60, 45}); }
States join(States a, const States& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// ---- the hub and the exit door ----

const States kClimbs = {"climb1", "climb2"};
const Table kMain = {
    pic(c("main_open.jpg"), kFull).in({"held"}),
    pic(c("main.jpg"), kFull).notIn({"held"}),
    pic(c("main_hasigo.jpg"), {0, 162.5f, 150, 124}).in({"held", "cut", "climb1", "climb2"}),
    pic(c("main_rope_cut.jpg"), {318.5f, 0, 51.5f, 173}).in({"cut", "climb1", "climb2"}),
    pic(c("main_key.jpg"), {428.3f, 206, 12.5f, 17}).in({"entry", "start"}),
    zone("exitDoor", {195, 115, 100, 140}).notIn(kClimbs),
    zone("leftWall", {0, 170, 170, 110}).notIn(kClimbs),
    zone("rightWall", {320, 170, 160, 120}).notIn(kClimbs),
    zone("highDoor", {70, 20, 100, 100}).notIn(kClimbs),
    // The string owns its overlap with the right wall.
    zone("string", {300, 10, 60, 165}).notIn(kClimbs).over({"rightWall"}),
    // The ladder climb, each picture on top of the frozen view.
    pic(c("anim_hasigo.jpg"), kFull).in({"climb1"}),
    pic(c("anim_hasigo3.jpg"), kFull).in({"climb2"}),
    // The stage entry from the title: the logo under the black cover, which takes every touch.
    pic("img/logo_abandoned.png", centred(240, 130, 320, 78)).in({"entry"}),
    button("blackCover", "img/black_back.jpg", kFull).in({"entry"}).over({kBelow}),
};

const States kDoorShut = {"locked", "knobHeld", "wrongKey"};
const Table kDoor = {
    pic(c("door.jpg"), kFull),
    pic(c("door_hiku.jpg"), {148, 166, 47.5f, 61.5f}).in({"knobHeld", "opening", "cleared"}),
    zone("lockedDoor", {130, 150, 80, 80}).in(kDoorShut),
    zone("openDoor", {130, 150, 80, 80}).in({"unlocked", "open"}),
    back().notIn({"opening", "cleared"}),
    // The clear: ajar, half open, then the daylight grown three times about the middle.
    pic(c("door_open1.jpg"), kFull).in({"cleared"}),
    pic(c("door_open2.jpg"), kFull).in({"cleared"}),
    pic(c("door_open3.jpg"), {-480, -320, 1440, 960}).in({"cleared"}),
    pic("img/logo_success.png", centred(240, 160, 250, 110)).in({"cleared"}).withAlpha(0.8f),
    message("鍵が掛かっている・・・", 90).in({"knobHeld"}),
    message("ここの鍵では無いようだ", 80).in({"wrongKey"}),
};

// ---- the right wall and the string ----

const Table kRight = {
    pic(c("right.jpg"), kFull),
    pic(c("right_omori.jpg"), {48.5f, 0, 138.5f, 176.5f}).in({"held"}),
    pic(c("right_himodayo.jpg"), {60, 0, 66, 89}).in({"free"}),
    pic(c("right_key.jpg"), {304, 170, 21, 19}).in({"free", "cut"}),
    // Where two zones overlap the later one takes the touch.
    zone("string", {50, -50, 90, 140}).notIn({"held"}),
    // Pulled down by weight 2, placed by its top over the weight.
    zone("string", {50, 70, 90, 140}).in({"held"}),
    zone("bigBox", {190, 80, 190, 160}),
    zone("bank", {100, 160, 130, 150}).over({kBelow}),
    zone("lowerPart", {240, 200, 150, 80, -5}).over({kBelow}),
    back().over({kBelow}),
};

const States kCutFrozen = {"cuttingFree", "snippedFree", "cutFree", "cuttingHeld", "cutHeld"};
const Table kStringView = {
    pic(c("right_himo.jpg"), kFull),
    pic(c("right_himo_hiku.jpg"), {0, 0, 277.5f, 320})
        .in({"pulled", "held", "cuttingFree", "snippedFree", "cutFree", "cutDone", "cuttingHeld", "cutHeld"}),
    pic(c("right_himo_omori_totyuu.jpg"), {195.5f, 182.5f, 110, 85.5f}).in({"hanging"}),
    pic(c("right_himo_omori.jpg"), {208, 250, 116, 69.5f}).in({"held", "cuttingHeld", "cutHeld"}),
    pic(c("right_himo_cut_totyuu.jpg"), {219, 139.5f, 164, 180.5f})
        .in({"snippedFree", "cutFree", "cutDone", "cuttingHeld", "cutHeld"}),
    pic(c("right_himo_cut.jpg"), {202.5f, 0, 154, 320}).in({"cutFree", "cutDone", "cutHeld", "cut"}),
    zone("string", {170, 50, 110, 270, -5}).in({"free", "pulled", "held"}),
    back().notIn(kCutFrozen),
};

// ---- the left wall, the high door from the floor and through the telescope ----

const Table kLeft = {
    pic(c("left.jpg"), kFull).in({"start", "held", "ladderSet"}),
    // Set up in the visit, the ladder's wall lies directly over the old one.
    pic(c("left_hasigo.jpg"), kFull).in({"ladderSet", "ladder", "climb1", "climb2"}),
    pic(c("left_open.jpg"), {236, 0, 133, 37.5f}).in({"held", "ladderSet", "ladder", "climb1", "climb2"}),
    zone("highDoor", {230, 0, 160, 80}).notIn(kClimbs),
    zone("drain", {80, 220, 140, 100}).notIn(kClimbs),
    zone("ladderPlace", {220, 100, 230, 200}).in({"start", "held"}),
    back().notIn(kClimbs),
    pic(c("anim_hasigo.jpg"), kFull).in({"climb1"}),
    pic(c("anim_hasigo3.jpg"), kFull).in({"climb2"}),
};

const Table kLeftDoor = {
    pic(c("left_door.jpg"), kFull).in({"closed", "outOfReach", "closedEmpty"}),
    pic(c("left_door_open.jpg"), kFull).in({"open", "tooSmall"}),
    pic(c("item_monosasi_gamen.jpg"), {165, 10.5f, 74, 21}).in({"closed", "outOfReach"}),
    zone("door", {150, 80, 180, 170}),
    back(),
    message("高くて手が届かない・・・", 72).in({"outOfReach"}),
    message("何か書かれているようだが、\n            良く見えない・・・", 50, 2).in({"tooSmall"}),
};

const Table kPeek = {pic(c("left_door_nozoku.jpg"), kFull), back()};

// ---- the high door from the ladder and the white patch ----

const States kDoorClosed = {"closed", "closedEmpty"};
const States kByHand = {"openByHand", "openByHandEmpty"};
const States kHeld = {"held", "heldEmpty", "nudged", "nudgedEmpty"};
const States kDoorOpen = join(kByHand, kHeld);
const Table kDoorUe = {
    pic(c("left_door_ue.jpg"), kFull).in(kDoorClosed),
    pic(c("left_door_ue_open.jpg"), kFull).in(kDoorOpen),
    pic(c("left_door_ue_tyotto.jpg"), {0, 0, 390.5f, 169}).in({"nudged", "nudgedEmpty"}),
    pic(c("item_monosasi_tyotto.jpg"), {125.5f, 0, 146, 34.5f}).in({"nudged"}),
    pic(c("item_monosasi_gamen2.jpg"), {140, 8.5f, 108, 24.5f}).in({"closed"}),
    zone("ruler", {150, 0, 100, 70}).in({"closed"}),
    pic(c("item_hasami_gamen.jpg"), {216, 277, 90.5f, 33}).in({"openByHand", "held", "nudged"}),
    zone("scissors", {210, 270, 100, 50}).in({"openByHand", "held", "nudged"}),
    zone("patch", {190, 170, 100, 100}).in(kDoorOpen),
    zone("doorHandle", {190, 240, 100, 100}).in(kDoorClosed),
    zone("doorLeaf", {100, 10, 280, 130}).in(kByHand),
    zone("doorLeafHeld", {100, 10, 280, 130}).in(kHeld),
    back(),
};

namespace {

// An overlay held by the finger at (kDragX, kDragY): by the middle of its
// right edge, or by its centre.
Box heldByRightEdge(float w, float h) { return {kDragX - w, kDragY - h / 2, w, h}; }
Box heldByCentre(float w, float h) { return centred(kDragX, kDragY, w, h); }

}  // namespace

const Table kPatch = {
    pic(c("left_door_ue_angou.jpg"), kFull),
    zone("patch", {0, 0, 480, 360}),
    back().over({"patch"}),
    // Under the finger, on top of everything in the view, the back arrow included.
    pic(c("item_memo_haru.png"), heldByRightEdge(282, 97)).in({"memo"}),
    pic(c("item_monosasi_hakaru.png"), heldByRightEdge(266.5f, 102)).in({"ruler"}),
    pic(c("item_monosasi_nobasu_hakaru.png"), heldByCentre(480, 70)).in({"longRuler"}),
    message("壁に白い所がある・・・", 80).in({"message"}),
};

// ---- the drain and its peek ----

const States kGratingAside = {"aside", "fallen", "asideAtBuild", "emptyAside", "emptyAsideAtBuild"};
const States kWeightAside = {"aside", "fallen", "asideAtBuild"};
const States kGratingInPlace = {"inPlace", "back", "empty"};
const Table kDrain = {
    pic(c("left_haisuikou.jpg"), kFull).notIn({"asideAtBuild", "emptyAsideAtBuild"}),
    // Moved in the visit, the grating's picture lies over the build's; back
    // from the peek it is the build's own.
    pic(c("left_haisuikou_move.jpg"), kFull).in(kGratingAside),
    pic(c("left_haisuikou.jpg"), kFull).in({"back"}),
    pic(c("item_omori3_gamen.jpg"), {201.5f, 164.5f, 61, 57}).in({"inPlace", "back"}),
    pic(c("item_omori3_gamen2.jpg"), {204.5f, 160.5f, 61.5f, 58.5f}).in(kWeightAside),
    zone("grating", {156, 0, 130, 310, 22}).in(kGratingInPlace),
    zone("gratingAside", {330, 30, 140, 310, 37}).in(kGratingAside),
    zone("weight3", {186, 146, 80, 80}).in(kWeightAside),
    zone("circle", {330, 80, 90, 90}).in(kGratingInPlace),
    back(),
    message("おもりが下に落ちている・・・", 50).in({"fallen"}),
};

const Table kDrainPeek = {pic(c("left_haisuikou_nozoku.jpg"), kFull), back()};

// ---- the circle close-ups: the rulers at each view's zoom ----

namespace {

Table circleCloseUp(const char* picture, float rulerW, float rulerH, float longW, float longH) {
  return {
      pic(c(picture), kFull),
      zone("circleView", {0, 0, 480, 360}),
      back().over({"circleView"}),
      pic(c("item_monosasi_hakaru.png"), heldByRightEdge(rulerW, rulerH)).in({"ruler"}),
      pic(c("item_monosasi_nobasu_hakaru.png"), heldByCentre(longW, longH)).in({"longRuler"}),
  };
}

}  // namespace

const Table kBankCircle = circleCloseUp("right_bank_open_maru.jpg", 266.5f, 102, 480, 70);
const Table kBigBoxCircle = circleCloseUp("right_bigbox_maru.jpg", 213.2f, 81.6f, 384, 56);
const Table kDrainCircle = circleCloseUp("left_haisuikou_maru.jpg", 293.2f, 112.2f, 528, 63.6f);

// ---- the bank ----

namespace {

// What the record puts on the balance spaces in a state: the weight (1 to 4)
// on spaces 1 to 4, 0 for none.
struct Spaces {
  const char* state;
  std::array<int, 4> weights;
};
// The open bank's states, and what lies on its spaces.
const Spaces kBankSpaces[] = {{"open", {2, 4, 0, 1}},        {"openAtBuild", {2, 4, 0, 1}}, {"drawerOut", {2, 4, 0, 1}},
                              {"drawerEmpty", {2, 4, 0, 1}}, {"openBare", {0, 0, 0, 0}},    {"square1", {1, 2, 3, 4}},
                              {"square2", {2, 3, 4, 1}},     {"square3", {3, 4, 1, 2}},     {"square4", {4, 1, 2, 3}},
                              {"lowered", {3, 1, 4, 2}},     {"loweredNoKey", {3, 1, 4, 2}}};
States statesOf(const Spaces* begin, const Spaces* end) {
  States s;
  for (const Spaces* p = begin; p != end; ++p) s.push_back(p->state);
  return s;
}
// The states of a table of spaces with weight w on space s.
States holding(const Spaces* begin, const Spaces* end, int w, int s) {
  States in;
  for (const Spaces* p = begin; p != end; ++p)
    if (p->weights[static_cast<size_t>(s - 1)] == w) in.push_back(p->state);
  return in;
}

// Pictures of weight w on space s, [w - 1][s - 1].
struct Placed {
  const char* file;
  Box at;
};
const Placed kBankSpacePictures[4][4] = {
    {{"right_bank_omori1_1.jpg", {158, 158.5f, 41, 22}},
     {"right_bank_omori1_2.jpg", {201.3f, 162.5f, 38, 18}},
     {"right_bank_omori1_3.jpg", {241.5f, 162.5f, 38, 18}},
     {"right_bank_omori1_4.jpg", {282, 162, 39.5f, 18.5f}}},
    {{"right_bank_omori2_1.jpg", {158, 159, 41, 22.5f}},
     {"right_bank_omori2_2.jpg", {200.5f, 160, 39.5f, 20.5f}},
     {"right_bank_omori2_3.jpg", {241, 160, 38.5f, 21}},
     {"right_bank_omori2_4.jpg", {282, 161, 39, 19.5f}}},
    {{"right_bank_omori3_1.jpg", {160, 161, 39, 20}},
     {"right_bank_omori3_2.jpg", {200, 160.5f, 39.5f, 20}},
     {"right_bank_omori3_3.jpg", {241.5f, 161, 39, 19.5f}},
     {"right_bank_omori3_4.jpg", {281.5f, 161.5f, 40, 19}}},
    {{"right_bank_omori4_1.jpg", {159.7f, 161.5f, 39, 19.5f}},
     {"right_bank_omori4_2.jpg", {200, 161.5f, 39.5f, 18.5f}},
     {"right_bank_omori4_3.jpg", {241.5f, 161.5f, 38.5f, 19.5f}},
     {"right_bank_omori4_4.jpg", {281.5f, 161, 41, 19}}},
};

}  // namespace

const States kBankShut = {"closed", "rattle", "unlocked", "closedAgain"};
const States kBankOpen = statesOf(std::begin(kBankSpaces), std::end(kBankSpaces));
const States kDrawerOut = {"drawerOut", "drawerEmpty"};
const Table kBank = [] {
  Table t = {
      pic(c("right_bank.jpg"), kFull).notIn({"openAtBuild", "openBare"}),
      // Opened or shut in the visit, the other picture lies over the build's.
      pic(c("right_bank_open.jpg"), kFull).in(kBankOpen),
      pic(c("right_bank.jpg"), kFull).in({"closedAgain"}),
  };
  for (int w = 1; w <= 4; ++w)
    for (int s = 1; s <= 4; ++s) {
      const Placed& p = kBankSpacePictures[w - 1][s - 1];
      t.push_back(pic(c(p.file), p.at).in(holding(std::begin(kBankSpaces), std::end(kBankSpaces), w, s)));
    }
  // The H to L mark, once the letter lock is solved: in the keypad's display
  // while shut, on the rail above the drawer while open.
  const States solved = join({"unlocked", "closedAgain"}, kBankOpen);
  const Table rest = {
      text("H", {233, 185.5f, 50, 50}, 5).in(solved).withAlpha(0.6f),
      text("→", {237, 185.3f, 50, 50}, 5).in(solved).withAlpha(0.6f),
      text("L", {244, 185.5f, 50, 50}, 5).in(solved).withAlpha(0.6f),
      pic(c("right_bank_last.jpg"), centred(240, 172, 177, 27.5f)).in({"lowered", "loweredNoKey"}),
      pic(c("item_last_key_gamen2.jpg"), centred(242, 173, 16, 6)).in({"lowered"}),
      pic(c("right_bank_sita_open.jpg"), {139.5f, 192.5f, 199, 114}).in(kDrawerOut),
      button("weight4", c("item_omori4_gamen.jpg"), {243, 202, 74, 39.5f}).in({"drawerOut"}),
      pic(c("right_bank_tyotto.jpg"), {132, 55.5f, 212, 218.5f}).in({"rattle"}),
      zone("lock", {200, 165, 80, 80}).in({"closed", "rattle"}),
      zone("bigBox", {350, 0, 150, 150}).in(kBankShut),
      zone("lowerPart", {350, 160, 150, 130}).in(kBankShut),
      zone("handle", {122, 130, 70, 80}).in(kBankShut),
      zone("balance", {135, 50, 205, 135}).in(kBankOpen),
      zone("drawer", {200, 182, 80, 60})
          .in({"open", "openAtBuild", "openBare", "square1", "square2", "square3", "square4", "lowered",
               "loweredNoKey"})
          .over({"balance"}),
      zone("doorClose", {340, 65, 180, 265, 5}).in(kBankOpen),
      zone("drawerClose", {145, 260, 180, 40}).in(kDrawerOut),
      zone("circle", {323, 245, 70, 70}).in(kBankOpen).over({"doorClose", "drawerClose"}),
      back(),
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}();

namespace {

// A key of the letter lock: its zone's top-left (40 x 40) and its raised picture.
struct Key {
  const char* name;
  float left, top;
  const char* file;
  Box raised;
};
const Key kKeys[] = {
    {"A", 87, 133, "bank_button_a.jpg", {86, 134, 40, 39}},
    {"B", 128, 133, "bank_button_b.jpg", {126, 134, 39, 39.5f}},
    {"C", 165, 133, "bank_button_c.jpg", {166, 134, 38.5f, 39.5f}},
    {"D", 203, 133, "bank_button_d.jpg", {205, 133.5f, 38, 39}},
    {"E", 242, 133, "bank_button_e.jpg", {244, 135, 38.5f, 38.5f}},
    {"F", 280, 133, "bank_button_f.jpg", {283.5f, 133.5f, 39, 39.5f}},
    {"G", 320, 133, "bank_button_g.jpg", {323, 135, 38.5f, 38}},
    {"H", 362, 133, "bank_button_h.jpg", {364, 135, 39, 38.5f}},
    {"I", 86, 176, "bank_button_i.jpg", {87, 177, 38.5f, 38.5f}},
    {"J", 128, 176, "bank_button_j.jpg", {126, 177, 38.5f, 38.5f}},
    {"K", 165, 176, "bank_button_k.jpg", {166, 178, 38, 37.5f}},
    {"L", 203, 176, "bank_button_l.jpg", {205, 177, 38, 38}},
    {"M", 242, 176, "bank_button_m.jpg", {245, 177, 38.5f, 38}},
    {"N", 280, 176, "bank_button_n.jpg", {285, 177, 38.5f, 37}},
    {"O", 320, 176, "bank_button_o.jpg", {323, 177, 38.5f, 38.5f}},
    {"P", 362, 176, "bank_button_p.jpg", {364, 177, 38.5f, 38.5f}},
    {"Q", 86, 218, "bank_button_q.jpg", {87, 217.5f, 38, 38.5f}},
    {"R", 128, 218, "bank_button_r.jpg", {126, 218, 37.5f, 38}},
    {"S", 165, 218, "bank_button_s.jpg", {166, 218, 38.5f, 38}},
    {"T", 203, 218, "bank_button_t.jpg", {205, 218, 38.5f, 38}},
    {"U", 242, 218, "bank_button_u.jpg", {244, 218, 39.5f, 39}},
    {"V", 280, 218, "bank_button_v.jpg", {284, 218, 39.5f, 38}},
    {"W", 320, 218, "bank_button_w.jpg", {324, 218, 38.5f, 39.5f}},
    {"X", 362, 218, "bank_button_x.jpg", {363, 218.5f, 38.5f, 38}},
    {"Y", 85, 257, "bank_button_y.jpg", {86, 256, 39, 39}},
    {"Z", 128, 257, "bank_button_z.jpg", {125, 257, 38, 38}},
    {"Down", 165, 257, "bank_button_sita.jpg", {165, 257, 38, 39}},
    {"Left", 203, 257, "bank_button_hidari.jpg", {205, 257, 38, 38}},
    {"Up", 242, 257, "bank_button_ue.jpg", {244, 257, 39, 38.5f}},
    {"Right", 282, 257, "bank_button_migi.jpg", {284, 257, 38.5f, 38.5f}},
};
std::string symbol(const std::string& s) { return "img/alpha/" + s + ".png"; }
const Box kDisplay[] = {{182, 47, 40, 40}, {219, 47, 40, 40}, {256, 47, 40, 40}};

}  // namespace

const Table kBankKey = [] {
  // A, held; A, B; A, B, C judged wrong; H, right arrow, L: the lock opens.
  const States resting = {"wrong", "opening"};
  Table t = {pic(c("right_bank_key.jpg"), kFull)};
  for (const Key& k : kKeys) {
    Row r = pic(c(k.file), k.raised);
    if (std::string(k.name) == "A") r = r.notIn({"held"});  // down under the finger
    t.push_back(r);
  }
  for (const Key& k : kKeys)
    t.push_back(zone(std::string("key") + k.name, {k.left, k.top, 40, 40}).notIn(resting).over({kBelow}));
  t.push_back(back().notIn({"opening"}));
  // Each symbol above everything in the view, in the order it was typed.
  const Table shown = {
      pic(symbol("alfabet_a"), kDisplay[0]).in({"held", "typed", "wrong"}).withAlpha(0.6f),
      pic(symbol("alfabet_b"), kDisplay[1]).in({"typed", "wrong"}).withAlpha(0.6f),
      pic(symbol("alfabet_c"), kDisplay[2]).in({"wrong"}).withAlpha(0.6f),
      pic(symbol("alfabet_h"), kDisplay[0]).in({"opening"}).withAlpha(0.6f),
      pic(symbol("migi"), kDisplay[1]).in({"opening"}).withAlpha(0.6f),
      pic(symbol("alfabet_l"), kDisplay[2]).in({"opening"}).withAlpha(0.6f),
  };
  t.insert(t.end(), shown.begin(), shown.end());
  return t;
}();

// ---- the circle lock on the bank drawer ----

namespace {

// A circle's size in a state: 0 hidden.
struct Sizes {
  const char* state;
  std::array<float, 4> scale;
};
const Sizes kCircleSizes[] = {{"idle", {0, 0, 0, 0}},
                              {"stepped", {1.0f, 0.8f, 0.6f, 0.4f}},
                              {"solving", {0.4f, 1.0f, 0.8f, 0.6f}},
                              {"vanished", {0, 0, 0, 0}},
                              {"solvedAtBuild", {0, 0, 0, 0}}};
constexpr float kCircleX[] = {131, 205, 278, 350};

}  // namespace

const Table kCircleLock = [] {
  Table t = {
      pic(c("right_bank_maru.jpg"), kFull),
      pic("img/alpha/alfabet_h.png", {195, 38, 35, 35}).withAlpha(0.6f),
      pic("img/alpha/migi.png", {225, 38, 35, 35}).withAlpha(0.6f),
      pic("img/alpha/alfabet_l.png", {255, 38, 35, 35}).withAlpha(0.6f),
  };
  // Each circle scaled about its socket's centre, at alpha 0.5 once tapped.
  for (int i = 0; i < 4; ++i)
    for (float scale : {1.0f, 0.8f, 0.6f, 0.4f}) {
      States in;
      for (const Sizes& s : kCircleSizes)
        if (s.scale[static_cast<size_t>(i)] == scale) in.push_back(s.state);
      if (in.empty()) continue;
      t.push_back(
          pic(c("maru_nyuuryoku.png"), centred(kCircleX[i], 161, 50 * scale, 50 * scale)).in(in).withAlpha(0.5f));
    }
  const States frozen = {"solving", "vanished"};
  const Box zones[] = {{95, 125, 70, 70}, {168, 125, 70, 70}, {242, 125, 70, 70}, {315, 125, 70, 70}};
  for (int i = 0; i < 4; ++i)
    t.push_back(zone("circle" + std::to_string(i + 1), zones[i]).notIn(join(frozen, {"solvedAtBuild"})));
  t.push_back(back().notIn(frozen));
  return t;
}();

// ---- the balance over the spaces ----

namespace {

// The beam and the pans in a state: which pan is down (-1 none, 0 left, 1
// right) and the weight (1 to 4, 0 none) on each.
struct Pans {
  const char* state;
  int down;
  int left, right;
};
const Pans kPans[] = {
    {"empty", -1, 0, 0},
    {"1v0", 0, 1, 0},
    {"1v3", 1, 1, 3},
    {"0v3", 1, 0, 3},
    {"4v3", 1, 4, 3},
    {"4v0", 0, 4, 0},
    {"4v1", -1, 4, 1},
    {"0v1", 1, 0, 1},
    {"2v1", 1, 2, 1},
    {"2v0", 0, 2, 0},
    {"2v4", 1, 2, 4},
    {"0v4", 1, 0, 4},
    {"3v4", 0, 3, 4},
    {"3v0", 0, 3, 0},
    {"3v2", 0, 3, 2},
    {"0v2", 1, 0, 2},
    {"1v2", 0, 1, 2},
    {"1v4", -1, 1, 4},
    {"3v1", 0, 3, 1},
    {"spaces", -1, 0, 0},
    {"1v4in", 0, 1, 4},
    {"4v1in", 1, 4, 1},
    {"square1", -1, 0, 0},
    {"square2", -1, 0, 0},
    {"square3", -1, 0, 0},
    {"square4", -1, 0, 0},
    {"sinking", -1, 0, 0},
    {"halfSunk", -1, 0, 0},
    {"sunk", -1, 0, 0},
    {"keyTaken", -1, 0, 0},
    {"solvedAtBuild", -1, 0, 0},
};
// What the spaces hold: the spaces put in the visit, the answer at the solve.
// Each weight on each space, in four records: the rows of a Latin square.
const Spaces kBalanceSpaces[] = {{"spaces", {3, 0, 0, 2}},  {"square1", {1, 2, 3, 4}}, {"square2", {2, 3, 4, 1}},
                                 {"square3", {3, 4, 1, 2}}, {"square4", {4, 1, 2, 3}}, {"sinking", {3, 1, 4, 2}},
                                 {"halfSunk", {3, 1, 4, 2}}};

// A weight's picture on a pan, all with their top edge at y 0: the form is
// down (its pan down), up (the other pan down) or level.
struct OnPan {
  int weight, pan;
  const char* form;  // "_down", "_up" or ""
  float left, w, h;
};
const OnPan kOnPans[] = {
    {1, 0, "_down", 94, 153.5f, 111.5f},     {1, 0, "_up", 83, 170.5f, 92},        {1, 0, "", 76.5f, 175, 103.5f},
    {2, 0, "_down", 103.5f, 163.5f, 117.5f}, {2, 0, "_up", 100.5f, 152.5f, 89.5f}, {3, 0, "_down", 88, 164, 114},
    {4, 0, "_down", 101, 162, 111},          {4, 0, "_up", 97, 156, 90},           {4, 0, "", 101.5f, 153, 100.5f},
    {1, 1, "_down", 256.2f, 188, 115},       {1, 1, "_up", 256.2f, 190.5f, 91},    {1, 1, "", 257.5f, 186, 105.5f},
    {2, 1, "_down", 264.5f, 177, 113.5f},    {2, 1, "_up", 266.5f, 172.5f, 92},    {3, 1, "_down", 262.5f, 184, 113},
    {4, 1, "_down", 261.5f, 176.5f, 111.5f}, {4, 1, "_up", 262.5f, 181, 94},       {4, 1, "", 262, 179.5f, 102.5f},
};
std::string formOf(const Pans& p, int pan) {
  if (p.down < 0) return "";
  return p.down == pan ? "_down" : "_up";
}

const Placed kPutPictures[4][4] = {
    {{"put_omori1_1.png", {0, 189, 136, 85}},
     {"put_omori1_2.png", {120.5f, 186.5f, 123, 90}},
     {"put_omori1_3.png", {241, 190.3f, 122.5f, 80}},
     {"put_omori1_4.png", {348.3f, 192.5f, 131.5f, 83.5f}}},
    {{"put_omori2_1.png", {0, 182.5f, 132, 94}},
     {"put_omori2_2.png", {123.5f, 180.5f, 122.5f, 94}},
     {"put_omori2_3.png", {244, 176.5f, 115.5f, 100.5f}},
     {"put_omori2_4.png", {349.5f, 184, 130.5f, 92.5f}}},
    {{"put_omori3_1.png", {0, 183.5f, 139.5f, 92.5f}},
     {"put_omori3_2.png", {125.5f, 182, 119, 92.5f}},
     {"put_omori3_3.png", {242.5f, 187.5f, 116.5f, 89.5f}},
     {"put_omori3_4.png", {351, 172, 129, 101.5f}}},
    {{"put_omori4_1.png", {0, 175, 135, 101}},
     {"put_omori4_2.png", {120.6f, 187.5f, 123.5f, 87.5f}},
     {"put_omori4_3.png", {244, 184.5f, 120.5f, 91.5f}},
     {"put_omori4_4.png", {350.5f, 173, 129.5f, 103}}},
};

}  // namespace

const States kSolving = {"sinking", "halfSunk"};
const States kSunk = {"sunk", "keyTaken", "solvedAtBuild"};
const Table kBalance = [] {
  States unsolved;
  for (const Pans& p : kPans)
    if (std::find(kSolving.begin(), kSolving.end(), p.state) == kSolving.end() &&
        std::find(kSunk.begin(), kSunk.end(), p.state) == kSunk.end())
      unsolved.push_back(p.state);
  Table t = {pic(c("right_bank_tennbinn.jpg"), kFull)};
  for (int w = 1; w <= 4; ++w)
    for (int s = 1; s <= 4; ++s) {
      const Placed& p = kPutPictures[w - 1][s - 1];
      t.push_back(pic(c(p.file), p.at).in(holding(std::begin(kBalanceSpaces), std::end(kBalanceSpaces), w, s)));
    }
  const Box spaces[] = {{0, 180, 130, 100}, {130, 180, 110, 100}, {244, 180, 110, 100}, {355, 180, 115, 100}};
  for (int s = 1; s <= 4; ++s) t.push_back(zone("space" + std::to_string(s), spaces[s - 1]).in(unsolved));
  States leftDown, rightDown;
  for (const Pans& p : kPans) {
    if (p.down == 0) leftDown.push_back(p.state);
    if (p.down == 1) rightDown.push_back(p.state);
  }
  t.push_back(pic(c("tennbinn_left_down.jpg"), {95, 0, 335.5f, 172.5f}).in(leftDown));
  t.push_back(pic(c("tennbinn_left_up.jpg"), {97, 0, 332.5f, 171}).in(rightDown));
  for (const OnPan& o : kOnPans) {
    States in;
    for (const Pans& p : kPans)
      if ((o.pan == 0 ? p.left : p.right) == o.weight && formOf(p, o.pan) == o.form) in.push_back(p.state);
    const std::string file = "tennbinn_omosi" + std::to_string(o.weight) + (o.pan == 0 ? "_left" : "_right") + o.form;
    t.push_back(pic(c(file + ".jpg"), {o.left, 0, o.w, o.h}).in(in));
  }
  const States sinkingOn = {"halfSunk", "sunk", "keyTaken", "solvedAtBuild"};
  const Table rest = {
      text("H", {225, 299, 50, 50}, 12).withAlpha(0.6f),
      text("→", {234, 299, 50, 50}, 12).withAlpha(0.6f),
      text("L", {250, 299, 50, 50}, 12).withAlpha(0.6f),
      pic(c("bank_omori_last_1.jpg"), {0, 191, 480, 95.5f}).in(sinkingOn),
      pic(c("bank_omori_last_2.jpg"), {0, 204, 480, 83.5f}).in(kSunk),
      pic(c("item_last_key_gamen.jpg"), {209.5f, 203.5f, 58.5f, 17}).in({"sunk", "solvedAtBuild"}),
      zone("exitKey", {198, 180, 80, 80}).in({"sunk", "solvedAtBuild"}),
      zone("panLeft", {100, 30, 120, 120}).in(unsolved),
      zone("panRight", {260, 30, 120, 120}).in(unsolved),
      zone("circleLock", {190, 285, 100, 50}).notIn(kSolving),
      back().notIn(kSolving).over({kBelow}),
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}();

// ---- the big box and its number lock ----

const States kBoxOpen = {"open", "openEmpty", "openAtBuild", "openAtBuildEmpty"};
const States kBoxOpenAtBuild = {"openAtBuild", "openAtBuildEmpty", "shutFromOpen"};
const Table kBigBox = {
    pic(c("right_bigbox.jpg"), kFull).notIn(kBoxOpenAtBuild),
    // Opened or shut in the visit, the other picture lies directly over the build's.
    pic(c("right_bigbox_open.jpg"), kFull).in(join(kBoxOpen, {"shutFromOpen"})),
    pic(c("right_bigbox.jpg"), kFull).in({"shutAgain", "shutFromOpen"}),
    pic(c("right_bigbox_key_gazou.jpg"), {203.5f, 197, 40.5f, 31}).in({"locked", "rattle"}),
    zone("circle", {113, 60, 70, 70}).in(kBoxOpen),
    // The ladder is its own zone, over the circle's lower edge.
    button("ladder", c("item_hasigo_gamen.jpg"), {77, 112, 313, 80.5f}).in({"open", "openAtBuild"}).over({"circle"}),
    pic(c("right_bigbox_tyotto.jpg"), {23, 33.5f, 394, 194.5f}).in({"rattle"}),
    zone("lid", {160, 120, 120, 80}).in({"locked", "rattle", "unlocked", "shutAgain", "shutFromOpen"}),
    zone("lowerPart", {60, 250, 330, 80}),
    // The lock over the lid's lower edge.
    zone("lock", {190, 180, 70, 50}).in({"locked", "rattle"}).over({"lid"}),
    zone("lidClose", {10, 0, 410, 50}).in(kBoxOpen),
    back(),
};

namespace {

std::string digit(int d) { return "img/suuji/suuji_" + std::to_string(d) + ".png"; }

}  // namespace

const Table kNumberLock = [] {
  // The wheels' digits in each state: 0, 0, 0; 2, 5, 7; 2, 5, 8 solving.
  struct Wheels {
    const char* state;
    std::array<int, 3> digits;
  };
  const Wheels states[] = {{"zero", {0, 0, 0}}, {"stepped", {2, 5, 7}}, {"solving", {2, 5, 8}}};
  const Box digitsAt[] = {{154, 119, 40, 40}, {224, 119, 40, 40}, {291, 119, 40, 40}};
  Table t = {pic(c("right_bigbox_key.jpg"), kFull)};
  for (int w = 0; w < 3; ++w)
    for (int d = 0; d <= 9; ++d) {
      States in;
      for (const Wheels& s : states)
        if (s.digits[static_cast<size_t>(w)] == d) in.push_back(s.state);
      if (!in.empty()) t.push_back(pic(digit(d), digitsAt[w]).in(in).withAlpha(0.5f));
    }
  const Box zones[] = {{140, 100, 65, 80}, {210, 100, 65, 80}, {280, 100, 65, 80}};
  for (int w = 0; w < 3; ++w) t.push_back(zone("wheel" + std::to_string(w + 1), zones[w]).notIn({"solving"}));
  t.push_back(back().notIn({"solving"}));
  return t;
}();

// ---- the big box's lower part and the gap below ----

// Visited twice: with the telescope's glimpse in the gap and the weights
// taken in the visit, then with the glimpse gone and both weights there.
const States kRightOpen = {"rightOpen", "rightOpenEmpty", "bothOpenEmpty", "goneBothOpen"};
const States kLeftOpen = {"leftOpen", "leftOpenEmpty", "bothOpenEmpty", "goneLeftOpen", "goneBothOpen"};
const Table kLowerPart = {
    pic(c("right_bigbox_sita.jpg"), kFull),
    // Each change of the drawers lays its picture over the build's.
    pic(c("right_bigbox_sita_right_open.jpg"), kFull).in({"rightOpen", "rightOpenEmpty"}),
    pic(c("right_bigbox_sita_left_open.jpg"), kFull).in({"leftOpen", "leftOpenEmpty", "goneLeftOpen"}),
    pic(c("right_bigbox_sita_open.jpg"), kFull).in({"bothOpenEmpty", "goneBothOpen"}),
    pic(c("right_bigbox_sita.jpg"), kFull).in({"shutAgain"}),
    pic(c("item_bouennkyou_gamen2.jpg"), {105, 232, 57.5f, 16}).notIn({"gone", "goneLeftOpen", "goneBothOpen"}),
    button("weight1", c("item_omori1_gamen.jpg"), {309, 133, 118.5f, 82.5f}).in({"rightOpen", "goneBothOpen"}),
    button("weight2", c("item_omori2_gamen.jpg"), {56, 137.5f, 130, 77})
        .in({"leftOpen", "goneLeftOpen", "goneBothOpen"}),
    pic(c("right_bigbox_sita_left_tyotto.jpg"), {6.5f, 78, 229, 157.5f}).in({"rattle"}),
    zone("toGap", {60, 230, 140, 60}),
    zone("toBigBox", {10, 0, 470, 80}),
    zone("rightDrawer", {240, 110, 100, 100}).notIn(kRightOpen),
    zone("rightDrawerFront", {440, 80, 50, 190}).in(kRightOpen),
    zone("leftDrawer", {130, 110, 100, 110}).notIn(kLeftOpen),
    zone("leftDrawerFront", {0, 80, 50, 190}).in(kLeftOpen),
    back().over({kBelow}),
    message("鍵が掛かっている・・・", 80).in({"rattle"}),
};

const Table kGap = {
    pic(c("right_bigbox_sita_sita.jpg"), kFull),
    button("memo", c("item_memo_gamen.jpg"), {188.5f, 104.5f, 118, 60}).notIn({"empty"}),
    // In front, over all of the memo but a strip along its top.
    button("telescope", c("item_bouennkyou_gamen.jpg"), {185, 109, 194, 81}).in({"both"}).over({"memo"}),
    back(),
    message("奥に何かあるが、手が届かない・・・", 25).in({"memoMessage"}),
};

// ---- the item viewer's pages ----

namespace {

const Box kItem = centred(240, 140, 200, 200);
const Box kItemZone{140, 60, 200, 200};
// Where each slot's page shows its item's picture, from the page's opening.
struct Page {
  const char* file;
  States itemShown;
};
const Page kPages[] = {
    {"item_omori1.png", {"1"}},
    {"item_omori2.png", {"2"}},
    {"item_hasigo.png", {"3"}},
    {"item_bouennkyou.png", {"4"}},
    {"item_memo.png", {"5"}},
    {"item_hasami.png", {"6"}},
    {"item_himo.png", {"7"}},
    {"item_omori3.png", {"8"}},
    {"item_key_b.png", {"9"}},
    {"item_monosasi.png", {"10"}},
    {"item_omori4.png", {"11"}},
    {"item_last_key.png", {"12"}},
    {"item_bouennkyou_nobasu.png", {"13"}},
    {"item_monosasi_nobasu.png", {"14"}},
    {"item_memo_open.png", {"15", "15cutting"}},
    {"item_memo_cut.png", {"16"}},
};

}  // namespace

const States kWeight1Open = {"1open", "1taken"};
const States kFronts = {"1", "2", "11"};
const States kBacks = {"1back", "1open", "1taken", "2back", "11back"};
const Table kPage = [] {
  Table t = {
      // The screen leaves the strip free and closes the page.
      cover("pageScreen", {0, 0, 480, 272}).filled({50, 50, 50}, 50),
      button("pageBack", "img/back_002.png", centred(240, 140, 300, 200)).withAlpha(0.5f).over({"pageScreen"}),
  };
  for (const Page& p : kPages) t.push_back(pic(c(p.file), kItem).in(p.itemShown));
  const Table rest = {
      button("pageClose", "img/remove_002_4848.png", {340, 40, 48, 48}).withAlpha(0.8f).over({kBelow}),
      // Weight 1's back: its lid open or shut, the key in its compartment.
      pic(c("item_omori1_ura_open.png"), kItem).in(kWeight1Open),
      pic(c("item_omori1_ura.png"), kItem).in({"1back"}),
      pic(c("item_omori1_ura_open_key.jpg"), centred(242.2f, 148.3f, 58.5f, 52.5f)).in({"1open"}),
      // Weight 2's back, and its front with the hook's button pressed.
      pic(c("item_omori2_ura.png"), kItem).in({"2back"}),
      pic(c("item_omori2_move.png"), kItem).in({"2pressed"}),
      pic(c("item_omori4_ura.png"), kItem).in({"11back"}),
      // The extended telescope's back and front.
      pic(c("item_bouennkyou_nobasu_ura.png"), kItem).in({"13back"}),
      pic(c("item_bouennkyou_nobasu.png"), kItem).in({"4extended", "13front"}),
      pic(c("item_memo_cut.png"), kItem).in({"5cut", "15cut"}),
      pic(c("item_memo_open.png"), kItem).in({"5opened", "5cutting"}),
      pic(c("item_monosasi.png"), kItem).in({"10folded", "14folded"}),
      pic(c("item_monosasi_nobasu.png"), kItem).in({"10long", "14long"}),
      // The turn-over arrows: upright strips at the weight's left, each
      // turned a quarter anticlockwise about its top-left corner.
      button("toBack", "img/yajirusi_000.png", {120, 201, 80, 40, -90, Turn::AboutTopLeft})
          .in(join(kFronts, {"2pressed"}))
          .withAlpha(0.8f)
          .over({kBelow}),
      button("toFront", "img/yajirusi_001.png", {120, 207, 80, 40, -90, Turn::AboutTopLeft})
          .in(kBacks)
          .withAlpha(0.8f)
          .over({kBelow}),
      zone("compartment", {210, 130, 60, 80}).in(kWeight1Open).over({kBelow}),
      // Above the arrow to the front: where they overlap, the lid shuts.
      zone("lidClose", {130, 110, 70, 90}).in(kWeight1Open).over({kBelow}),
      zone("lidOpen", {190, 120, 90, 90}).in({"1back"}).over({kBelow}),
      zone("hookButton", {210, 80, 100, 100}).in({"2", "2pressed"}).over({kBelow}),
      zone("notEqualMark", {180, 90, 130, 130}).in({"11back"}).over({kBelow}),
      zone("telescopeZone", kItemZone).in({"4", "4extended", "13", "13back", "13front"}).over({kBelow}),
      zone("memoZone", kItemZone).in({"5", "5opened", "5cutting", "5cut", "15", "15cutting", "15cut"}).over({kBelow}),
      zone("rulerZone", kItemZone).in({"10", "10long", "10folded", "14", "14long", "14folded"}).over({kBelow}),
      // While the scissors cut, nothing on the screen takes a touch.
      zone("cuttingCover", {0, 0, 480, 360}).in({"5cutting", "15cutting"}).over({kBelow}),
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}();

const Table kPageText = {text("ノットイコールの記号だ", {145, 45, 300, 50}, 14.5f).in({"mark"}).withAlpha(0.8f)};

// ---- the item panel and the close-up ----

namespace {

// Each slot's strip picture and its place (1 to 12 from the left).
struct OnStrip {
  const char* img;
  int place;
};
const OnStrip kStrip[] = {
    {"item_mini_omori1.png", 10},
    {"item_mini_omori2.png", 9},
    {"item_mini_hasigo.png", 2},
    {"item_mini_bouennkyou.png", 1},
    {"item_mini_memo.png", 6},
    {"item_mini_hasami.png", 3},
    {"item_mini_himo.png", 5},
    {"item_mini_omori3.png", 8},
    {"img/antique/item_key_mini.png", 12},
    {"item_mini_monosasi.png", 4},
    {"item_mini_omori4.png", 7},
    {"item_mini_last_key.png", 11},
    {"item_mini_bouennkyou_nobasu.png", 1},
    {"item_mini_monosasi_nobasu.png", 4},
    {"item_mini_memo_open.png", 6},
    {"item_mini_memo_cut.png", 6},
};
// The strip spans the width right of the panel button: twelve places 35
// units apart, an item's centre at 35 x place + 41.
float stripX(int place) { return 35.f * place + 41; }

}  // namespace

const Table kPanel = [] {
  // "found": slots 1 to 12 carried; "forms": the other forms instead (the
  // extended telescope and ruler, the opened memo) with the scissors, and
  // "cutMemo" the cut memo alone.
  const States open = {"found", "selected", "forms", "cutMemo"};
  Table t = {
      button("panelButton", "img/panelButton_001_4848.png", {0, 265, 55, 55}).withAlpha(0.8f),
      button("panelBack", "img/itemPanel_003_43248.png", {55, 272, 425, 48}).in(open),
  };
  for (int slot = 1; slot <= 16; ++slot) {
    const OnStrip& s = kStrip[slot - 1];
    const std::string img = std::string(s.img).rfind("img/", 0) == 0 ? s.img : c(s.img);
    States in;
    if (slot <= 12) in = {"found", "selected"};
    if (slot == 6 || slot == 13 || slot == 14 || slot == 15) in.push_back("forms");
    if (slot == 16) in.push_back("cutMemo");
    // Neighbours overlap by 13 units: the later slot lies above.
    t.push_back(
        button("item" + std::to_string(slot), img, centred(stripX(s.place), 299, 48, 48)).in(in).over({kBelow}));
  }
  // The frame on the selected exit key, its top 5 units into the strip.
  t.push_back(pic("img/itemFrame_003_4848.png", {stripX(11) - 21.5f, 277, 43, 43}).in({"selected"}).withAlpha(0.8f));
  return t;
}();

const Table kCloseUp = [] {
  Table t = {cover("closeUpCover", kFull).filled({130, 130, 130}, 150).withAlpha(0.7f)};
  for (const char* file : {"item_omori1", "item_omori2", "item_hasigo", "item_bouennkyou", "item_memo", "item_hasami",
                           "item_himo", "item_omori3", "item_key_b", "item_monosasi", "item_omori4", "item_last_key"})
    t.push_back(button("closeUp", c(std::string(file) + ".png"), centred(240, 140, 200, 200))
                    .in({file})
                    .over({"closeUpCover"}));
  return t;
}();

}  // namespace concreatelayout
