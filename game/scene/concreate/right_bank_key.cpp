// The bank's letter lock: a keypad of twenty-six letters and four arrows,
// with a display of three places. Every third symbol ends an entry; H, right
// arrow, L opens the bank. Keys act at the press. How far the player has come
// towards the code is kept apart from the display, and carries on from one
// entry to the next: H, H, right arrow leaves H and the arrow typed, so that
// L, L, L then opens.
#include <array>
#include <string>
#include <vector>

#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"

namespace game::concreate {

namespace {

using stage::Box;
using stage::Hold;

// What a key does to the code progress.
enum class Rule { Restart, H, Arrow, L };

struct Key {
  const char* name;     // the zone: "key" + name; its picture: "keyPic" + name
  const char* picture;  // the key raised
  const char* symbol;   // what it puts in the display
  float left, top;      // the zone's, 40 x 40
  Box raised;           // the key picture's place
  Rule rule = Rule::Restart;
};

// In the order they are stacked: where two zones overlap the later one takes the touch.
const std::array<Key, 30> kKeys{{
    {"A", "img/concreate/bank_button_a.jpg", "img/alpha/alfabet_a.png", 87, 133, {86, 134, 40, 39}},
    {"B", "img/concreate/bank_button_b.jpg", "img/alpha/alfabet_b.png", 128, 133, {126, 134, 39, 39.5f}},
    {"C", "img/concreate/bank_button_c.jpg", "img/alpha/alfabet_c.png", 165, 133, {166, 134, 38.5f, 39.5f}},
    {"D", "img/concreate/bank_button_d.jpg", "img/alpha/alfabet_d.png", 203, 133, {205, 133.5f, 38, 39}},
    {"E", "img/concreate/bank_button_e.jpg", "img/alpha/alfabet_e.png", 242, 133, {244, 135, 38.5f, 38.5f}},
    {"F", "img/concreate/bank_button_f.jpg", "img/alpha/alfabet_f.png", 280, 133, {283.5f, 133.5f, 39, 39.5f}},
    {"G", "img/concreate/bank_button_g.jpg", "img/alpha/alfabet_g.png", 320, 133, {323, 135, 38.5f, 38}},
    {"H", "img/concreate/bank_button_h.jpg", "img/alpha/alfabet_h.png", 362, 133, {364, 135, 39, 38.5f}, Rule::H},
    {"I", "img/concreate/bank_button_i.jpg", "img/alpha/alfabet_i.png", 86, 176, {87, 177, 38.5f, 38.5f}},
    {"J", "img/concreate/bank_button_j.jpg", "img/alpha/alfabet_j.png", 128, 176, {126, 177, 38.5f, 38.5f}},
    {"K", "img/concreate/bank_button_k.jpg", "img/alpha/alfabet_k.png", 165, 176, {166, 178, 38, 37.5f}},
    {"L", "img/concreate/bank_button_l.jpg", "img/alpha/alfabet_l.png", 203, 176, {205, 177, 38, 38}, Rule::L},
    {"M", "img/concreate/bank_button_m.jpg", "img/alpha/alfabet_m.png", 242, 176, {245, 177, 38.5f, 38}},
    {"N", "img/concreate/bank_button_n.jpg", "img/alpha/alfabet_n.png", 280, 176, {285, 177, 38.5f, 37}},
    {"O", "img/concreate/bank_button_o.jpg", "img/alpha/alfabet_o.png", 320, 176, {323, 177, 38.5f, 38.5f}},
    {"P", "img/concreate/bank_button_p.jpg", "img/alpha/alfabet_p.png", 362, 176, {364, 177, 38.5f, 38.5f}},
    {"Q", "img/concreate/bank_button_q.jpg", "img/alpha/alfabet_q.png", 86, 218, {87, 217.5f, 38, 38.5f}},
    {"R", "img/concreate/bank_button_r.jpg", "img/alpha/alfabet_r.png", 128, 218, {126, 218, 37.5f, 38}},
    {"S", "img/concreate/bank_button_s.jpg", "img/alpha/alfabet_s.png", 165, 218, {166, 218, 38.5f, 38}},
    {"T", "img/concreate/bank_button_t.jpg", "img/alpha/alfabet_t.png", 203, 218, {205, 218, 38.5f, 38}},
    {"U", "img/concreate/bank_button_u.jpg", "img/alpha/alfabet_u.png", 242, 218, {244, 218, 39.5f, 39}},
    {"V", "img/concreate/bank_button_v.jpg", "img/alpha/alfabet_v.png", 280, 218, {284, 218, 39.5f, 38}},
    {"W", "img/concreate/bank_button_w.jpg", "img/alpha/alfabet_w.png", 320, 218, {324, 218, 38.5f, 39.5f}},
    {"X", "img/concreate/bank_button_x.jpg", "img/alpha/alfabet_x.png", 362, 218, {363, 218.5f, 38.5f, 38}},
    {"Y", "img/concreate/bank_button_y.jpg", "img/alpha/alfabet_y.png", 85, 257, {86, 256, 39, 39}},
    {"Z", "img/concreate/bank_button_z.jpg", "img/alpha/alfabet_z.png", 128, 257, {125, 257, 38, 38}},
    {"Down", "img/concreate/bank_button_sita.jpg", "img/alpha/sita.png", 165, 257, {165, 257, 38, 39}},
    {"Left", "img/concreate/bank_button_hidari.jpg", "img/alpha/hidari.png", 203, 257, {205, 257, 38, 38}},
    {"Up", "img/concreate/bank_button_ue.jpg", "img/alpha/ue.png", 242, 257, {244, 257, 39, 38.5f}},
    {"Right", "img/concreate/bank_button_migi.jpg", "img/alpha/migi.png", 282, 257, {284, 257, 38.5f, 38.5f}, Rule::Arrow},
}};

class right_bank_key : public ConcreateView {
  static constexpr float kKeySize = 40;
  static constexpr std::array<Box, 3> kPlaces{{{182, 47, 40, 40}, {219, 47, 40, 40}, {256, 47, 40, 40}}};
  static constexpr float kSymbolAlpha = 0.6f;
  static constexpr int kPauseMs = 800;  // a judged entry stays in the display

