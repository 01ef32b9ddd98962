#include <gtest/gtest.h>
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "desktop/audio.h"
#include "desktop/letterbox.h"
#include "desktop/platform.h"
#include "desktop/text.h"
#include "support/stderr_of.h"

namespace {

// The smaller of w/480 and h/320 sets the scale, and the leftover is split evenly. For 1000x640
// that is min(2.08, 2) = 2, leaving 1000 - 960 = 40, so 20 on each side.
TEST(Letterbox, FitsWholeContentCentred) {
  struct Case {
    int w, h;
    float scale, offX, offY;
  } cases[] = {
      {960, 640, 2, 0, 0},     // the default window
      {480, 320, 1, 0, 0},
      {1000, 640, 2, 20, 0},   // wide: margins left and right
      {960, 1000, 2, 0, 180},  // tall: margins above and below
      {720, 320, 1, 120, 0},
  };
  for (const auto& c : cases) {
    desktop::Letterbox lb = desktop::fitContent(c.w, c.h);
    EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(lb.offsetX, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(lb.offsetY, c.offY) << c.w << "x" << c.h;
  }
}

// Window to content subtracts the offset, then divides by the scale: (500 - 20) / 2 = 240. The
// right edge is exclusive, because 20 + 480 * 2 = 980 is already outside.
TEST(Letterbox, ClickInMarginIsIgnored) {
  desktop::Letterbox lb = desktop::fitContent(1000, 640);  // 20 px margins left and right
  EXPECT_FALSE(desktop::toContent(lb, 10, 300));
  EXPECT_FALSE(desktop::toContent(lb, 990, 300));
  EXPECT_FALSE(desktop::toContent(lb, 980, 300));  // first pixel past the content
  auto p = desktop::toContent(lb, 20, 0);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 0);
  EXPECT_FLOAT_EQ(p->y, 0);
  p = desktop::toContent(lb, 500, 320);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 240);
  EXPECT_FLOAT_EQ(p->y, 160);
  // A drag that leaves the content keeps going at its edge.
  auto c = desktop::toContentClamped(lb, 5, 700);
  // Unclamped, the point would be (-7.5, 350). Clamping may return 320 itself, the far edge that
  // toContent leaves out.
  EXPECT_FLOAT_EQ(c.x, 0);
  EXPECT_FLOAT_EQ(c.y, 320);
}

TEST(AudioChannels, EveryGameChannelHasItsOwnMixerChannel) {
  EXPECT_EQ(desktop::mixerChannel(1), 0);
  EXPECT_EQ(desktop::mixerChannel(32), 31);
  // Index 31 is usable only if the mixer has at least 32 channels.
  EXPECT_LT(desktop::mixerChannel(32), desktop::kMixerChannels);
  for (int bad : {0, -1, 33, 100}) EXPECT_EQ(desktop::mixerChannel(bad), -1) << bad;
  for (int a = 1; a <= 32; ++a)
    for (int b = a + 1; b <= 32; ++b) ASSERT_NE(desktop::mixerChannel(a), desktop::mixerChannel(b));
}

// Loops count the extra plays after the first, as SDL_mixer does. Volume scales 0..1 to 0..128 and
// clamps what lies outside, so 2 gives 128 and -1 gives 0.
TEST(AudioChannels, RepeatsAndVolume) {
  EXPECT_EQ(desktop::mixerLoops(0), 0);   // once
  EXPECT_EQ(desktop::mixerLoops(2), 2);   // three plays
  EXPECT_EQ(desktop::mixerLoops(-1), -1); // for ever
  EXPECT_EQ(desktop::mixerVolume(1), 128);
  EXPECT_EQ(desktop::mixerVolume(0.5f), 64);
  EXPECT_EQ(desktop::mixerVolume(2), 128);
  EXPECT_EQ(desktop::mixerVolume(-1), 0);
}

TEST(Alerts, AnsweredOneAtATimeNeverFromInsideShow) {
  desktop::SdlAlerts alerts;
  std::vector<std::optional<int>> answers;
  auto note = [&](std::optional<int> b) { answers.push_back(b); };
  alerts.show({"t", "m", {"yes", "no"}, note});
  // The second alert waits behind the first, which stays current until it is answered.
  alerts.show({"", "second", {"ok", "cancel"}, note});
  EXPECT_TRUE(alerts.isOpen());
  EXPECT_TRUE(answers.empty());  // never from inside show()
  ASSERT_NE(alerts.current(), nullptr);
  EXPECT_EQ(alerts.current()->title, "t");
  // Buttons are numbered from 1, so with two buttons 3 matches nothing and the callback doesn't
  // run.
  alerts.answer(3);  // no such button: still open
  EXPECT_TRUE(answers.empty());
  alerts.answer(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], 2);
  ASSERT_NE(alerts.current(), nullptr);
  EXPECT_EQ(alerts.current()->message, "second");
  // An empty answer closes the alert without a button, and the callback still hears of it.
  alerts.answer(std::nullopt);
  EXPECT_EQ(answers.back(), std::nullopt);
  EXPECT_FALSE(alerts.isOpen());
}

