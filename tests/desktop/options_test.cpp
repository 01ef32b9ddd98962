// The binary's command line: what it takes, and what it refuses with a
// message that names the fault.
#include "desktop/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
  bool ok;
  desktop::Options o;
  std::string err;
};

// Runs the parser as main would, with a program name in front. The pointers in argv refer to the
// strings in args, so args must not change once they are collected.
Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "tovalune");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  Parsed p;
  p.ok = desktop::parseOptions(static_cast<int>(argv.size()), argv.data(), p.o, p.err);
  return p;
}

// Covers the edges of what is taken: 4294967295 is the largest 32-bit seed, leading zeros are
// allowed, and an empty command line is fine.
TEST(CommandLine, Accepts) {
  auto p = parse({"--documents", "/tmp/saves", "--script", "-", "--seed", "4294967295", "--platform", "Android",
                  "--scale", "2"});
  ASSERT_TRUE(p.ok) << p.err;
  EXPECT_EQ(p.o.documents, "/tmp/saves");
  // A lone dash counts as a value here, although other words that start with a dash are refused as
  // options.
  EXPECT_EQ(p.o.script, "-");
  // No --headless was given: --script alone turns it on, while --play further down leaves it off.
  EXPECT_TRUE(p.o.headless);
  EXPECT_EQ(p.o.seed, 4294967295u);
  EXPECT_EQ(p.o.platform, "Android");
  EXPECT_EQ(p.o.scale, 2);
  EXPECT_EQ(parse({"--seed", "0"}).o.seed, 0u);
  EXPECT_EQ(parse({"--seed", "007"}).o.seed, 7u);
  EXPECT_TRUE(parse({"--help"}).o.help);
  p = parse({"--play", "tour.txt"});
  ASSERT_TRUE(p.ok) << p.err;
  EXPECT_EQ(p.o.play, "tour.txt");
  EXPECT_FALSE(p.o.headless);
  EXPECT_TRUE(parse({}).ok);
}

// Compares whole messages, so a change of wording in the parser has to be made here too.
TEST(CommandLine, Refuses) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The value's shape is checked before its number: "-5" is refused as an option, while "+5"
  // reaches the digit check. 4294967296 is one past the range, and the 23-digit seed would
  // overflow even 64 bits. In the last two cases the escape byte is shown as the text \x1b, so it
  // can't act on the terminal, and a 1000-byte word is cut to 64 bytes with its full length given.
  const Case cases[] = {
      {{"--documents", ""}, "--documents needs a value, not an empty word"},
      {{"--documents", "--headless"}, "--documents needs a value, not the option \"--headless\""},
      {{"--documents", "-h"}, "--documents needs a value, not the option \"-h\""},
      {{"--script", ""}, "--script needs a value, not an empty word"},
      {{"--play", "a.txt", "--headless"}, "--play plays in the window; headless, --script plays"},
      {{"--script", "a.txt", "--play", "b.txt"}, "--play plays in the window; headless, --script plays"},
      {{"--documents"}, "--documents needs a value"},
      {{"--seed", " 5"}, "--seed wants plain digits, a number from 0 to 4294967295, not \" 5\""},
      {{"--seed", "+5"}, "--seed wants plain digits, a number from 0 to 4294967295, not \"+5\""},
      {{"--seed", "-5"}, "--seed needs a value, not the option \"-5\""},
      {{"--seed", "5 "}, "--seed wants plain digits, a number from 0 to 4294967295, not \"5 \""},
      {{"--seed", "0x10"}, "--seed wants plain digits, a number from 0 to 4294967295, not \"0x10\""},
      {{"--seed", "4294967296"}, "--seed wants plain digits, a number from 0 to 4294967295, not \"4294967296\""},
      {{"--seed", "99999999999999999999999"},
       "--seed wants plain digits, a number from 0 to 4294967295, not \"99999999999999999999999\""},
      {{"--scale", "9"}, "--scale wants plain digits, a number from 1 to 8, not \"9\""},
      {{"--scale", "2.0"}, "--scale wants plain digits, a number from 1 to 8, not \"2.0\""},
      {{"--bogus\x1b[2J"}, "unknown option \"--bogus\\x1b[2J\""},
      {{std::string(1000, 'x')}, "unknown option \"" + std::string(64, 'x') + "... (1000 bytes)\""},
  };
  for (const auto& c : cases) {
    auto p = parse(c.args);
    // The expected message labels the failure, as the cases have no names.
    EXPECT_FALSE(p.ok) << c.err;
    EXPECT_EQ(p.err, c.err);
  }
}

}  // namespace
