#include "scene/antique/antiqueStage.h"

namespace game::antique {

std::string scene(const std::string& view) { return views().scene(view); }

const ItemList& antiqueItems() {
  // The two books share one small picture and keep apart by place; the brush
  // and the water brush share a place and never show together.
  static const ItemList list{
      .entries =
          {
              {1, "img/antique/item_mini_zennmai.png"},
              {2, "img/antique/item_mini_memo.png"},
              {4, "img/antique/item_mini_book.png"},
              {3, "img/antique/item_mini_brush.png"},
              {8, "img/antique/item_key_mini.png"},
              {5, "img/antique/item_mini_book.png"},
              {3, "img/antique/item_mini_water_brush.png"},
              {6, "img/antique/item_mini_sukureipa.png"},
              {7, "img/antique/item_minimini_key.png"},
          },
      .debugMode = false,
  };
  return list;
}

}  // namespace game::antique
