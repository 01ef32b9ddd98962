/*
 * Runs text scripts through a Driver against a small scene and compares what they print, the state
 * they leave and the error they stop with. A script line acts on the engine as a player would, by
 * touch, key, alert answer or elapsed time, while dump and sounds write to the stream given to the
 * Driver. Scene, clock and open alerts carry over from one run() to the next within a test, but
 * line numbers start again at 1. Several tests depend on that carry-over, so the order of their
 * calls matters.
 */
#include "engine/driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/recording.h"

using namespace eng;

namespace {

// A small room: a wall, a door zone that asks before it opens, a bell that
// rings, a label, a hidden drawer zone and a notice board in a web view.
struct Room : View {
  Obj door, label;
  Web board;
  int opened = 0;
  void create(const SceneParams&) override {
    auto wall = newImage("img/wall.png", 480, 320, group);
    wall->name = "wall";
    wall->setLeftTop(0, 0);
    door = newButton({.image = "img/sikaku.png", .left = 200, .top = 100, .width = 80, .height = 120, .name = "door",
                      .handler = [this](const TouchEvent& t) {
                        if (t.phase == Phase::Ended) {
                          // Shown on the lift, not the press, so one tap opens one alert. Buttons
                          // count from 1: b == 1 is はい, and the optional leaves room for an alert
                          // closed without a choice.
                          E().alerts().show({"扉", "開けますか？\n鍵は無い", {"はい", "いいえ"},
                                             [this](std::optional<int> b) {
                                               if (b == 1) ++opened;
                                             }});
                        }
                        return true;
                      }},
                     group);
    auto bell = newButton({.image = "img/bell.png", .pressed = "img/bell_over.png", .left = 10, .top = 10,
                           .width = 40, .height = 40, .name = "bell",
                           .handler = [](const TouchEvent& t) {
                             if (t.phase == Phase::Began)
                               E().audio().play(E().audio().load("sound/bell.mp3"), 3, 1, 200);
                             return true;
                           }},
                          group);
    bell->alpha = 0.5f;
    label = newText("ここは\n部屋", 100, 40, 14, group);
    label->name = "label";
    label->setLeftTop(300, 20);
    auto drawer = newButton({.image = "img/sikaku.png", .left = 0, .top = 250, .width = 50, .height = 50,
                             .name = "drawer"},
                            group);
    // Hidden, so the drawer is left out of dumps and "tap drawer" fails although an object of that
    // name exists.
    drawer->visible = false;
    board = E().web().create(300, 230, 180, 90);
    board->name = "board";
    board->onRequest = [](const std::string& url) { return url.rfind("http", 0) == 0; };
    board->request("http://example.com/bbs");
  }
};

struct DriverTest : testing::Test {
  // Declaration order matters: the Driver is built from e and out, so both must come before it.
  // room points into a view that the scenes own, so don't use it after going to another scene.
  Engine e;
  std::ostringstream out;
  Driver d{e, out};
  Room* room = nullptr;
  void SetUp() override {
    e.scenes.registerView("room", [] { return std::make_unique<Room>(); });
    e.scenes.gotoScene("room");
    room = static_cast<Room*>(e.scenes.current());
  }
  // Returns false and fills error when a line fails; what the lines before it did stays done.
  bool run(const std::string& script, std::string& error) {
    std::istringstream in(script);
    return d.run(in, error);
  }
};

}  // namespace

TEST_F(DriverTest, ScriptPlaysAndDumps) {
  std::string error;
  ASSERT_TRUE(run(R"(# open the door and say yes
tap door
alert 1
wait 100

press bell   # rings on the press
sounds
sounds
dump
release bell
page board market://details?id=x
page board http://example.com/bbs/2
key back down
dump
)",
                  error))
      << error;
  EXPECT_EQ(room->opened, 1);
  // Between the dumps, the bell loses its "pressed" mark and the board's address changes. The bell
  // keeps its normal picture path even while held, and the label's line break is written as \n so
  // that each object stays on one line.
  EXPECT_EQ(out.str(),
            "sound ch=3 file=sound/bell.mp3 repeats=1 fade=200 at=100\n"
            "sound none\n"
            "group sceneLayer rect=0,0,480,320 alpha=1 touch=no\n"
            "  group - rect=0,0,480,320 alpha=1 touch=no\n"
            "    image wall path=img/wall.png rect=0,0,480,320 alpha=1 touch=no\n"
            "    button door path=img/sikaku.png rect=200,100,80,120 alpha=1 touch=yes\n"
            "    button bell path=img/bell.png rect=10,10,40,40 alpha=0.5 touch=yes pressed\n"
            "    text label text=\"ここは\\n部屋\" rect=300,20,100,40 alpha=1 touch=no\n"
            "web board rect=300,230,180,90 url=http://example.com/bbs\n"
            "group sceneLayer rect=0,0,480,320 alpha=1 touch=no\n"
            "  group - rect=0,0,480,320 alpha=1 touch=no\n"
            "    image wall path=img/wall.png rect=0,0,480,320 alpha=1 touch=no\n"
            "    button door path=img/sikaku.png rect=200,100,80,120 alpha=1 touch=yes\n"
            "    button bell path=img/bell.png rect=10,10,40,40 alpha=0.5 touch=yes\n"
            "    text label text=\"ここは\\n部屋\" rect=300,20,100,40 alpha=1 touch=no\n"
            "web board rect=300,230,180,90 url=http://example.com/bbs/2\n");
}

