#include "data/initSaveDataT.h"

#include "lib/birdBox.h"

namespace game::initSaveDataT {

eng::Json antiqueDefaults() {
  return {
      {"item", eng::Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"item_zennmai", 0},
      {"item_memo", 0},
      {"item_book1", 0},
      {"item_brush", 0},
      {"item_key", 0},
      {"item_book2", 0},
      {"item_water_brush", 0},
      {"item_sukureipa", 0},
      {"item_mini_key", 0},
      {"get_item", 1},
      {"bag_key", 0},
      {"side_table_key", 0},
      {"desk_left_key", 0},
      {"desk_color", 0},
      {"canvas", 0},
      {"main_floor", 0},
      {"clock_zennmai", 0},
      {"clock_key", 0},
      {"book1", 1},
      {"book2", 1},
      {"book3", 1},
      {"book4", 0},
      {"book5", 0},
      {"last_key", 0},
      {"where_from", 1},
      {"select_item", 0},
      {"game_joutai", 0},
  };
}

eng::Json tavernDefaults() {
  return {
      {"item", eng::Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"item_sennnuki", 0},
      {"item_saikoro", 0},
      {"item_driver", 0},
      {"item_kanagu", 0},
      {"item_handle", 0},
      {"item_handle_hajime", 0},
      {"item_memo1", 0},
      {"item_match", 0},
      {"item_coin", 0},
      {"item_memo2", 0},
      {"item_sugoroku", 0},
      {"item_key_kakera", 0},
      {"item_gattai_key", 0},
      {"item_key", 0},
      {"get_item", 1},
      {"iti_jouhou", 1},
      {"bottle", 0},
      {"bottle_alcohol", 0},
      {"minibox_key", 0},
      {"woodbox_kanagu", 0},
      {"woodbox_key", 0},
      {"slot", 0},
      {"slot_neji", 0},
      {"bank_key", 0},
      {"bank_hikidasi_sita", 0},
      {"bank_hikidasi_ue", 0},
      {"coin_tounyuu", 0},
      {"bank_hikidasi_sound", 0},
      {"wall_key", 0},
      {"slot_start", 0},
      {"last_key", 0},
      {"game_joutai", 0},
      {"select_item", 0},
  };
}

eng::Json concreateDefaults() {
  eng::Json r = {{"item", eng::Json::array()}};
  for (int i = 0; i < 18; ++i) r["item"].push_back(0);
  static const char* const fields[] = {
      "item_omori1", "item_omori2",  "item_hasigo",    "item_bouennkyou", "item_memo",       "item_hasami",
      "item_himo",   "item_omori3",  "item_key",       "item_monosasi",   "item_omori4",     "item_last_key",
      "item_mini_key", "item_magnet", "item_g_key",    "item_syasin2",    "item_gen",        "item_omori_gen",
      "bigbox_key",  "hasigo",       "himo_omori",     "bigbox_sita_key", "bank_key",        "bank_maru",
      "put_space1",  "put_space2",   "put_space3",     "put_space4",      "bank_down",       "key_get",
      "game_joutai",
  };
  for (const char* f : fields) r[f] = 0;
  return r;
}

eng::Json gameSelectDefaults() {
  return {{"game", 1}, {"antique_clear", 0}, {"tavern_clear", 0}, {"concreate_clear", 0}};
}

eng::Json firstAccessDefaults() { return eng::Json::object(); }

void init() {
  birdBox::setFile("isFirstAccess", firstAccessDefaults());
  birdBox::setFile("gameSelect", gameSelectDefaults());
  antiqueInit();
  tavernInit();
}

void antiqueInit() { birdBox::setFile("antiqueData", antiqueDefaults()); }

void tavernInit() { birdBox::setFile("tavernData", tavernDefaults()); }

}  // namespace game::initSaveDataT
