// A two-view stage and its item viewer, registered only in the tests, built
// from the shared stage helpers the way the real stages are.
#pragma once

#include "engine/engine.h"
#include "stage/stage.h"

namespace gametest {

inline constexpr const char* kTestFile = "testData";
inline constexpr const char* kTestMain = "test.main";
inline constexpr const char* kTestLock = "test.lock";
inline constexpr const char* kTestPull = "test.pull";
inline constexpr const char* kTestReels = "test.reels";

// Slots: 1 the drawer key, 2 another key, 3 a pen (drag overlay).
// test.main: a key to pick up, a locked drawer, a chest (a lock that opens on
// release), a note, a join that a timer finishes, the way to the pull, the
// exit door. test.pull: a handle whose pull freezes the view under a cover
// and goes on to test.reels with the freeze carried; test.reels thaws it.
eng::Json testDefaults();
const game::stage::Stage& testStage();
// The test stage takes another stage's values (logo, panel, clear, pages...),
// keeping its own file, viewer and clear flag.
void useStageValues(const game::stage::Stage& from);
// Registers the two views and the viewer with the current engine; the test
// stage has the antique shop's values again.
void registerTestStage();

}  // namespace gametest
