// Tests of single antique views: a fresh game per visit, walked in from the
// title, with the sounds, zones and save file there to read.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "antique_support.h"

namespace antiquetest {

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
  std::vector<int> channelsOf(eng::Sound game::Sounds::*which) { return s().channelsOf(which); }
  bool zoneOn(const std::string& name) { return s().zoneOn(name); }
  float backArrowAlpha() { return s().get("backArrow")->alpha; }
  eng::Json savedOnLeaving() { return s().savedOnLeaving(); }
  std::pair<float, float> centre(const std::string& name) { return s().centre(name); }
};

}  // namespace antiquetest