// The second argument is the height of the wrapped message: 16 is about one line, 8 * 17 = 136 is
// eight, and 5000 can't fit in 320 units, so there the panel has to stop growing.
TEST(Alerts, LayoutGrowsWithTheMessageAndStaysOnScreen) {
  const desktop::ModalLayout shortOne = desktop::modalLayout(2, 16, true);
  const desktop::ModalLayout eightLines = desktop::modalLayout(2, 8 * 17, true);
  const desktop::ModalLayout endless = desktop::modalLayout(2, 5000, true);
  const desktop::ModalLayout untitled = desktop::modalLayout(2, 16, false);
  for (const auto* m : {&shortOne, &eightLines, &endless, &untitled}) {
    EXPECT_GE(m->panel.y, 0);
    EXPECT_LE(m->panel.y + m->panel.h, 320);
    EXPECT_GE(m->buttons[0].y, m->message.y + m->message.h) << "buttons below the message";
    EXPECT_LE(m->buttons[0].y + m->buttons[0].h, m->panel.y + m->panel.h);
    EXPECT_LT(m->buttons[0].x + m->buttons[0].w, m->buttons[1].x);
    // A hit gives the button's number from 1, or 0 when no button is there. The 2 units step
    // inside the edge.
    EXPECT_EQ(desktop::modalHit(*m, m->buttons[1].x + 2, m->buttons[1].y + 2), 2);
    EXPECT_EQ(desktop::modalHit(*m, m->message.x + 2, m->message.y + 2), 0);
  }
  EXPECT_GT(eightLines.panel.h, shortOne.panel.h);
  EXPECT_GE(eightLines.message.h, 8 * 17);
  EXPECT_LT(untitled.message.y, shortOne.message.y) << "no title row";
}

// Every character one unit wide.
float countGlyphs(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of あ count
  // once.
  float n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Lines break where Japanese allows: a full stop or comma that does not fit
// hangs at the end of its line (no lone "す。" below it); other closing marks
// and small kana never start a line, opening marks never end one.
TEST(Wrap, BreaksWhereJapaneseAllows) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    float width;
    V lines;
  };
  const Case cases[] = {
      {"また、マーケットで評価やコメントを頂けると大変励みになります。", 30,
       {"また、マーケットで評価やコメントを頂けると大変励みになります。"}},
      {"あいう。えお", 3, {"あいう。", "えお"}},
      {"あいうえ、お", 4, {"あいうえ、", "お"}},
      {"あいう」えお", 3, {"あい", "う」え", "お"}},
      {"あいうっえお", 3, {"あい", "うっえ", "お"}},
      {"あいうーえお", 3, {"あい", "うーえ", "お"}},
      {"あい「うえ", 3, {"あい", "「うえ"}},
      {"あいう。」え", 3, {"あい", "う。」", "え"}},  // a mark hangs alone, never with a bracket
      {"あいうえお", 2, {"あい", "うえ", "お"}},
      // A one-character line keeps the mark after it.
      {"あ。い", 1, {"あ。", "い"}},
      {"あ」い", 1, {"あ」", "い"}},
      {"「あいう", 1, {"「あ", "い", "う"}},
      {"hello world foo", 11, {"hello world", "foo"}},
      // An address breaks after a "/" or a dot rather than inside a word.
      {"https://play.example/details?id=com.brellowcraft.tovalune", 45,
       {"https://play.example/details?id=com.", "brellowcraft.tovalune"}},
      {"一行目\n二行目", 0, {"一行目", "二行目"}},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::wrapText(c.text, c.width, countGlyphs), c.lines) << c.text;
}

}  // namespace

namespace {


TEST(Audio, WithoutASoundCardOnlyTheGamesOwnLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::string said;
  // The audio object lives inside the lambda, so what its destructor prints is captured too.
  const std::string err = stderrOf([&] {
    desktop::SdlAudio audio(".");
    said = audio.open() ? "open" : "silent";
  });
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
  // A machine with a working card opens normally and owes no such line.
  if (said == "silent") {
    EXPECT_NE(err.find("audio: "), std::string::npos) << err;
  }
}

// A mono 16-bit WAV of a quiet tone, ms long.
void writeTone(const std::string& file, int ms) {
  const int rate = 44100, samples = rate * ms / 1000;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus two bytes
  // a sample.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // In order: chunk length, PCM, one channel, sample rate, bytes per second, bytes per frame, bits
  // per sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  // The sign flips every 50 samples, a square wave of 44100 / 100 = 441 Hz.
  for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 800 : -800));
}

