#include "scene/tavern/tavernStage.h"

namespace game::tavern {

std::string scene(const std::string& view) { return views().scene(view); }

const ItemList& tavernItems() {
  // Items that are never carried together share a place: the opener and the
  // key made from it, memo 1 and the combined memo, the fitting and memo 2
  // (found under the hatch it opens), the key bit and the board-game box
  // (behind the drawer that the key bit's key opens).
  static const ItemList list{
      .entries =
          {
              {1, "img/tavern/item_mini_sennnuki.png"},
              {2, "img/tavern/item_mini_saikoro1.png"},
              {3, "img/tavern/item_mini_driver.png"},
              {5, "img/tavern/item_mini_kanagu.png"},
              {6, "img/tavern/item_mini_handle.png"},
              {4, "img/tavern/item_mini_memo1.png"},
              {7, "img/tavern/item_mini_match.png"},
              {8, "img/tavern/item_mini_coin.png"},
              {5, "img/tavern/item_mini_memo2.png"},
              {4, "img/tavern/item_mini_memo_gattai.png"},
              {9, "img/tavern/item_mini_sugoroku.png"},
              {9, "img/tavern/item_mini_key_kakera.png"},
              {1, "img/tavern/item_mini_sennnuki_key.png"},
              {10, "img/antique/item_key_mini.png"},
          },
      .debugMode = false,
  };
  return list;
}

eng::Obj TavernView::pic(const char* name, const std::string& path, const stage::Box& at, bool shown) {
  eng::Obj o = picture(path, at, shown);
  o->name = name;
  return o;
}

}  // namespace game::tavern
