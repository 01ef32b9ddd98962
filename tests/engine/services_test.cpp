/*
 * Tests the engine's services around the game itself: sound, alerts, web views, links, save files,
 * device settings and the log. The sound, alert and web view tests build an Engine and cast its
 * service to the recording class behind it, then read back what that class kept. The save file
 * tests work on real files in a temporary folder, and the opener tests run a real shell script in
 * place of the desktop's opener. Warnings are counted through a log capture; the newest capture
 * gets the lines, so where one is declared decides which calls it counts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recording.h"
#include "support/stderr_of.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A folder of its own for one test, removed with all it holds when the object goes. Objects that
// use the folder should be declared after it, so that they are destroyed first.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "svc-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, which is why the template is a modifiable
    // string and not a literal.
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The error_code overloads keep the destructor from throwing when something cannot be removed.
    std::error_code ec;
    // Gives the top folder its permissions back so that it can be emptied. Folders inside are not
    // touched: a test that locks one has to unlock it itself.
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};

// The names of a folder's direct entries, links under their own names. They are sorted because a
// directory iterator promises no order, and the tests compare whole lists.
std::vector<std::string> names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Reads the bytes without going through DiskFiles, so a test can check the disk itself. It follows
// links, and a file that cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Counts the warnings logged while it lives.
struct Warnings {
  // Listens from its construction on, so an instance has to be declared before the call whose
  // warnings it counts.
  eng::LogCapture log;
  // Errors count as well as warnings; debug lines are kept apart and do not.
  int count() const { return static_cast<int>(log.problems().size()); }
};


}  // namespace

// Channels run from 1 to 32. The refused values include both neighbours of that range, 0 and 33,
// and the two plays at the end take its first and last channel.
TEST(Audio, RefusedChannelsPlayNothing) {
  Engine e;
  // The cast is unchecked: it holds because an Engine built without further setup carries the
  // recording services. The casts in the other tests rest on the same thing.
  auto& audio = static_cast<RecordingAudio&>(e.audio());
  Sound s = audio.load("sound/click.mp3");
  for (int ch : {0, -1, 33, 1000}) {
    // A new capture for each channel, so the count starts again from 0.
    Warnings err;
    audio.play(s, ch);
    EXPECT_EQ(err.count(), 1) << "channel " << ch;
  }
  EXPECT_TRUE(audio.plays.empty());
  EXPECT_TRUE(audio.playing.empty());
  audio.play(s, 1);
  audio.play(s, 32);
  EXPECT_EQ(audio.plays.size(), 2u);
}

TEST(Audio, BusyChannelStopsTheOldSoundFirst) {
  Engine e;
  auto& audio = static_cast<RecordingAudio&>(e.audio());
  Sound door = audio.load("sound/door.mp3"), bell = audio.load("sound/bell.mp3");
  audio.play(door, 11, 2, 300);
  // The second sound arrives 100 ms into a fade-in of 300 ms; a sound still fading in holds its
  // channel like any other.
  e.advance(100);
  audio.play(bell, 11);
  ASSERT_EQ(audio.plays.size(), 2u);
  EXPECT_EQ(audio.plays[0].replaced, "");
  EXPECT_EQ(audio.plays[1].replaced, "sound/door.mp3");
  EXPECT_EQ(audio.plays[0].repeats, 2);
  EXPECT_EQ(audio.plays[0].fadeInMs, 300);
  EXPECT_EQ(audio.playing.at(11), "sound/bell.mp3");
  // An explicit stop empties the channel, so the play after it has nothing to replace.
  audio.stop(11);
  audio.play(door, 11);
  EXPECT_EQ(audio.plays[2].replaced, "");
  // One entry, from the explicit stop. The door sound cut off by the bell shows up as `replaced`
  // on the bell's play and not here.
  EXPECT_EQ(audio.stops, std::vector<int>{11});
}

TEST(Audio, MissingFileGivesSilentHandleAndOneWarning) {
  Engine e;
  auto& audio = static_cast<RecordingAudio&>(e.audio());
  // Stands in for the look at the disk, and has to be set before load, which is where the warning
  // is given.
  audio.exists = [](const std::string& p) { return p != "sound/gone.mp3"; };
  Warnings err;
  Sound gone = audio.load("sound/gone.mp3");
  EXPECT_EQ(err.count(), 1);
  EXPECT_TRUE(gone.silent());
  EXPECT_FALSE(audio.load("sound/here.mp3").silent());
  audio.play(gone, 3);  // harmless
}

TEST(Audio, SoundsOutliveViews) {
  Engine e;
  auto& audio = static_cast<RecordingAudio&>(e.audio());
  struct Noisy : View {
    // Starts the sound while the view is being built, so it would be the view's to stop if sounds
    // belonged to views.
    void create(const SceneParams&) override { E().audio().play(E().audio().load("sound/title.mp3"), 10); }
  };
  e.scenes.registerView("a", [] { return std::make_unique<Noisy>(); });
  e.scenes.registerView("b", [] { return std::make_unique<View>(); });
  e.scenes.gotoScene("a");
  e.scenes.gotoScene("b");
  // With no fade the change is complete when gotoScene returns, view "a" included. Channel 10
  // still plays and no stop was sent.
  EXPECT_EQ(audio.playing.count(10), 1u);
  EXPECT_TRUE(audio.stops.empty());
}

TEST(Alerts, ButtonsDismissAndTouchesBlocked) {
  Engine e;
  auto& alerts = static_cast<RecordingAlerts&>(e.alerts());
  int taps = 0;
  // The button covers 0 to 100 both ways, so a tap at 50,50 lands on it. Counting Ended alone
  // makes one tap count once.
  auto zone = newButton({.image = "img/sikaku.png", .left = 0, .top = 0, .width = 100, .height = 100,
                         .handler = [&](const TouchEvent& t) {
                           if (t.phase == Phase::Ended) ++taps;
                           return true;
                         }});
  std::vector<std::optional<int>> answers;
  // Buttons are numbered from 1: with two of them, press(2) is the last that works, and it hands 2
  // to the callback.
  alerts.show({"確認", "一行目\n二行目", {"はい", "いいえ"}, [&](std::optional<int> b) { answers.push_back(b); }});
  e.tap(50, 50);
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(alerts.press(3));  // no such button: stays open
  EXPECT_TRUE(alerts.isOpen());
  EXPECT_TRUE(alerts.press(2));
  EXPECT_FALSE(alerts.isOpen());
  e.tap(50, 50);
  EXPECT_EQ(taps, 1);

  alerts.show({"t", "m", {"a", "b"}, [&](std::optional<int> b) { answers.push_back(b); }});
  // Closing without a button calls the callback with nullopt. The second dismiss and the press
  // after it find no alert and return false without calling it, so there are two answers and not
  // four.
  EXPECT_TRUE(alerts.dismiss());
  EXPECT_FALSE(alerts.dismiss());
  EXPECT_FALSE(alerts.press(1));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], 2);
  EXPECT_EQ(answers[1], std::nullopt);
  EXPECT_EQ(alerts.shown.size(), 2u);
  EXPECT_EQ(alerts.shown[0].message, "一行目\n二行目");
}

TEST(Alerts, NextAlertFromInsideTheCallback) {
  Engine e;
  auto& alerts = static_cast<RecordingAlerts&>(e.alerts());
  std::optional<int> second;
  // The alert has to count as closed before its callback runs. Otherwise the one shown from inside
  // would meet an alert still open, or be closed along with the first when the callback returns.
  alerts.show({"first", "", {"OK", "Cancel"}, [&](std::optional<int>) {
                 EXPECT_FALSE(E().alerts().isOpen());
                 E().alerts().show({"second", "", {"OK", "Cancel"}, [&](std::optional<int> b) { second = b; }});
               }});
  // By the time press returns, the open alert is the second one, so the next press(1) answers
  // that.
  ASSERT_TRUE(alerts.press(1));
  ASSERT_TRUE(alerts.isOpen());
  EXPECT_EQ(alerts.current()->title, "second");
  ASSERT_TRUE(alerts.press(1));
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(alerts.isOpen());
}

TEST(WebViews, ListenerDecidesAndMayRemoveItsOwnView) {
  Engine e;
  auto& web = static_cast<RecordingWebViews&>(e.web());
  Web ad = web.create(70, 270, 480, 50);
  ad->name = "banner";
  std::vector<std::string> outside;
  // True lets the page load, false keeps it from loading. The listener finds its view by name
  // instead of holding the handle: a shared handle kept in the view's own listener would keep the
  // view alive, and `weak` would never expire.
  ad->onRequest = [&](const std::string& url) {
    if (url.find("market:") == std::string::npos) return true;
    outside.push_back(url);
    E().web().remove(web.byName("banner"));  // rebuilt elsewhere
    return false;
  };
  // Holds no "market:", so the listener lets it through and the url changes.
  ad->request("html/android/nendAd.html");
  EXPECT_EQ(ad->url, "html/android/nendAd.html");
  ad->moveTo(70, -320);
  EXPECT_FLOAT_EQ(ad->top, -320);

  std::weak_ptr<WebView> weak = ad;
  ad.reset();  // only the web views hold it now
  // The view is removed while its own listener runs, so sendRequest must keep it alive until the
  // listener returns and let go of it afterwards. The result says that a view of that name was
  // found, not that a page loaded: it is true here although the listener refused, and false below
  // once the banner is gone.
  EXPECT_TRUE(web.sendRequest("banner", "market://details?id=x"));
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(outside, std::vector<std::string>{"market://details?id=x"});
  EXPECT_TRUE(web.all().empty());
  EXPECT_FALSE(web.sendRequest("banner", "http://a"));
}

TEST(WebViews, OnlyPackagedPagesAndWebAddressesLoad) {
  struct Case {
    const char* address;
    PageKind kind;
  };
  // A packaged page is a file path under html/, and a query or fragment may follow. A step up with
  // "..", a backslash, a line break or a closing slash refuses it. A remote address needs http or
  // https in either case, then "//" and a host; a space in it refuses it.
  const Case cases[] = {
      {"html/iMobileAdIcon.html", PageKind::Packaged},
      {"html/android/nendAd.html?from=1#top", PageKind::Packaged},
      {"https://brellowcraft.example/bbs/a.html", PageKind::Remote},
      {"HTTP://example.com", PageKind::Remote},
      {"http://", PageKind::Refused},
      {"https:example.com", PageKind::Refused},
      {"http://a b", PageKind::Refused},
      {"file:///etc/passwd", PageKind::Refused},
      {"javascript:alert(1)", PageKind::Refused},
      {"data:text/html,x", PageKind::Refused},
      {"intent://x#Intent;end", PageKind::Refused},
      {"market://details?id=x", PageKind::Refused},
      {"about:blank", PageKind::Refused},
      {"/etc/passwd", PageKind::Refused},
      {"html/../../../etc/passwd", PageKind::Refused},
      {"html/android/../../img/x.png", PageKind::Refused},
      {"html\\..\\x", PageKind::Refused},
      {"html/", PageKind::Refused},
      {"html/dir/", PageKind::Refused},
      {"img/opening.jpg", PageKind::Refused},
      {"htmlx/a.html", PageKind::Refused},
      {"html/a\n.html", PageKind::Refused},
      {"", PageKind::Refused},
  };
  for (const auto& c : cases) EXPECT_EQ(pageKind(c.address), c.kind) << c.address;
  // The query and fragment are cut off, which leaves the name of a file that can be looked up.
  EXPECT_EQ(packagedFile("html/a.html?x=1#y"), "html/a.html");

  Engine e;
  Web v = e.web().create(0, 0, 10, 10);
  v->request("html/iMobileAdIcon.html");
  v->request("file:///etc/passwd");  // the listener (none here) would load anything
  EXPECT_EQ(v->url, "html/iMobileAdIcon.html");
  // Refused requests are recorded too: two were made, one loaded, and the url still names the
  // first.
  EXPECT_EQ(v->requests.size(), 2u);
}

TEST(WebViews, PlaceOrderAndRequests) {
  Engine e;
  auto& web = static_cast<RecordingWebViews&>(e.web());
  Web a = web.create(0, 0, 10, 10), b = web.create(5, 5, 20, 20);
  web.toFront(a);
  // The list runs from back to front: a was created first and stood first, and toFront moves it to
  // the end.
  EXPECT_EQ(web.all(), (std::vector<Web>{b, a}));
  a->request("html/iMobileAdIcon.html");
  a->request("http://example.com/x");
  EXPECT_EQ(a->url, "http://example.com/x");
  EXPECT_EQ(a->requests.size(), 2u);
  // The test's own handle keeps the object alive after removal, so a late request still reaches it
  // and has to be ignored there.
  web.remove(a);
  a->request("http://late");  // removed views load nothing
  EXPECT_EQ(a->url, "http://example.com/x");
}

TEST(Links, OnlyFourSchemes) {
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"http://example.com", true},   {"https://example.com/a?b=c", true},
      {"market://details?id=x", true}, {"mailto:someone@example.com", true},
      {"HTTPS://EXAMPLE.COM", true},   {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},  {"ftp://x", false},
      {"example.com", false},          {":nothing", false},
      {"", false},                     {"http://a\nb", false},
      {"-h http://x", false},
  };
  Engine e;
  auto& links = static_cast<RecordingLinks&>(e.links());
  for (const auto& c : cases) {
    Warnings err;
    EXPECT_EQ(links.open(c.url), c.opens) << c.url;
    // A refusal is said in one line, while a link that opens says nothing.
    EXPECT_EQ(err.count(), c.opens ? 0 : 1) << c.url;
  }
  EXPECT_EQ(links.opened.size(), 5u);
}

// An address the system's opener could not take whole is a failure, said in
// one short line, never a success.
TEST(Links, TooLongToOpen) {
  Engine e;
  auto& links = static_cast<RecordingLinks&>(e.links());
  const std::string base = "https://example.com/?q=";
  // Padded to exactly kMaxAddress: the base is 23 characters long and the filler makes up the
  // rest. This is the longest address that still opens.
  const std::string fits = base + std::string(Links::kMaxAddress - base.size(), 'a');
  EXPECT_TRUE(links.open(fits));
  // One character over the limit, then 204800 and 4194304 characters. The casts give the list a
  // single element type, which the loop needs.
  for (size_t size : {Links::kMaxAddress + 1, size_t(200 * 1024), size_t(4 * 1024 * 1024)}) {
    Warnings err;
    EXPECT_FALSE(links.open(base + std::string(size - base.size(), 'a'))) << size;
    ASSERT_EQ(err.count(), 1);
    const std::string line = err.log.problems()[0];
    // The line cannot hold the address whole: with the longest one it would run to millions of
    // characters.
    EXPECT_LT(line.size(), 200u);
    EXPECT_NE(line.find("too long"), std::string::npos) << line;
  }
  EXPECT_EQ(links.opened, std::vector<std::string>{fits});
}

// The desktop's opener, stood in for by a script: what it is handed, and
// what becomes of a link it cannot open.
class OpenerTest : public ::testing::Test {
 protected:
  // An opener named xdg-open in a folder of its own, running this shell body.
  std::string opener(const std::string& body) {
    const fs::path file = dir.path / "xdg-open";
    // The unnamed stream is closed at the end of this statement, so the script is complete before
    // it runs. Linux refuses to run a file that is still open for writing.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    // Adds the right to execute, without which the script could not be started. Another call
    // writes over the script of the call before.
    fs::permissions(file, fs::perms::owner_all);
    return file.string();
  }
  // Polls until no opener may still answer.
  void settle() {
    while (links.poll()) ::usleep(10 * 1000);
  }
  // The addresses the script wrote down, one to a line, in the order it ran. If it never ran there
  // is no such file and the list is empty.
  std::vector<std::string> handed() {
    std::ifstream in(dir.path / "handed");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  // Declared before links and so destroyed after it: the folder with the script is still there
  // while links goes.
  TempDir dir;
  SystemLinks links;
  std::vector<Links::Failure> failures;
  void SetUp() override {
    links.onFailure = [this](const Links::Failure& f) { failures.push_back(f); };
  }
};

// Store addresses reach a desktop's browser as the store's web page for the
// app; everything else the allowlist lets through reaches the opener as it
// stands, and what it refuses never reaches it.
TEST_F(OpenerTest, StoreAddressesBecomeTheirWebPageAndRefusedOnesGoNowhere) {
  // The script appends its first argument to a file beside itself, found through $0. The quotes
  // keep an address with a space in one piece, and printf with %s writes it unchanged.
  links.opener = opener("printf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/handed\"");
  struct Case {
    const char* url;
    const char* handed;  // null: refused
  };
  // The scheme may be in capitals, the id may come after another parameter, and the query is
  // carried over in its own order. An empty id, or one with a quote or a space in it, names no
  // app, so the address is handed on unchanged.
  const Case cases[] = {
      {"market://details?id=com.brellowcraft.tovalune",
       "https://play.google.com/store/apps/details?id=com.brellowcraft.tovalune"},
      {"MARKET://details?id=com.example.other_app&hl=ja",
       "https://play.google.com/store/apps/details?id=com.example.other_app&hl=ja"},
      {"market://details?hl=ja&id=com.example.x", "https://play.google.com/store/apps/details?hl=ja&id=com.example.x"},
      // Not a page of one app: as it stands, for whatever takes it.
      {"market://search?q=tovalune", "market://search?q=tovalune"},
      {"market://details?id=", "market://details?id="},
      {"market://details?id=com.x\"onload=", "market://details?id=com.x\"onload="},
      {"market://details?id=a b", "market://details?id=a b"},
      {"https://example.com/a?b=c", "https://example.com/a?b=c"},
      {"http://brellowcraft.example/bbs/antique", "http://brellowcraft.example/bbs/antique"},
      {"mailto:support@brellowcraft.example", "mailto:support@brellowcraft.example"},
      {"market://details?id=com.x\n", nullptr},
      {"intent://details?id=com.x#Intent;end", nullptr},
      {"file:///etc/passwd", nullptr},
      {"-h market://details?id=com.x", nullptr},
  };
  std::vector<std::string> want;
  for (const Case& c : cases) {
    Warnings err;
    EXPECT_EQ(links.open(c.url), c.handed != nullptr) << c.url;
    EXPECT_EQ(err.count(), c.handed ? 0 : 1) << c.url;
    // Refused addresses add nothing to the wanted list, so comparing it whole with what was handed
    // over also shows that none of them reached the script.
    if (c.handed) want.push_back(c.handed);
    settle();  // one at a time: the lines come in order
  }
  EXPECT_EQ(handed(), want);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(storeWebPage("market://details?id=com.x"), "https://play.google.com/store/apps/details?id=com.x");
}

// A link handed over that goes nowhere is a failure: one line, and the
// window is told with the address as it was handed over. An opener still at
// work after its answer time is a browser running, not a failure.
TEST_F(OpenerTest, ALinkThatCannotBeOpenedIsReportedOnce) {
  struct Case {
    const char* name;
    const char* body;  // null: no opener at all
    const char* why;   // null: no failure
    int answerMs = 5000;
  };
  // The last case shortens the answer time to 200 ms while its script sleeps for a second, so
  // waiting ends long before the exit with status 4.
  const Case cases[] = {
      {"no opener", nullptr, "cannot start"},
      {"opened", "exit 0", nullptr},
      {"nothing takes it", "echo 'xdg-open: no method available' >&2; exit 3",
       "exited with status 3 (nothing on this system opens such an address)"},
      {"killed", "kill -9 $$", "ended by signal 9"},
      {"a browser at work", "sleep 1; exit 4", nullptr, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's list outlives a case, so it has to be emptied or the count of one failure
    // below would add up.
    failures.clear();
    links.answerMs = c.answerMs;
    // A path inside a folder that does not exist, so there is nothing to start.
    links.opener = c.body ? opener(c.body) : (dir.path / "missing" / "xdg-open").string();
    Warnings err;
    const std::string said = stderrOf([&] {
      // True even for the opener that cannot be started: open says that the address was accepted,
      // and what became of it arrives through onFailure.
      EXPECT_TRUE(links.open("market://details?id=com.example.x"));
      settle();
    });
    // The script's echo to standard error must not come through, and the engine's own line goes to
    // the capture, so nothing at all is left to read.
    EXPECT_EQ(said, "") << "the opener's own talk";
    EXPECT_FALSE(links.poll());
    if (!c.why) {
      EXPECT_TRUE(failures.empty());
      EXPECT_EQ(err.count(), 0);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u);
    // The address reported is the web page the opener was given, not the market: address passed to
    // open.
    EXPECT_EQ(failures[0].address, "https://play.google.com/store/apps/details?id=com.example.x");
    EXPECT_NE(failures[0].why.find(c.why), std::string::npos) << failures[0].why;
    ASSERT_EQ(err.count(), 1);
    // rfind with position 0 matches at the very start or not at all, so this asks whether the line
    // begins with the text.
    EXPECT_EQ(err.log.problems()[0].rfind("links: cannot open \"https://play.google.com/", 0), 0u)
        << err.log.problems()[0];
  }
  ::usleep(900 * 1000);  // the browser ends, failing, after its answer time: still nothing
  // Waiting ended after about 200 ms and the sleep added 900, so the script of one second has
  // ended by now. This poll could notice its status 4 and must not report it.
  links.poll();
  EXPECT_TRUE(failures.empty());
}

TEST(DiskFilesTest, ReadWriteReplace) {
  TempDir d;
  DiskFiles f(d.path.string());
  // A file that does not exist gives nullopt, which a caller can tell from an empty one.
  EXPECT_EQ(f.read("gameSelect"), std::nullopt);
  ASSERT_TRUE(f.write("gameSelect", "{\"game\":1}"));
  ASSERT_TRUE(f.write("gameSelect", "{\"game\":2}"));
  EXPECT_EQ(f.read("gameSelect"), "{\"game\":2}");
  EXPECT_EQ(slurp(d.path / "gameSelect"), "{\"game\":2}");
  EXPECT_EQ(names(d.path), std::vector<std::string>{"gameSelect"});  // no temporary stays
}

// A change of view saves its record whether or not it changed: the same
// bytes again leave the file alone (no new file, no fsync), anything else
// replaces it in one step, and so do the same bytes in a file the write would
// not have left (a link, a file others may read).
TEST(DiskFilesTest, TheSameBytesAgainLeaveTheFileAlone) {
  TempDir d;
  DiskFiles f(d.path.string());
  // A file replaced by renaming a new one over it gets another inode number, so the number tells a
  // rewrite from a file left alone. lstat looks at a link itself, and 0 stands for no such entry.
  auto inode = [&](const char* name) {
    struct stat st {};
    return ::lstat((d.path / name).c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ASSERT_TRUE(f.write("antiqueData", "{\"a\":1}"));
  const auto first = inode("antiqueData");
  ASSERT_TRUE(f.write("antiqueData", "{\"a\":1}"));
  EXPECT_EQ(inode("antiqueData"), first) << "rewritten";
  // Another value of the same length, the old text with a space after it, a mere beginning, and
  // nothing at all: comparing lengths or a common start would not tell all of these apart.
  for (const char* other : {"{\"a\":2}", "{\"a\":1} ", "{\"a\":", ""}) {
    // Read again in each round, since the round before replaced the file. The old file still
    // exists while the new one is made, so the two cannot share a number.
    const auto before = inode("antiqueData");
    ASSERT_TRUE(f.write("antiqueData", other));
    EXPECT_NE(inode("antiqueData"), before) << "not replaced by \"" << other << "\"";
    EXPECT_EQ(f.read("antiqueData"), other);
  }

  std::ofstream(d.path / "shared", std::ios::binary) << "{}";
  // The bytes already match what is written next; the group's right to read is what makes the
  // write replace the file.
  fs::permissions(d.path / "shared", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(f.write("shared", "{}"));
  EXPECT_EQ(fs::status(d.path / "shared").permissions() & fs::perms::group_all, fs::perms::none);

  std::ofstream(d.path / "target", std::ios::binary) << "{}";
  // The target has the owner's permissions alone, so the link is the one thing that calls for a
  // replacement.
  fs::permissions(d.path / "target", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("target", d.path / "gameSelect");
  ASSERT_TRUE(f.write("gameSelect", "{}"));
  EXPECT_FALSE(fs::is_symlink(d.path / "gameSelect"));
  EXPECT_EQ(names(d.path), (std::vector<std::string>{"antiqueData", "gameSelect", "shared", "target"}));
}

// Only a regular file of at most 1 MB is read: a pipe would hang the start,
// a device never ends, a huge file eats memory.
TEST(DiskFilesTest, ReadsOnlyRegularFilesUpToTheCap) {
  TempDir d;
  DiskFiles f(d.path.string());
  ASSERT_EQ(::mkfifo((d.path / "pipe").c_str(), 0600), 0);
  fs::create_directory(d.path / "folder");
  fs::create_symlink("/dev/zero", d.path / "zero");
  fs::create_symlink("nowhere", d.path / "dangling");
  std::ofstream(d.path / "big", std::ios::binary) << std::string(Files::kMaxBytes + 1, ' ');
  std::ofstream(d.path / "full", std::ios::binary) << std::string(Files::kMaxBytes, ' ');
  std::ofstream(d.path / "plain", std::ios::binary) << "{}";
  fs::create_symlink("plain", d.path / "toPlain");
  for (const char* name : {"pipe", "folder", "zero", "dangling", "big"}) {
    EXPECT_EQ(f.read(name), std::nullopt) << name;
    // exists asks whether anything stands under the name, even a link to nowhere, so a caller can
    // tell a save that cannot be read from none at all.
    EXPECT_TRUE(f.exists(name)) << name;
  }
  // The cap itself is still read; "big" is one byte longer and is not.
  EXPECT_EQ(f.read("full")->size(), Files::kMaxBytes);
  EXPECT_EQ(f.read("plain"), "{}");
  EXPECT_EQ(f.read("toPlain"), "{}");  // a link to a save is still that save
  EXPECT_FALSE(f.exists("missing"));
  // This path leads back to the folder itself, which does exist, so the answer comes from refusing
  // the name.
  EXPECT_FALSE(f.exists("../" + d.path.filename().string()));

  MemoryFiles m;
  // Put straight into the map, without a write, to show that the files in memory keep the same cap
  // on reading.
  m.files["big"] = std::string(Files::kMaxBytes + 1, ' ');
  EXPECT_EQ(m.read("big"), std::nullopt);
  EXPECT_TRUE(m.exists("big"));
}

// Whatever stands under an old temporary's name is neither followed nor in
// the way: the write makes its own file under a fresh name.
TEST(DiskFilesTest, PlantedTemporariesChangeNothing) {
  TempDir d;
  DiskFiles f(d.path.string());
  std::ofstream(d.path / "target", std::ios::binary) << "precious";
  // Writing through this link would destroy "precious", and the folder below would block a
  // temporary with a fixed name.
  fs::create_symlink("target", d.path / "antiqueData.tmp");
  fs::create_directory(d.path / "tavernData.tmp");
  ASSERT_TRUE(f.write("antiqueData", "{\"a\":1}"));
  ASSERT_TRUE(f.write("tavernData", "{\"t\":1}"));
  EXPECT_EQ(slurp(d.path / "target"), "precious");
  EXPECT_EQ(f.read("antiqueData"), "{\"a\":1}");
  EXPECT_EQ(f.read("tavernData"), "{\"t\":1}");
  // A save that is a link is replaced, not written through.
  fs::create_symlink("target", d.path / "gameSelect");
  ASSERT_TRUE(f.write("gameSelect", "{}"));
  EXPECT_EQ(slurp(d.path / "target"), "precious");
  EXPECT_FALSE(fs::is_symlink(d.path / "gameSelect"));
  // Saves are the player's alone.
  EXPECT_EQ(fs::status(d.path / "gameSelect").permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
}

TEST(DiskFilesTest, TemporariesOfCutShortWritesAreCleared) {
  TempDir d;
  DiskFiles f(d.path.string());
  ASSERT_TRUE(f.write("antiqueData", "old"));
  // Makes write stop once its temporary is written, as if the program had died before the rename.
  f.crashBeforeRename = true;
  EXPECT_FALSE(f.write("antiqueData", "new"));
  EXPECT_EQ(names(d.path).size(), 2u);  // the file and a cut-short temporary
  std::ofstream(d.path / "tavernData.tmp") << "older build";
  // Has the form of a temporary, a save's name with .tmp. and six characters, but is a link:
  // clearing must take the link and leave what it points to.
  fs::create_symlink("/etc/passwd", d.path / "gameSelect.tmp.AbC123");
  fs::create_directory(d.path / "concreateData.tmp.zzzzzz");
  // The folder may be the player's: the temporaries of other names are theirs.
  for (const char* keep : {"antiqueData.damaged", "notes.txt", "x.tmp.12345", "x.tmp.1234567", ".tmp", "notes.tmp",
                           "holiday.tmp.abc123", "antiqueDataX.tmp.abc123", "isFirstAccess.tmp"})
    std::ofstream(d.path / keep) << "keep";
  // Takes exactly the names given, with ".tmp" or ".tmp." and six characters after them.
  // isFirstAccess.tmp stays because that name is not in the list, and antiqueDataX.tmp.abc123
  // because the name before .tmp has to match whole.
  f.clearTemporaries({"antiqueData", "tavernData", "gameSelect", "concreateData"});
  // Three of the fourteen entries went: the cut-short temporary, tavernData.tmp and the link. The
  // folder stays although its name fits, since folders are not cleared.
  EXPECT_EQ(names(d.path), (std::vector<std::string>{".tmp", "antiqueData", "antiqueData.damaged",
                                                     "antiqueDataX.tmp.abc123", "concreateData.tmp.zzzzzz",
                                                     "holiday.tmp.abc123", "isFirstAccess.tmp", "notes.tmp",
                                                     "notes.txt", "x.tmp.12345", "x.tmp.1234567"}));
  EXPECT_TRUE(fs::exists("/etc/passwd"));
  EXPECT_EQ(f.read("antiqueData"), "old");
}

TEST(DiskFilesTest, MoveAsideReplacesAnOlderCopy) {
  TempDir d;
  DiskFiles f(d.path.string());
  ASSERT_TRUE(f.write("a", "first"));
  ASSERT_TRUE(f.moveAside("a", "a.damaged"));
  EXPECT_FALSE(f.exists("a"));
  ASSERT_TRUE(f.write("a", "second"));
  // The older copy gives way, so the newest damaged file is the one kept.
  ASSERT_TRUE(f.moveAside("a", "a.damaged"));
  EXPECT_EQ(slurp(d.path / "a.damaged"), "second");
  // A folder over an older file copy, and a pipe over that folder.
  fs::create_directory(d.path / "a");
  // A plain rename cannot put a folder over a file, nor a pipe over a folder, so the older copy
  // has to be out of the way first.
  ASSERT_TRUE(f.moveAside("a", "a.damaged"));
  EXPECT_TRUE(fs::is_directory(d.path / "a.damaged"));
  ASSERT_EQ(::mkfifo((d.path / "a").c_str(), 0600), 0);
  ASSERT_TRUE(f.moveAside("a", "a.damaged"));
  // symlink_status looks at the entry itself and does not open it; opening a pipe to read would
  // wait for a writer.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(d.path / "a.damaged")));
  Warnings err;
  EXPECT_FALSE(f.moveAside("missing", "missing.damaged"));
  EXPECT_FALSE(f.moveAside("a", "../out"));
  EXPECT_EQ(err.count(), 2);
}

// A copy beside a file leaves the file where it stands: a second link to a
// file, a pipe or a link (never followed), none for a folder; never over
// anything that stands under the copy's name.
TEST(DiskFilesTest, KeepCopyLeavesTheFileAndTakesOnlyAFreeName) {
  TempDir d;
  DiskFiles f(d.path.string());
  ASSERT_TRUE(f.write("a", "bytes"));
  // Both names now lead to the same file, so nothing is read or copied, which is how a pipe can be
  // kept as well.
  ASSERT_TRUE(f.keepCopy("a", "a.damaged"));
  EXPECT_EQ(slurp(d.path / "a"), "bytes");
  EXPECT_EQ(slurp(d.path / "a.damaged"), "bytes");
  // Replacing the file leaves the copy as it was.
  ASSERT_TRUE(f.write("a", "new"));
  // This holds because write puts a new file under the name "a". Writing into the old one would
  // change the copy too.
  EXPECT_EQ(slurp(d.path / "a.damaged"), "bytes");
  // Unlike moveAside, keepCopy never gives up an older copy for a newer one.
  EXPECT_FALSE(f.keepCopy("a", "a.damaged"));
  EXPECT_EQ(slurp(d.path / "a.damaged"), "bytes");
  fs::create_symlink("/etc/passwd", d.path / "l");
  ASSERT_TRUE(f.keepCopy("l", "l.damaged"));
  // The copy is a link with the same target; the target itself is neither read nor linked.
  EXPECT_EQ(fs::read_symlink(d.path / "l.damaged"), "/etc/passwd");
  ASSERT_EQ(::mkfifo((d.path / "p").c_str(), 0600), 0);
  ASSERT_TRUE(f.keepCopy("p", "p.damaged"));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(d.path / "p.damaged")));
  fs::create_directory(d.path / "dir");
  // The system allows no second link to a folder.
  EXPECT_FALSE(f.keepCopy("dir", "dir.damaged"));
  EXPECT_FALSE(f.keepCopy("missing", "missing.damaged"));
  EXPECT_FALSE(f.keepCopy("a", "../out"));
  EXPECT_EQ(names(d.path), (std::vector<std::string>{"a", "a.damaged", "dir", "l", "l.damaged", "p", "p.damaged"}));
}

TEST(DiskFilesTest, RemoveTakesFilesLinksPipesAndEmptyFoldersOnly) {
  TempDir d;
  DiskFiles f(d.path.string());
  ASSERT_TRUE(f.write("a", "x"));
  fs::create_symlink("a", d.path / "l");
  ASSERT_EQ(::mkfifo((d.path / "p").c_str(), 0600), 0);
  fs::create_directory(d.path / "empty");
  fs::create_directory(d.path / "full");
  std::ofstream(d.path / "full" / "kept") << "kept";
  // The link goes before the file it names, so that the next line can show the file untouched.
  ASSERT_TRUE(f.remove("l"));
  EXPECT_EQ(slurp(d.path / "a"), "x");  // a link goes, not what it names
  for (const char* n : {"a", "p", "empty"}) EXPECT_TRUE(f.remove(n)) << n;
  Warnings err;
  // A folder that holds something is left with its contents, and the refusal takes one warning
  // like the two after it.
  EXPECT_FALSE(f.remove("full"));
  EXPECT_FALSE(f.remove("missing"));
  EXPECT_FALSE(f.remove("../x"));
  EXPECT_EQ(err.count(), 3);
  EXPECT_EQ(names(d.path), std::vector<std::string>{"full"});
  EXPECT_EQ(slurp(d.path / "full" / "kept"), "kept");
}

TEST(DiskFilesTest, CrashBeforeRenameKeepsOldFile) {
  TempDir d;
  DiskFiles f(d.path.string());
  ASSERT_TRUE(f.write("antiqueData", "old"));
  f.crashBeforeRename = true;
  EXPECT_FALSE(f.write("antiqueData", "new and longer"));
  EXPECT_EQ(slurp(d.path / "antiqueData"), "old");
  // The next run starts from the old file and can write again.
  DiskFiles after(d.path.string());
  // The new object does not have the crash switch set, and the temporary left by the first one is
  // not in its way because each write makes a fresh name.
  EXPECT_EQ(after.read("antiqueData"), "old");
  EXPECT_TRUE(after.write("antiqueData", "new"));
  EXPECT_EQ(after.read("antiqueData"), "new");
}

TEST(DiskFilesTest, FailedWritesSayOneLineAndKeepGoing) {
  TempDir d;
  {
    DiskFiles missing((d.path / "no" / "such").string());
    Warnings err;
    // write does not create missing folders.
    EXPECT_FALSE(missing.write("tavernData", "x"));
    EXPECT_EQ(err.count(), 1);
  }
  {
    // A folder where the file should be: the rename cannot replace it.
    fs::create_directory(d.path / "tavernData");
    DiskFiles f(d.path.string());
    Warnings err;
    EXPECT_FALSE(f.write("tavernData", "x"));
    EXPECT_EQ(err.count(), 1);
    EXPECT_TRUE(fs::is_directory(d.path / "tavernData"));
    EXPECT_EQ(names(d.path), std::vector<std::string>{"tavernData"});  // the temporary went
  }
  {
    DiskFiles f(d.path.string());
    // A name has to be a single plain entry of the folder: nothing empty, no dots that mean a
    // folder, no slash.
    for (const char* bad : {"", ".", "..", "../escape", "a/b"}) {
      Warnings err;
      EXPECT_FALSE(f.write(bad, "x")) << bad;
      EXPECT_EQ(err.count(), 1) << bad;
    }
    EXPECT_FALSE(fs::exists(d.path.parent_path() / "escape"));
  }
  if (::geteuid() != 0) {  // root writes through permissions
    fs::create_directory(d.path / "ro");
    DiskFiles f((d.path / "ro").string());
    ASSERT_TRUE(f.write("concreateData", "old"));
    // Without the right to write, the old file can still be found and read, but no temporary can
    // be made beside it.
    fs::permissions(d.path / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    Warnings err;
    // The bytes have to differ from the old ones: the same bytes would leave the file alone and
    // count as success.
    EXPECT_FALSE(f.write("concreateData", "new"));
    EXPECT_EQ(err.count(), 1);
    EXPECT_EQ(f.read("concreateData"), "old");
    // Needed before the test ends, since TempDir unlocks its top folder alone and could not empty
    // this one.
    fs::permissions(d.path / "ro", fs::perms::owner_all);
  }
}

TEST(DiskFilesTest, DefaultDirFollowsXdgDataHome) {
  TempDir d;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may not outlast the setenv that follows.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", (d.path / "share").c_str(), 1);
  const std::string dir = DiskFiles::defaultDir("tovalune");
  EXPECT_EQ(dir, (d.path / "share" / "tovalune").string());
  // defaultDir also creates the folder, with the "share" above it that did not exist either.
  EXPECT_TRUE(fs::is_directory(dir));
  // The environment belongs to the whole process, so later tests would see the change. A variable
  // that was unset is unset again, not left empty.
  if (old)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

// XDG_DATA_HOME must name an absolute folder; empty or relative, it counts
// as unset and the folder is under HOME, never "/tovalune" nor the working folder.
TEST(DiskFilesTest, DefaultDirTakesHomeForAnEmptyOrRelativeXdgDataHome) {
  TempDir d;
  // Keeps an unset variable apart from an empty one, so that both can be put back as they were.
  auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto oldXdg = keep("XDG_DATA_HOME"), oldHome = keep("HOME");
  ::setenv("HOME", d.path.c_str(), 1);
  // The shell is what expands "~", so here "~/share" is a relative path like the two before it.
  for (const char* xdg : {"", "share", "./share", "~/share"}) {
    SCOPED_TRACE(xdg);
    ::setenv("XDG_DATA_HOME", xdg, 1);
    EXPECT_EQ(DiskFiles::defaultDir("tovalune"), (d.path / ".local" / "share" / "tovalune").string());
  }
  EXPECT_TRUE(fs::is_directory(d.path / ".local" / "share" / "tovalune"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DiskFiles::defaultDir("tovalune"), (d.path / ".local" / "share" / "tovalune").string());
  ::setenv("HOME", "relative", 1);
  // With neither variable usable there is no folder to offer, and the empty string says so.
  EXPECT_EQ(DiskFiles::defaultDir("tovalune"), "");
  for (const auto& [name, v] : {std::pair{"XDG_DATA_HOME", oldXdg}, std::pair{"HOME", oldHome}}) {
    if (v)
      ::setenv(name, v->c_str(), 1);
    else
      ::unsetenv(name);
  }
}

TEST(DeviceTest, PlatformAndSwitches) {
  Engine e;
  Device& d = e.device();
  EXPECT_EQ(d.platformName, "Linux");
  d.platformName = "Android";
  // device() hands out the same object again, so the change made through d is seen here.
  EXPECT_EQ(e.device().platformName, "Android");
  d.hideStatusBar();
  // The senses are opposite: turning the idle timer off sets keepScreenOn to true.
  d.setIdleTimer(false);
  // Raises a flag and returns; the program goes on until something acts on the flag.
  d.exitApp();
  EXPECT_TRUE(d.statusBarHidden);
  EXPECT_TRUE(d.keepScreenOn);
  EXPECT_TRUE(d.exitRequested);
  // With no asset root the path comes back unchanged; with one, the two are joined by a slash.
  EXPECT_EQ(d.assetPath("img/a.png"), "img/a.png");
  d.assetRoot = "/opt/game";
  EXPECT_EQ(d.assetPath("sound/a.mp3"), "/opt/game/sound/a.mp3");
}

TEST(Log, LinesGoToTheNewestCaptureAndBackToTheOldOne) {
  eng::LogCapture outer;
  eng::warn() << "files: cannot write " << 3;
  {
    // From here to the end of the block the inner capture takes the lines, so the outer one never
    // sees the birdBox error.
    eng::LogCapture inner;
    eng::debug() << "hideRect";
    eng::error() << "birdBox: No Parameter!!";
    EXPECT_EQ(inner.problems(), (std::vector<std::string>{"birdBox: No Parameter!!"}));
    EXPECT_EQ(inner.debugLines(), (std::vector<std::string>{"hideRect"}));
  }
  eng::warn() << "audio: no channel 33";
  // takeProblems hands the lines over and empties the list, whereas problems leaves it as it is.
  EXPECT_EQ(outer.takeProblems(), (std::vector<std::string>{"files: cannot write 3", "audio: no channel 33"}));
  EXPECT_TRUE(outer.problems().empty());
}

// Without a sink: warnings and errors always reach standard error as they
// are; debug lines only when asked for, and then labelled.
TEST(Log, DebugLinesReachStandardErrorOnlyWhenAskedAndLabelled) {

  // One warning between two debug lines, run three times below so that the kinds and their order
  // can be compared.
  auto lines = [] {
    eng::debug() << "0";
    eng::warn() << "links: refused to open \"x\"";
    eng::debug() << "antiqure";
  };
  EXPECT_EQ(stderrOf(lines), "links: refused to open \"x\"\n");
  // The switch holds for the whole process, so it is turned off again before the test goes on.
  eng::showDebugLines(true);
  EXPECT_EQ(stderrOf(lines), "debug: 0\nlinks: refused to open \"x\"\ndebug: antiqure\n");
  eng::showDebugLines(false);
  // A capture hears them whether they are shown or not.
  eng::LogCapture capture;
  lines();
  // The stored lines carry no "debug: " label; that is added on the way to standard error.
  EXPECT_EQ(capture.debugLines(), (std::vector<std::string>{"0", "antiqure"}));
}
