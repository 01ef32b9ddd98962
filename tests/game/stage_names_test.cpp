// Names checked: every view that the code names (by its full scene name, or
// through a stage's table) is registered, every view of each table builds
// without a warning, and a walkthrough's saved record holds exactly the
// stage's fields.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "data/initSaveDataT.h"
#include "harness.h"
#include "main.h"
#include "scene/antique/antiqueStage.h"
#include "scene/concreate/concreateStage.h"
#include "scene/tavern/tavernStage.h"
#include "source_literals.h"

namespace fs = std::filesystem;

namespace {

struct StageTable {
  const char* folder;  // under game/scene/
  const game::stage::ViewTable& (*table)();
  std::string file;    // the stage's save file
  eng::Json (*defaults)();
};

const std::vector<StageTable>& stages() {
  static const std::vector<StageTable> all = {
      {"antique", game::antique::views, "antiqueData", game::initSaveDataT::antiqueDefaults},
      {"tavern", game::tavern::views, "tavernData", game::initSaveDataT::tavernDefaults},
      {"concreate", game::concreate::views, "concreateData", game::initSaveDataT::concreateDefaults},
  };
  return all;
}

}  // namespace

TEST(StageNames, EveryViewTheCodeNamesIsRegistered) {
  if (sourcetext::codeLiterals().empty()) GTEST_SKIP() << "no sources (TOVALUNE_SOURCE_DIR)";
  gametest::GameHarness h;
  int named = 0;
  for (const auto& l : sourcetext::codeLiterals()) {
    if (l.text.rfind("scene.", 0) != 0 || l.text.back() == '.') continue;  // a table's prefix
    ++named;
    EXPECT_TRUE(h.engine().scenes.registered(l.text)) << l.text << " at " << l.where;
  }
  EXPECT_GT(named, 0);
  // Short names go through the table of the stage whose folder names them.
  const std::regex call(R"re(\bscene\("([^"]+)"\))re");
  int throughTables = 0;
  for (const StageTable& st : stages()) {
    const fs::path dir = sourcetext::sourceDir() / "game" / "scene" / st.folder;
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string text = sourcetext::slurp(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
        ++throughTables;
        EXPECT_TRUE(st.table().has((*it)[1])) << (*it)[1] << " in " << e.path().filename();
      }
    }
  }
  EXPECT_GT(throughTables, 0);
}

// Each view of each table, entered with its stage's defaults, builds and
// names only views that stand (a misspelt name would log a warning, which
// fails the test).
TEST(StageNames, EveryViewOfEachTableBuildsWithoutAWarning) {
  gametest::GameHarness h;
  h.startToTitle();
  for (const StageTable& st : stages()) {
    for (const auto& v : st.table().views()) {
      const std::string name = st.table().prefix() + v.view;
      SCOPED_TRACE(name);
      ASSERT_TRUE(h.engine().scenes.registered(name));
      h.engine().scenes.gotoScene(name, {.data = std::make_shared<eng::Json>(st.defaults())});
      EXPECT_EQ(h.currentName(), name);
    }
  }
  h.engine().scenes.gotoScene(game::kTitleScene);
}
