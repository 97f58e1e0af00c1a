#include "engine/ui/ui_monkey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/script.h"

namespace engine {
namespace {

// The monkey's line takes a seed and a count of events, both whole numbers
// up to 10^12; anything else is a parse error naming the line, never a crash
// (a count of 1e50 once overflowed the whole-number test).
TEST(UiMonkeyScriptTest, SeedAndCountMustBeWholeNumbersInRange) {
  Script::RegisterBuiltins();
  UiMonkey::RegisterScriptCommands();
  const struct {
    const char* line;
    bool parses;
  } cases[] = {
      {"0 monkey 7 5000", true},
      {"0 monkey 0 0", true},
      {"0 monkey 1000000000000 1000000000000", true},
      {"0 monkey 7 1000000000001", false},
      {"0 monkey 7 107777777777777777777777777777777777777777777777770", false},
      {"0 monkey 1e300 5", false},
      {"0 monkey 7 -1", false},
      {"0 monkey 7 1.5", false},
      {"0 monkey 7 many", false},
      {"0 monkey 7", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_EQ(Script::Parse(c.line, events, error), c.parses) << error;
    if (!c.parses) {
      EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace engine
