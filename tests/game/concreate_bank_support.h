// The bank and the views about it, played on a given record: the stage
// entered from the title as a player enters it (its panel, its item pages),
// then the player put in one view as if come from another.
#pragma once

#include <string>

#include "concreate_support.h"

namespace concreatetest {

// Into `target` from `from`, past the stage entry, with the record the views
// hand on (the one the panel shows).
inline void visit(Building& b, const std::string& target, const std::string& from) {
  b.enter();
  b.walk({{"rightWall", "right"}});
  if (::testing::Test::HasFatalFailure()) return;
  auto& scenes = b.h.engine().scenes;
  const eng::Record rec = scenes.current()->params.data;
  ASSERT_TRUE(rec);
  scenes.gotoScene(b.view(from), {.data = rec});
  ASSERT_EQ(b.h.currentName(), b.view(from));
  scenes.gotoScene(b.view(target), {.data = rec});
  ASSERT_EQ(b.h.currentName(), b.view(target));
  b.heard();
}

// The record as the views save it after an entry from the title.
inline eng::Json entered(eng::Json r) {
  r["game_joutai"] = 1;
  r["game_start"] = 1;
  return r;
}

// Through the menu's road back to the title, the record saved on the way.
inline void menuToTitle(Building& b) {
  ASSERT_TRUE(b.h.tapName("backToOpeningButton"));
  b.h.advance(200);
  ASSERT_TRUE(b.h.tapName("menuReturn"));
  b.h.alerts().press(1);
  for (int i = 0; i < 100 && b.h.currentName() != "scene.Opening"; ++i) b.h.engine().tick();
  ASSERT_EQ(b.h.currentName(), "scene.Opening");
}

// The channels of one sound among the plays since the last call.
inline std::vector<int> channelsOf(Building& b, const eng::Sound& s) {
  std::vector<int> out;
  for (const auto& [ch, f] : b.heard())
    if (f == s.path) out.push_back(ch);
  return out;
}

}  // namespace concreatetest
