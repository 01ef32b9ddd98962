/*
 * Lays twelve store entries out as a grid of tappable icons on one framed page over a dim cover.
 * The fixed table supplies each entry's picture, caption and package id; the builder turns an
 * entry's index into a grid place and its package id into the link that a tap opens. The finished
 * pieces go back to the caller in one struct.
 */
#include "lib/otherAppGroupManager.h"

#include "engine/engine.h"
#include "globals.h"

namespace game::otherAppGroupManager {

// The list is made on the first call and lives until the program ends, so the returned reference
// stays valid. Order matters: it decides the grid place, and the first and last entries get the
// badge.
const std::vector<OtherApp>& apps() {
  // Each caption's shift centres its wider line under the icon, as the game's font draws it.
  static const std::vector<OtherApp> list = {
      {"thistlecove.png", "　 thistlecove\n―新作脱出ゲーム―", "com.brellowcraft.thistlecove", 11},
      {"lanternroom.png", "　lantern room\n―灯りの部屋から脱出―", "com.brellowcraft.lanternroom", 18.5f},
      {"mossgarden.png", "　moss garden\n　―苔庭からの脱出―", "com.brellowcraft.mossgarden", 18.5f},
      {"clockattic.png", "　 clock attic\n―時計塔の屋根裏―", "com.brellowcraft.clockattic", 11.5f},
      {"stillwater.png", "　 stillwater\n　―湖畔の小屋―", "com.brellowcraft.stillwater", 11.5f},
      {"quietlibrary.png", "　quiet library\n―静かな図書館―", "com.brellowcraft.quietlibrary", 8},
      {"pebblecount.png", "　pebble count\n　 ―数字パズル―", "com.brellowcraft.pebblecount", 12},
      {"inkblock.png", "　 inkblock\n―ブロックパズル―", "com.brellowcraft.inkblock", 11},
      {"foxlantern.png", "　fox lantern\n　―狐火の迷路―", "com.brellowcraft.foxlantern", 11},
      {"snowcabin.png", "　 snow cabin\n―雪山の小屋―", "com.brellowcraft.snowcabin", 4.5f},
      {"tidepool.png", "　 tide pool\n　―釣りゲーム―", "com.brellowcraft.tidepool", 11},
      {"emberkitchen.png", "ember kitchen\n―厨房からの脱出―", "com.brellowcraft.emberkitchen", 11},
  };
  return list;
}

std::string storeLink(const OtherApp& app) { return "market://details?id=" + app.package; }

namespace {
// Left edges and tops of the icons. Index 6 gives column 6 % 4 = 2 and row 6 / 4 = 1, so left 250,
// top 100. Four by three places hold twelve entries; a longer list needs another row here first.
constexpr float kColumns[] = {70, 160, 250, 340};
constexpr float kRows[] = {20, 100, 180};
// Equal to the icon's height, so a caption starts at its lower edge: in the first row at 20 + 40 =
// 60, its two lines ending at 77.
constexpr float kCaptionTop = 40, kCaptionLineHeight = 8.5f;
}  // namespace

OtherAppOverlay build(OverlayOwner& owner) {
  const float W = G().W, H = G().H;
  OtherAppOverlay o;
  o.group = eng::newGroup();
  o.group->name = "otherAppGroup";
  // Goes in before the page, so that it lies under it.
  newDimCover(o.group);

  o.viewGroup001 = eng::newGroup(o.group);
  o.viewGroup001->name = "viewGroup001";
  o.viewGroupSet = {o.viewGroup001};
  auto back = eng::newImage("img/back_003.png", 400, 245, o.viewGroup001);
  back->x = W / 2;
  back->y = H / 2 - 30;

  const auto& list = apps();
  for (size_t i = 0; i < list.size(); ++i) {
    const OtherApp& app = list[i];
    const float left = kColumns[i % 4], top = kRows[i / 4];
    auto icon = eng::newImage("img/other_app/" + app.icon, 40, 40, o.viewGroup001);
    icon->name = "otherApp" + std::to_string(i + 1);
    icon->setLeftTop(left, top);
    // The handler keeps its own copy, since it runs long after this loop has ended.
    const std::string link = storeLink(app);
    icon->onTap = [link](const eng::TapEvent&) {
      play(G().snd.button_sound, 29);
      eng::E().links().open(link);
      return true;
    };
    o.icons.push_back(icon);

    auto caption = eng::newText(app.caption, 100, 50, 7, o.viewGroup001);
    caption->setAnchor(eng::Anchor::TopLeft);
    // Right under the icon, its two lines set as close as a phone sets them:
    // the bottom row's then end clear of the frame's dashed line.
    caption->setLeftTop(left - app.captionShift, top + kCaptionTop);
    caption->lineHeight = kCaptionLineHeight;
    o.captions.push_back(caption);
  }
  // Only the first and last entries; the list must not be empty, or size() - 1 would wrap round.
  for (size_t i : {size_t{0}, list.size() - 1}) {
    auto badge = eng::newImage("img/new001.png", 20, 20, o.viewGroup001);
    // An icon's x and y are its centre, so taking off 20, half its side, gives its corner. The
    // first icon, centred at 90, 40, has its badge at 52, 10.
    badge->setLeftTop(o.icons[i]->x - 20 - 18, o.icons[i]->y - 20 - 10);
    o.badges.push_back(badge);
  }

  // The slot goes in by reference and is read at the release, so the caller can fill it after this
  // returns; the owner must outlive the button.
  o.closeButton = newOverlayClose("pekeButton", 29, owner.otherAppGroup, o.group);
  return o;
}

}  // namespace game::otherAppGroupManager
