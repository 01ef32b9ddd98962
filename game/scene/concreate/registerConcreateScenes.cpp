/*
 * Ties the stage's view names to the functions that make them. The one table serves both the
 * registration and the scene names that views pass to go(), zoneTo() and backArrow(), so the two
 * share a prefix and cannot drift apart.
 */
#include "engine/engine.h"
#include "pi/pickUpItemViewer_concreate.h"
#include "scene/concreate/concreateStage.h"
#include "scene/concreate/views.h"
#include "scene/registerScenes.h"

namespace game {

namespace concreate {

const stage::ViewTable& views() {
  // Built on the first call and kept from then on, so scene() works even before
  // registerConcreateScenes() has run. A new view needs its row here as well as its maker in
  // views.h.
  static const stage::ViewTable table("scene.concreate.", {
      {"main", make_main},
      {"door", make_door},
      {"left", make_left},
      {"left_door", make_left_door},
      {"left_door_bouennkyou", make_left_door_bouennkyou},
      {"left_door_ue", make_left_door_ue},
      {"left_door_ue_angou", make_left_door_ue_angou},
      {"left_haisuikou", make_left_haisuikou},
      {"left_haisuikou_maru", make_left_haisuikou_maru},
      {"left_haisuikou_omori3_up", make_left_haisuikou_omori3_up},
      {"right", make_right},
      {"right_himo", make_right_himo},
      {"right_bank", make_right_bank},
      {"right_bank_key", make_right_bank_key},
      {"right_bank_tennbinn", make_right_bank_tennbinn},
      {"right_bank_maru", make_right_bank_maru},
      {"right_bank_open_maru", make_right_bank_open_maru},
      {"right_bigbox", make_right_bigbox},
      {"right_bigbox_key", make_right_bigbox_key},
      {"right_bigbox_maru", make_right_bigbox_maru},
      {"right_bigbox_sita", make_right_bigbox_sita},
      {"right_bigbox_sita_sita", make_right_bigbox_sita_sita},
  });
  return table;
}

std::string scene(const std::string& view) { return views().scene(view); }

}  // namespace concreate

void registerConcreateScenes() {
  registerConcreateItemViewer();
  concreate::views().registerAll();
}

}  // namespace game
