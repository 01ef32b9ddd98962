// The abandoned building's views, each made by the function of its own file.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace game::concreate {

// Ownership of the new view passes to the caller through the unique_ptr.
std::unique_ptr<eng::View> make_main();
std::unique_ptr<eng::View> make_door();
std::unique_ptr<eng::View> make_right_bank();
std::unique_ptr<eng::View> make_right_bank_key();
std::unique_ptr<eng::View> make_right_bank_maru();
std::unique_ptr<eng::View> make_right_bank_open_maru();
std::unique_ptr<eng::View> make_right_bank_tennbinn();
// Has no class of its own: makeCircleCloseUp builds it from a picture, a parent and ruler sizes.
std::unique_ptr<eng::View> make_right_bigbox_maru();
std::unique_ptr<eng::View> make_right_bigbox();
// Solving the lock sets bigbox_key to 1 in the record before the 800 ms pause that leads back to
// right_bigbox.
std::unique_ptr<eng::View> make_right_bigbox_key();
std::unique_ptr<eng::View> make_right_bigbox_sita();
std::unique_ptr<eng::View> make_right_bigbox_sita_sita();
std::unique_ptr<eng::View> make_left_haisuikou_maru();
std::unique_ptr<eng::View> make_left();
std::unique_ptr<eng::View> make_left_door();
std::unique_ptr<eng::View> make_left_door_bouennkyou();
std::unique_ptr<eng::View> make_left_door_ue();
std::unique_ptr<eng::View> make_left_door_ue_angou();
std::unique_ptr<eng::View> make_left_haisuikou();
std::unique_ptr<eng::View> make_left_haisuikou_omori3_up();
std::unique_ptr<eng::View> make_right();
// Its back arrow leads to main when the player came from there, otherwise to right.
std::unique_ptr<eng::View> make_right_himo();

}  // namespace game::concreate
