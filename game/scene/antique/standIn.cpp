/*
 * Makes a plain scene that shows its own name and, when it has a parent, an arrow leading back
 * there. makeStandIn sets the parent on the new view before returning it, because create reads it
 * to decide on the arrow.
 */
#include "engine/engine.h"
#include "scene/antique/views.h"

namespace game::antique {

namespace {
struct StandIn : eng::View {
  std::string parent;
  void create(const eng::SceneParams& p) override {
    auto back = eng::newRect(480, 320, {60, 40, 30}, 255, group);
    back->setAnchor(eng::Anchor::TopLeft);
    auto label = eng::newText(name, 400, 40, 16, group);
    label->x = 240;
    label->y = 160;
    if (parent.empty()) return;
    // The handler runs after create has returned, so it captures these two and not p.
    eng::Record rec = p.data;
    std::string to = parent;
    eng::newButton({.image = "img/arrow_002.png", .pressed = "img/arrow_002_over.png", .left = -2.5f, .top = 185,
                    .width = 60, .height = 45, .name = "backArrow",
                    .handler = [rec, to](const eng::TouchEvent& e) {
                      if (e.phase == eng::Phase::Ended) eng::E().scenes.gotoScene(to, {.data = rec});
                      return true;
                    }},
                   group)->alpha = 0.8f;
  }
};
}  // namespace

std::unique_ptr<eng::View> makeStandIn(const std::string& parent) {
  auto v = std::make_unique<StandIn>();
  v->parent = parent;
  return v;
}

}  // namespace game::antique
