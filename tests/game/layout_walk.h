// A stage's layout tables walked as a player walks the stage: each visit a
// new game on a record, entered through the title's door, walked zone by
// zone to its view, and held to the view's table after each thing the player
// does there.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "layout_check.h"
#include "stage_support.h"

namespace layout {

template <class Stage>
struct Step {
  std::function<void(Stage&)> act;  // what the player does first (nothing: null)
  std::string state;                // the table's state it leads to
  // Another table for this step, on its own group (a close-up over the view).
  const Table* table = nullptr;
  std::function<eng::Obj(gametest::GameHarness&)> group{};
};

template <class Stage>
struct Visit {
  std::string view;  // for the failure's trace
  eng::Json record;
  std::vector<std::pair<std::string, std::string>> way;  // zone tapped, the view it leads to
  const Table* table = nullptr;
  std::vector<Step<Stage>> steps;
  // The group held to the table (the shown view's when null): an item page, the panel...
  std::function<eng::Obj(gametest::GameHarness&)> group{};
};

// Taps a row where the table puts it.
template <class Stage>
std::function<void(Stage&)> tapOn(const Table& t, const std::string& name) {
  return [&t, name](Stage& s) { tapAt(s.h, t, name); };
}

// A finger pressed where the table puts a row, and held there.
template <class Stage>
std::function<void(Stage&)> pressOn(const Table& t, const std::string& name) {
  return [&t, name](Stage& s) {
    const auto [x, y] = middleOf(t, name);
    s.h.press(x, y);
  };
}
// The finger lifted there.
template <class Stage>
std::function<void(Stage&)> liftOn(const Table& t, const std::string& name) {
  return [&t, name](Stage& s) {
    const auto [x, y] = middleOf(t, name);
    s.h.release(x, y);
  };
}

// A group by its name, wherever it lies.
inline std::function<eng::Obj(gametest::GameHarness&)> named(const std::string& name) {
  return [name](gametest::GameHarness& h) {
    eng::Obj found;
    std::function<void(const eng::Obj&)> look = [&](const eng::Obj& o) {
      if (o->removed()) return;
      if (o->name == name) found = o;
      for (const auto& c : o->children()) look(c);
    };
    look(h.engine().root);
    return found;
  };
}

// `settleMs` after the first view's build the stage entry is over (the logo gone).
template <class Stage>
void walk(const std::vector<Visit<Stage>>& visits, double settleMs) {
  for (const Visit<Stage>& v : visits) {
    SCOPED_TRACE(v.view);
    Stage s(v.record);
    s.enter(false);
    s.sinceMain(settleMs);
    for (const auto& [zone, to] : v.way) {
      ASSERT_TRUE(s.h.tapName(zone)) << zone;
      ASSERT_EQ(s.h.currentName(), s.view(to)) << zone;
    }
    for (const Step<Stage>& st : v.steps) {
      if (st.act) st.act(s);
      const Table& t = st.table ? *st.table : *v.table;
      const auto& group = st.group ? st.group : v.group;
      if (group) {
        check(s.h, group(s.h), t, st.state);
      } else {
        checkView(s.h, t, st.state);
      }
    }
  }
}

}  // namespace layout
