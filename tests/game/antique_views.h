// Tests of single antique views: a fresh game per visit, walked in from the
// title, with the sounds, zones and save file there to read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "antique_support.h"

namespace antiquetest {

// Whether a tap zone takes touches, where a picture may share its name.
inline bool zoneOn(const eng::Obj& root, const std::string& name) {
  bool on = false;
  std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
    if (o->removed()) return;
    if (o->name == name && o->kind == eng::Kind::Button && o->visibleInTree() && o->takesInput()) on = true;
    for (const auto& c : o->children()) walk(c);
  };
  walk(root);
  return on;
}

class ViewTest : public ::testing::Test {
 protected:
  std::unique_ptr<Shop> shop;
  Shop& s() { return *shop; }
  gametest::GameHarness& h() { return shop->h; }

  // A new game on this record, in the first view after the stage entry.
  void fresh(const eng::Json& record) {
    shop.reset();  // one game at a time
    shop = std::make_unique<Shop>(record);
    s().enter();
  }
  static std::string sound(eng::Sound game::Sounds::*which) { return Shop::file(game::G().snd.*which); }
  // Channels of one sound among the plays since the last call.
  std::vector<int> channelsOf(eng::Sound game::Sounds::*which) {
    std::vector<int> out;
    for (const auto& [ch, f] : s().heard())
      if (f == sound(which)) out.push_back(ch);
    return out;
  }
  bool zoneOn(const std::string& name) { return antiquetest::zoneOn(h().engine().root, name); }
  float backArrowAlpha() { return s().obj("backArrow")->alpha; }
  eng::Json savedOnLeaving() {
    EXPECT_TRUE(h().tapName("backArrow"));
    return s().saved();
  }
  // The centre of a named object, shown or not.
  std::pair<float, float> centre(const std::string& name) {
    float x = 0, y = 0;
    gametest::GameHarness::centreOf(s().obj(name), x, y);
    return {x, y};
  }
};

}  // namespace antiquetest
