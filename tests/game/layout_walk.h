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

#include "getItemPanelGroup.h"
#include "globals.h"
#include "layout_check.h"
#include "stage_support.h"
#include "title_support.h"

namespace layout {

// What the player does at a step, on any stage's game.
using Act = std::function<void(stagetest::Play&)>;

// Taps a row where the table puts it (`n` times).
inline Act tap(const Table& t, const std::string& name) {
  return [&t, name](stagetest::Play& s) { tapAt(s.h, t, name); };
}
inline Act times(int n, const Table& t, const std::string& name) {
  return [n, &t, name](stagetest::Play& s) {
    for (int i = 0; i < n; ++i) tapAt(s.h, t, name);
  };
}
// A finger pressed where the table puts a row, and held there.
inline Act press(const Table& t, const std::string& name) {
  return [&t, name](stagetest::Play& s) {
    const auto [x, y] = middleOf(t, name);
    s.h.press(x, y);
  };
}
// The finger lifted there.
inline Act lift(const Table& t, const std::string& name) {
  return [&t, name](stagetest::Play& s) {
    const auto [x, y] = middleOf(t, name);
    s.h.release(x, y);
  };
}
inline Act wait(int ms) {
  return [ms](stagetest::Play& s) { s.h.advance(ms); };
}
// An item selected in the panel, or its page opened.
inline Act select(int slot) {
  return [slot](stagetest::Play& s) { s.select(slot); };
}
inline Act page(int slot) {
  return [slot](stagetest::Play& s) { s.openPage(slot); };
}
// Several acts, one after another.
inline Act all(std::vector<Act> acts) {
  return [acts = std::move(acts)](stagetest::Play& s) {
    for (const Act& a : acts) a(s);
  };
}
// The panel's button, where the stage's panel table puts it, and the strip slid.
inline Act panelButton(const Table& panel) { return all({tap(panel, "panelButton"), wait(600)}); }
// A tap on the close-up's picture, where the close-up puts it, once it
// listens; the close-up was there, and goes.
inline void dismissCloseUp(stagetest::Play& s) {
  s.h.advance(400);
  const eng::Obj picture = titletest::findObj(s.obj("closeUpGroup"), "closeUp");
  ASSERT_TRUE(picture && picture->visibleInTree() && picture->worldAlpha() > 0) << "no close-up is shown";
  s.h.tap(240, 140);
  ASSERT_FALSE(s.obj("closeUpGroup")) << "the close-up is still shown";
}

// The zones tapped on the way to a view, each with the view it leads to.
using Way = std::vector<std::pair<std::string, std::string>>;
inline Way to(Way way, std::initializer_list<std::pair<const char*, const char*>> more) {
  for (const auto& [zone, view] : more) way.emplace_back(zone, view);
  return way;
}

// A group by its name, wherever it lies.
inline std::function<eng::Obj(gametest::GameHarness&)> named(const std::string& name) {
  return [name](gametest::GameHarness& h) { return titletest::findObj(h.engine().root, name); };
}
// The open item page, and the item panel's strip.
inline eng::Obj shownPage(gametest::GameHarness&) { return game::G().pickUpImgGroup; }
inline eng::Obj itemPanel(gametest::GameHarness&) { return game::G().itemPanelHandler->group(); }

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
  Way way;  // from the first view
  const Table* table = nullptr;
  std::vector<Step<Stage>> steps;
  // The group held to the table (the shown view's when null): an item page, the panel...
  std::function<eng::Obj(gametest::GameHarness&)> group{};
};

// The first view as the entry from the title shows it: the stage's logo
// under the black cover, which takes every touch.
template <class Stage>
void checkEntry(const eng::Json& record, const Table& firstView) {
  SCOPED_TRACE("the first view, entered from the title");
  Stage s(record);
  s.enter(false);
  s.sinceMain(2600);
  checkView(s.h, firstView, "entry");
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