  stage::Rotation clicks{3, 10};
  int progress = 0;   // 0, 1 after H, 2 after H and the right arrow
  size_t place = 0;   // the display place of the next symbol
  std::array<eng::Obj, 3> shown;  // the display's symbols
  std::vector<eng::Obj> keyZones;

  void build() override {
    background("img/concreate/right_bank_key.jpg");
    std::vector<eng::Obj> pictures;
    for (const Key& k : kKeys) {
      const std::string name = std::string("keyPic") + k.name;
      pictures.push_back(pic(name.c_str(), k.picture, k.raised));
    }
    for (size_t i = 0; i < kKeys.size(); ++i) {
      const Key& k = kKeys[i];
      keyZones.push_back(pressZone(std::string("key") + k.name, {k.left, k.top, kKeySize, kKeySize},
                                   [this, i, p = pictures[i]](const eng::TouchEvent&) {
                                     press(kKeys[i]);
                                     return hideWhileHeld(p);
                                   }));
    }
    backArrow(scene("right_bank"));
  }

  void press(const Key& k) {
    clicks.play(snd().con_switch_sound);
    switch (k.rule) {
      case Rule::H: progress = 1; break;
      case Rule::Arrow: progress = progress == 1 ? 2 : 0; break;
      case Rule::L: break;
      case Rule::Restart: progress = 0; break;
    }
    if (shown[place]) shown[place]->remove();
    shown[place] = pic((std::string("place") + std::to_string(place + 1)).c_str(),
                       k.symbol, kPlaces[place]);
    shown[place]->alpha = kSymbolAlpha;
    if (++place < kPlaces.size()) return;
    place = 0;
    if (k.rule == Rule::L && progress == 2) {
      opened();
    } else {
      if (k.rule == Rule::L) progress = 0;
      wrong();
    }
  }

  // The keys rest while the wrong entry shows; the back arrow still answers.
  void wrong() {
    game::play(snd().con_bank_huseikai_sound, 2);
    for (const eng::Obj& z : keyZones) showIf(z, false);
    later(kPauseMs, [this] {
      for (eng::Obj& s : shown) {
        if (s) s->remove();
        s = nullptr;
      }
      for (const eng::Obj& z : keyZones) showIf(z, true);
    });
  }

  void opened() {
    rec()["bank_key"] = 1;
    freeze();
    game::play(snd().con_bank_seikai_sound, 2);
    later(kPauseMs, [this] {
      thaw();
      go(scene("right_bank"));
    });
  }
};

}  // namespace

std::unique_ptr<eng::View> make_right_bank_key() { return std::make_unique<right_bank_key>(); }

}  // namespace game::concreate
