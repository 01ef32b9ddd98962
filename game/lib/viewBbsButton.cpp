/*
 * Builds a detached group whose cover is shifted back by the menu's position, with three buttons
 * placed relative to that cover. Releasing a button passes its row's address to one callback that
 * the handlers share.
 */
#include "lib/viewBbsButton.h"

#include "config.h"
#include "engine/log.h"

namespace game {

eng::Obj boardCover(float left, float top) {
  auto r = eng::newRect(480, 320, {0, 0, 0});
  r->setAnchor(eng::Anchor::TopLeft);
  r->x = left;
  r->y = top;
  r->alpha = 0.6f;
  r->onTouch = [](const eng::TouchEvent&) { return true; };
  r->onTap = [](const eng::TapEvent&) { return true; };
  return r;
}

eng::Obj viewBbsButton(Point menuPlace, std::function<void(const std::string& url)> choose) {
  auto group = eng::newGroup();
  group->name = "bbsButtons";

  // The cover lies over the whole screen, wherever the menu stands.
  auto cover = boardCover(-menuPlace.x, -menuPlace.y);
  cover->name = "bbsCover";
  group->insert(cover);

  struct Row {
    const char* name;
    const char* tag;
    std::string url;
    float top;
  };
  const auto& cfg = config::settings();
  // The rows are gone when this function returns, so each handler below keeps its own copy of the
  // address.
  const Row rows[] = {{"bbsAtelier", "at", cfg.bbsAddress(1), 90},
                      {"bbsTavern", "ta", cfg.bbsAddress(2), 140},
                      {"bbsAbandoned", "ab", cfg.bbsAddress(3), 190}};
  auto pick = std::make_shared<std::function<void(const std::string&)>>(std::move(choose));
  for (const Row& r : rows) {
    // For the tag "at" the normal picture is bbsButton_p2_at_28040.png and the pressed one
    // bbsButton_p3_at_28040.png.
    const std::string base = std::string("img/bbsButton/bbsButton_p");
    const std::string tail = std::string("_") + r.tag + "_28040.png";
    // With the menu at (30, 20) the cover is at (-30, -20), so the first button gets (70, 70) in
    // the group, which is (100, 90) on the screen.
    eng::newButton({.image = base + "2" + tail,
                    .pressed = base + "3" + tail,
                    .left = cover->x + 100,
                    .top = cover->y + r.top,
                    .width = 280,
                    .height = 40,
                    .name = r.name,
                    .handler =
                        [pick, url = r.url](const eng::TouchEvent& e) {
                          if (e.phase == eng::Phase::Ended && *pick) (*pick)(url);
                          return true;
                        }},
                   group);
  }

  eng::debug() << group->y;
  eng::debug() << cover->y;
  eng::debug() << -menuPlace.y;
  return group;
}

}  // namespace game