TEST_F(DriverTest, DumpShowsOpenAlertsAndScreenBoxes) {
  // The dump gives the box on screen after the turn: 80 x 120 becomes 120 x 80, so its corner is
  // (240 - 60, 160 - 40) = (180, 120). The label's 0.04 shift is too small to show in the printed
  // numbers.
  room->door->rotation = 90;  // about its centre (240, 160)
  room->label->x += 0.04f;
  std::string error;
  ASSERT_TRUE(run("tap 240 160\n", error)) << error;
  std::ostringstream dumped;
  d.dump(dumped);
  const std::string s = dumped.str();
  // The closing space keeps a height such as 800 from matching.
  EXPECT_NE(s.find("button door path=img/sikaku.png rect=180,120,120,80 "), std::string::npos) << s;
  EXPECT_NE(s.find("rect=300,20,100,40"), std::string::npos) << s;
  EXPECT_NE(s.find("alert title=\"扉\" message=\"開けますか？\\n鍵は無い\" buttons=\"はい\",\"いいえ\"\n"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("drawer"), std::string::npos);  // hidden
  // While the alert is open, the scene hears nothing.
  ASSERT_TRUE(run("tap door\nalert dismiss\n", error)) << error;
  EXPECT_EQ(room->opened, 0);
  EXPECT_FALSE(e.alerts().isOpen());
}

// A shown web view keeps the touches that begin inside it, as in the window:
// the door under a moved board no longer hears the tap.
TEST_F(DriverTest, TouchesInsideAShownWebViewStayThere) {
  std::string error;
  // The board now covers x 190 to 370 and y 90 to 180, which takes in the door's centre at (240,
  // 160).
  room->board->moveTo(190, 90);
  ASSERT_TRUE(run("tap door\n", error)) << error;
  EXPECT_FALSE(e.alerts().isOpen());
  room->board->moveTo(room->board->left, -320);  // hidden as the game hides its adverts
  ASSERT_TRUE(run("tap door\n", error)) << error;
  EXPECT_TRUE(e.alerts().isOpen());
}

TEST_F(DriverTest, BadLinesStopWithTheirNumber) {
  struct Case {
    std::string script, error;
  };
  const Case cases[] = {
      {"wait 10\n\njump 1 2\nwait 10\n", "line 3: unknown command \"jump\""},
      {"tap window\n", "line 1: tap: no touchable object named \"window\""},
      {"# hidden zones take no touch\ntap drawer\n", "line 2: tap: no touchable object named \"drawer\""},
      {"tap 1\n", "line 1: tap: no touchable object named \"1\""},
      {"tap 1 2 3\n", "line 1: usage: tap X Y | tap NAME"},
      {"move 1 y\n", "line 1: move: X and Y must be numbers, got \"1 y\""},
      {"wait -5\n", "line 1: usage: wait MS (a whole number of milliseconds, 0 or more)"},
      {"wait 1.5\n", "line 1: usage: wait MS (a whole number of milliseconds, 0 or more)"},
      {"key back sideways\n", "line 1: usage: key NAME down|up"},
      {"alert 1\n", "line 1: alert: no alert is open"},
      {"tap door\nalert 3\n", "line 2: alert: the open alert has no button 3 (it has 2)"},
      {"page ads http://x\n", "line 1: page: no web view named \"ads\""},
      {"shot out.png\n", "line 1: shot: screenshots are not available in this run"},
      {"dump now\n", "line 1: usage: dump"},
      {"quit now\n", "line 1: usage: quit"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(run(c.script, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
    // The "alert 3" case leaves its alert open, so it is closed here to give the next case a clear
    // scene. The cast holds because an Engine built without services uses recording alerts.
    if (e.alerts().isOpen()) static_cast<RecordingAlerts&>(e.alerts()).dismiss();
  }
  // Nothing after the bad line runs.
  std::string error;
  // Read after the loop, since the waits in some cases have already moved the clock.
  const double before = e.clock.nowMs();
  EXPECT_FALSE(run("bogus\nwait 1000\n", error));
  EXPECT_EQ(e.clock.nowMs(), before);
}

// What a script holds comes back in its errors on one short line: control
// bytes shown as \xNN, a long word cut.
TEST_F(DriverTest, ErrorsShowScriptBytesSafely) {
  struct Case {
    std::string script, error;
  };
  const std::string longWord(100 * 1000, 'w');
  // Cut text keeps at most 64 bytes of the word and then gives its full length: "1 " plus 62
  // letters makes 64, out of 100002. The literal "\x07" "bell" is split because a hex escape would
  // otherwise swallow the b and e as digits.
  const Case cases[] = {
      {"tap \x1b[2Jdoor\n", "line 1: tap: no touchable object named \"\\x1b[2Jdoor\""},
      {"\x07" "bell\x7f\n", "line 1: unknown command \"\\x07bell\\x7f\""},
      {"page \x1b]0;x\x07 http://x\n", "line 1: page: no web view named \"\\x1b]0;x\\x07\""},
      {"tap " + longWord + "\n",
       "line 1: tap: no touchable object named \"" + std::string(64, 'w') + "... (100000 bytes)\""},
      {"tap 1 " + longWord + "\n",
       "line 1: tap: X and Y must be numbers, got \"1 " + std::string(62, 'w') + "... (100002 bytes)\""},
      // A cut never splits a character: 21 three-byte characters keep 63 bytes.
      {std::string("tap ") + [] { std::string s; for (int i = 0; i < 30; ++i) s += "扉"; return s; }() + "\n",
       std::string("line 1: tap: no touchable object named \"") +
           [] { std::string s; for (int i = 0; i < 21; ++i) s += "扉"; return s; }() + "... (90 bytes)\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(run(c.script, error));
    EXPECT_EQ(error, c.error);
  }
  // Error text from the hook gets the same escaping as script text.
  d.shot = [](const std::string&, std::string& error) {
    error = "cannot write \x1b[31mred.png";
    return false;
  };
  std::string error;
  EXPECT_FALSE(run("shot x\n", error));
  EXPECT_EQ(error, "line 1: shot: cannot write \\x1b[31mred.png");
}

// A script saved with a byte-order mark runs from its first line; a mark
// anywhere else is no command.
TEST_F(DriverTest, ByteOrderMarkAtTheStart) {
  std::string error;
  EXPECT_TRUE(run("\xEF\xBB\xBFwait 100\nwait 200\n", error)) << error;
  // 300 needs both waits, so the marked first line really ran.
  EXPECT_EQ(e.clock.nowMs(), 300);
  EXPECT_TRUE(run("\xEF\xBB\xBF\n# a mark alone\n", error)) << error;
  EXPECT_FALSE(run("wait 1\n\xEF\xBB\xBFwait 1\n", error));
  EXPECT_EQ(error, "line 2: unknown command \"\xEF\xBB\xBFwait\"");
}

TEST_F(DriverTest, QuitEndsTheScriptThere) {
  struct QuitView : View {
    int* quits;
    explicit QuitView(int* q) : quits(q) {}
    void quit() override { ++*quits; }
  };
  int quits = 0;
  e.scenes.registerView("quitting", [&quits] { return std::make_unique<QuitView>(&quits); });
  e.scenes.gotoScene("quitting");
  std::string error;
  const double before = e.clock.nowMs();
  // quit ends the run with success, so the unknown command after it is never reported.
  ASSERT_TRUE(run("wait 100\n# leaves from here\nquit\nwait 1000\nbogus\n", error)) << error;
  EXPECT_TRUE(d.quitted());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(e.clock.nowMs(), before + 100);  // nothing after it ran, not even the bad line
}

TEST_F(DriverTest, ShotHookAndForeignServices) {
  std::string got;
  d.shot = [&](const std::string& file, std::string& error) {
    got = file;
    if (file == "full.png") {
      error = "disk full";
      return false;
    }
    return true;
  };
  std::string error;
  EXPECT_TRUE(run("shot a.png\r\n", error)) << error;  // a CRLF script reads the same
  EXPECT_EQ(got, "a.png");
  EXPECT_FALSE(run("shot full.png\n", error));
  EXPECT_EQ(error, "line 1: shot: disk full");

  // Alerts that a script cannot answer.
  struct NativeAlerts : Alerts {
    void show(AlertRequest) override {}
    // Claims an open alert, so that the command gets past the "no alert is open" error and fails
    // on the kind of alerts instead.
    bool isOpen() const override { return true; }
  };
  Services svc;
  svc.alerts = std::make_unique<NativeAlerts>();
  Engine other(std::move(svc));
  Driver od(other, out);
  EXPECT_FALSE(od.runLine("alert 1", 7, error));
  EXPECT_EQ(error, "line 7: alert: the engine's alerts cannot be answered from a script");
}
