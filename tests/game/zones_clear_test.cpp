// Every zone can be reached by a finger: none lies mostly under what is shown
// over the views in their advert layout (the shown web views, which keep the
// touches that begin in them, the menu button, the panel button and the back
// arrow). Each view is walked with every zone it builds, shown or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "antique_support.h"
#include "concreate_support.h"
#include "getItemPanelGroup.h"
#include "scene/antique/antiqueStage.h"
#include "tavern_support.h"

namespace {

struct Rect {
  std::string what;
  float l, t, r, b;
  bool holds(float x, float y) const { return x >= l && x < r && y >= t && y < b; }
};

Rect boxOf(const std::string& what, const eng::Obj& o) {
  float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
  for (float fx : {0.f, 1.f})
    for (float fy : {0.f, 1.f}) {
      float x = 0, y = 0;
      o->worldTransform().apply(o->boxLeft() + fx * o->width, o->boxTop() + fy * o->height, x, y);
      l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    }
  return {what, l, t, r, b};
}

// What lies over the view's zones now.
std::vector<Rect> coversOf(gametest::GameHarness& h, const eng::Obj& backArrow) {
  std::vector<Rect> out;
  for (const auto& w : h.engine().web().all())
    if (w && !w->removed && w->top > -w->height)
      out.push_back({"web view " + w->name, w->left, w->top, w->left + w->width, w->top + w->height});
  auto shown = [](const eng::Obj& o) { return o && o->visibleInTree() && o->worldAlpha() > 0; };
  if (shown(game::G().backToOpeningButton)) out.push_back(boxOf("menu button", game::G().backToOpeningButton));
  if (game::G().itemPanelHandler && shown(game::G().itemPanelHandler->itemButton))
    out.push_back(boxOf("panel button", game::G().itemPanelHandler->itemButton));
  if (backArrow) out.push_back(boxOf("back arrow", backArrow));
  return out;
}

// The share of the zone's own box that lies under any cover (its turn included).
double coveredShare(const eng::Obj& zone, const std::vector<Rect>& covers, std::string& by) {
  constexpr int kSteps = 16;
  int under = 0;
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j) {
      float x = 0, y = 0;
      zone->worldTransform().apply(zone->boxLeft() + (i + 0.5f) * zone->width / kSteps,
                                   zone->boxTop() + (j + 0.5f) * zone->height / kSteps, x, y);
      for (const Rect& c : covers)
        if (c.holds(x, y)) {
          ++under;
          by = c.what;
          break;
        }
    }
  return static_cast<double>(under) / (kSteps * kSteps);
}

// Every object of the view that takes touches or taps, the back arrow aside.
std::vector<eng::Obj> zonesOf(const eng::Obj& group) {
  std::vector<eng::Obj> out;
  std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
    if (o->removed()) return;
    const bool listens = o->kind == eng::Kind::Button || o->onTouch || o->onTap;
    if (listens && o->name != "backArrow" && o->name != "blackCover" && o->width > 0) out.push_back(o);
    for (const auto& c : o->children()) walk(c);
  };
  walk(group);
  return out;
}

eng::Obj childNamed(const eng::Obj& group, const std::string& name) {
  for (const auto& c : group->children())
    if (c->name == name) return c;
  return nullptr;
}

void expectClear(gametest::GameHarness& h, const std::string& view) {
  const eng::Obj group = h.engine().scenes.current()->group;
  const auto covers = coversOf(h, childNamed(group, "backArrow"));
  for (const eng::Obj& z : zonesOf(group)) {
    std::string by;
    const double share = coveredShare(z, covers, by);
    EXPECT_LE(share, 0.5) << view << ": " << z->name << " lies " << static_cast<int>(share * 100) << "% under the "
                          << by;
  }
}

// Every view of a stage's table, entered with a record in the stage's layout
// "inGame": the icon advert shows over them all.
void expectEveryViewClear(stagetest::Play& s, const game::stage::ViewTable& table, const eng::Json& record) {
  s.enter();
  ASSERT_EQ(game::G().adScene, "inGame");
  ASSERT_GT(s.h.web().byName("iconAd")->top, 0);  // shown
  for (const auto& v : table.views()) {
    const std::string name = table.prefix() + v.view;
    s.h.engine().scenes.gotoScene(name, {.data = std::make_shared<eng::Json>(record)});
    ASSERT_EQ(s.h.currentName(), name);
    expectClear(s.h, name);
  }
}

}  // namespace

TEST(ZonesClear, NoAntiqueZoneLiesMostlyUnderTheAdvertOrTheSharedButtons) {
  antiquetest::Shop s;
  expectEveryViewClear(s, game::antique::views(), antiquetest::shopRecord());
}

TEST(ZonesClear, NoTavernZoneLiesMostlyUnderTheAdvertOrTheSharedButtons) {
  taverntest::Tavern s;
  expectEveryViewClear(s, game::tavern::views(), taverntest::tavernRecord());
}

// Every zone is walked, shown or not: the locked and the open door alike.
TEST(ZonesClear, NoAbandonedBuildingZoneLiesMostlyUnderTheAdvertOrTheSharedButtons) {
  concreatetest::Building s;
  expectEveryViewClear(s, game::concreate::views(), concreatetest::buildingRecord());
}

// The right wall's string zone lies lower while weight 2 holds the string down.
TEST(ZonesClear, TheRightWallsStringHeldDownIsClearToo) {
  concreatetest::Building s(concreatetest::buildingRecord({{"himo_omori", 1}}));
  s.enter();
  s.walk({{"rightWall", "right"}});
  expectClear(s.h, "scene.concreate.right");
}

// The title's layout "opening": the multi-icon advert under the buttons.
TEST(ZonesClear, NoTitleZoneLiesMostlyUnderItsAdvert) {
  titletest::Title t;
  t.toIdle();
  ASSERT_GT(t.h.web().byName("multiIconAd")->top, 0);
  expectClear(t.h, "scene.Opening");
}
