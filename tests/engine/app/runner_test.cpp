/*
 * Checks how text from outside becomes settings for a run: command-line options, the lines of a
 * timed session script, and the system locale's name. Both parsers return a bool and report
 * through an output object and an error string that the caller passes in. The rejection tests are
 * tables of input and expected fragment, matched with find, so the wording around a fragment can
 * change without breaking them.
 */
#include "engine/app/runner.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/script.h"

using engine::ParseCommandLine;
using engine::RunOptions;

TEST(CommandLine, AcceptsEveryOption) {
  RunOptions o;
  std::string error;
  // --frames is left out because it can't be combined with --seconds. The ASSERT must stop the
  // test on failure, since seed and seconds are dereferenced below and need a parsed value behind
  // them.
  ASSERT_TRUE(ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--dev", "--scene", "lobby",
                                "--seconds", "2.5", "--dt", "0.02", "--script", "s.txt", "--size", "720x1280",
                                "--screenshot", "a.png", "--log", "run.log"},
                               o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.dev);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.scene, "lobby");
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.size, engine::Int2(720, 1280));
  EXPECT_EQ(o.screenshot, "a.png");
}

TEST(CommandLine, RejectsBadInputWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Floating-point parsers commonly accept "nan", so it needs its own refusal. "0x10" has the
  // right shape but a width of 0, and gets the same message as a size without an x.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--seconds", "nan"}, "--seconds needs a number"},
      {{"--dt", "0"}, "--dt needs a step"},
      {{"--size", "100"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "0x10"}, "--size needs WIDTHxHEIGHT"},
      {{"--seed", "1.5"}, "--seed needs a whole number"},
      {{"--frames", "1", "--seconds", "1"}, "cannot be used together"},
  };
  for (const auto& c : cases) {
    RunOptions o;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << c.args[0];
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(Script, ParsesEventsAndSkipsCommentsAndBlankLines) {
  std::vector<engine::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(engine::Script::Parse("# a session\n0 tap 10 20\n\n0.5 key Escape\n1 focus lost\n1 screenshot a.png\n2 quit\n",
                                    events, error))
      << error;
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].verb, "tap");
  EXPECT_EQ(events[0].line, 2);
  EXPECT_EQ(events[1].args[0], "Escape");
  EXPECT_DOUBLE_EQ(events[4].time, 2);
}

TEST(Script, NamesTheLineAndReasonOfABadLine) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Two events at time 1 pass in the test above, so only a time smaller than the one before it is
  // refused.
  const Case cases[] = {
      {"0 tap 1 2\nsoon tap 1 2\n", "script line 2: expected a time"},
      {"0 jump\n", "script line 1: unknown event 'jump'"},
      {"0 tap 1\n", "script line 1: wrong number of arguments for 'tap'"},
      {"0 tap x 2\n", "script line 1: expected window coordinates"},
      {"0 focus sideways\n", "script line 1: focus takes"},
      {"2 quit\n1 quit\n", "script line 2: times must not go backwards"},
      {"3\n", "script line 1: missing the event"},
  };
  for (const auto& c : cases) {
    std::vector<engine::ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(engine::Script::Parse(c.text, events, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(Application, LanguageComesFromTheLocale) {
  // The underscore becomes a hyphen, and what follows a dot or an @ is cut off. "C" names no
  // language and falls back to en-US.
  EXPECT_EQ(engine::Application::LanguageFromLocale("ru_RU.UTF-8"), "ru-RU");
  EXPECT_EQ(engine::Application::LanguageFromLocale("en_US"), "en-US");
  EXPECT_EQ(engine::Application::LanguageFromLocale("C"), "en-US");
  EXPECT_EQ(engine::Application::LanguageFromLocale("de_DE@euro"), "de-DE");
}
