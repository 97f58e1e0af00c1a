/*
 * Pins down the edges of command line and script parsing. The first two tests are a pair around
 * the same limits: values just outside must be refused with a telling reason, and values exactly
 * on them must give an exact frame count. The other two cover scripts: a path that cannot be read
 * as a file must end the run with kExitBadScript, and key names must parse whatever their case or
 * fail with the right line number.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/runner.h"
#include "engine/app/script.h"

namespace {

using engine::ParseCommandLine;
using engine::RunOptions;

// Hostile values that once ran zero frames, froze the clock or slipped
// through as defaults: each is now a bad command line with its reason.
TEST(CommandLineLimits, RunsThatCannotBeExactAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // 100001 / 0.0001 is 1000010000 frames, just over the limit. The two huge --frames values fail
  // differently: 9223372036854775807 still fits in 64 signed bits and is refused as too many,
  // while 99999999999999999999 does not fit and is refused as a number.
  const Case cases[] = {
      {{"--seconds", "1e300"}, "more than the 1000000000 frames"},
      {{"--dt", "0.0001", "--seconds", "100001"}, "more than the 1000000000 frames"},
      {{"--frames", "1000000001"}, "more than the 1000000000 frames"},
      {{"--frames", "9223372036854775807"}, "more than the 1000000000 frames"},
      {{"--frames", "99999999999999999999"}, "--frames needs a whole number"},
      {{"--dt", "1e-300", "--seconds", "1"}, "--dt needs a step in seconds from 0.0001 to 1"},
      {{"--dt", "1e-300"}, "--dt needs a step"},
      {{"--dt", "0.00009"}, "--dt needs a step"},
      {{"--dt", "1.0001"}, "--dt needs a step"},
      {{"--dt", "-0.02"}, "--dt needs a step"},
      {{"--dt", "inf"}, "--dt needs a step"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--script", ""}, "--script needs a file"},
  };
  for (const auto& c : cases) {
    RunOptions o;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << c.args[0] << " " << c.args[1];
    // Only a fragment has to match, so the rest of the message may be reworded freely.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(CommandLineLimits, FrameCountsAtTheLimitsAreExact) {
  struct Case {
    std::vector<std::string> args;
    int64_t frames;
  };
  // 100000 / 0.0001 is exactly the limit of 1000000000, and 2.5 / 0.02 is 125. One second giving
  // 60 shows the default step. With --dt alone no length is asked for, and the count is 0.
  const Case cases[] = {
      {{"--frames", "1000000000"}, 1000000000},
      {{"--dt", "0.0001", "--seconds", "100000"}, 1000000000},
      {{"--dt", "1", "--seconds", "0"}, 0},
      {{"--seconds", "1"}, 60},
      {{"--dt", "0.02", "--seconds", "2.5"}, 125},
      {{"--dt", "0.0001"}, 0},
      {{"--dt", "1"}, 0},
  };
  for (const auto& c : cases) {
    RunOptions o;
    std::string error;
    // Stops the test at the first refusal, since the options would mean nothing to FrameLimit.
    ASSERT_TRUE(ParseCommandLine(c.args, o, error)) << error;
    EXPECT_EQ(engine::FrameLimit(o), c.frames) << c.args[0] << " " << c.args[1];
  }
}

TEST(CommandLineLimits, AScriptThatIsNotAFileIsABadScript) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("drumfield-script-dir-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  RunOptions o;
  o.headless = true;
  // The path exists but is a folder, which opening alone might not reveal; the second run uses a
  // path that does not exist.
  o.script = folder.string();
  EXPECT_EQ(engine::Run(o, {}), engine::kExitBadScript);
  o.script = (folder / "missing.script").string();
  EXPECT_EQ(engine::Run(o, {}), engine::kExitBadScript);
  std::filesystem::remove_all(folder);
}

TEST(ScriptKeys, KeyNamesAreCaseBlindAndUnknownOnesAreParseErrors) {
  for (const char* key : {"escape", "Escape", "ESCAPE", "w", "W", "space", "Return", "left", "F5", "1", "/"}) {
    std::vector<engine::ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(engine::Script::Parse(std::string("0 key ") + key + "\n", events, error)) << key << ": " << error;
  }
  // Near misses: a typo, a doubled letter, a function key past the known ones and half of a longer
  // name.
  for (const char* key : {"Escpae", "bogus", "ww", "f13", "page"}) {
    std::vector<engine::ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(engine::Script::Parse(std::string("0 tap 1 2\n\n1 key ") + key + "\n", events, error)) << key;
    EXPECT_NE(error.find(std::string("script line 3: unknown key name '") + key + "'"), std::string::npos) << error;
  }
}

}  // namespace