// SDL's dummy sound device and a folder of its own holding sound/tick.wav,
// for one test.
struct TickOnDummyDevice {
  std::string root;
  bool ready = false;
  TickOnDummyDevice() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char dir[] = "/tmp/tovalune-audio-XXXXXX";
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0 || !::mkdtemp(dir)) return;
    root = dir;
    ::mkdir((root + "/sound").c_str(), 0700);
    writeTone(root + "/sound/tick.wav", 60);
    ready = true;
  }
  ~TickOnDummyDevice() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    unsetenv("SDL_AUDIODRIVER");
    if (root.empty()) return;
    std::remove((root + "/sound/tick.wav").c_str());
    ::rmdir((root + "/sound").c_str());
    ::rmdir(root.c_str());
  }
};

// With a device, it runs only while something plays: paused from the start,
// going while a sound plays or loops, paused again once every channel is done;
// the same when the device was opened on a thread of its own.
TEST(Audio, TheDeviceRestsWhileNoChannelPlays) {
  const TickOnDummyDevice folder;
  ASSERT_TRUE(folder.ready);
  const std::string& root = folder.root;
  for (const auto opening : {desktop::SdlAudio::Opening::Now, desktop::SdlAudio::Opening::Behind}) {
    SCOPED_TRACE(opening == desktop::SdlAudio::Opening::Now ? "opened at once" : "opened behind");
    SDL_FlushEvent(SDL_USEREVENT);  // the last round's halt at its end
    desktop::SdlAudio audio(root, opening);
    ASSERT_TRUE(audio.open());
    EXPECT_TRUE(audio.paused());
    const eng::Sound tick = audio.load("sound/tick.wav");
    ASSERT_FALSE(tick.silent());
    audio.play(tick, 3);
    EXPECT_FALSE(audio.paused());
    audio.settle();
    EXPECT_FALSE(audio.paused()) << "still playing";
    // The channel's end wakes whoever waits for events.
    SDL_Event ev{};
    bool woken = false;
    for (int i = 0; i < 50 && !woken; ++i) woken = SDL_WaitEventTimeout(&ev, 100) && ev.type == SDL_USEREVENT;
    EXPECT_TRUE(woken);
    audio.settle();
    EXPECT_TRUE(audio.paused());

    audio.play(tick, 5, -1);  // for ever
    SDL_Delay(200);
    audio.settle();
    EXPECT_FALSE(audio.paused());
    audio.stop(5);
    audio.settle();
    EXPECT_TRUE(audio.paused());
  }
}

// Opened behind, the device waits until it is begun (the window does so once
// it shows) or a sound must play: what start-up asks for meanwhile, sounds to
// load and volumes to set, opens nothing and is done once the device is open.
TEST(Audio, WhatStartUpAsksOfADeviceOpenedBehindIsDoneOnceItIsOpen) {
  const TickOnDummyDevice folder;
  ASSERT_TRUE(folder.ready);
  const std::string& root = folder.root;
  std::string err = stderrOf([&] {
    desktop::SdlAudio audio(root, desktop::SdlAudio::Opening::Behind);
    const eng::Sound tick = audio.load("sound/tick.wav");
    const eng::Sound gone = audio.load("sound/gone.wav");
    EXPECT_FALSE(tick.silent());
    EXPECT_TRUE(gone.silent()) << "a file that cannot be read is silent at once";
    EXPECT_EQ(audio.load("sound/tick.wav").id, tick.id);
    audio.setVolume(4, 0.25f);
    audio.stop(4);
    audio.settle();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "start-up waited for the device";

    audio.beginOpening();
    audio.play(tick, 4);
    EXPECT_FALSE(audio.paused()) << "the tick, decoded behind, plays";
    // The mixer the audio loaded, asked for channel 4's volume.
    void* mixer = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    ASSERT_NE(mixer, nullptr);
    auto volume = reinterpret_cast<int (*)(int, int)>(SDL_LoadFunction(mixer, "Mix_Volume"));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume(desktop::mixerChannel(4), -1), desktop::mixerVolume(0.25f));
    SDL_UnloadObject(mixer);
  });
  // Said once, as an audio opened at once says it.
  const std::string line = "audio: cannot load " + root + "/sound/gone.wav";
  const auto at = err.find(line);
  EXPECT_NE(at, std::string::npos) << err;
  EXPECT_EQ(err.find(line, at + 1), std::string::npos) << err;
}

}  // namespace
