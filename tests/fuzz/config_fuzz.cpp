// Feeds arbitrary bytes to the configuration reader: a config.json newer than
// the build replaces the defaults, so everything in it comes from outside.
#include <exception>
#include <vector>

#include "src/app/default_config.h"
#include "src/framework/documents/config_data.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "tests/fuzz/fuzz_support.h"

using namespace drumfield;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzing::InitializeDocumentHarness(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > InputLimits::kMaxDocumentBytes) return 0;
  const std::string text = fuzzing::AsText(data, size);
  ConfigData config;
  try {
    std::vector<std::string> warnings;
    auto header = FromJsonText<BaseConfigData>(text, ComposeSerializerSettings(), &warnings);
    (void)header.Version();
    config = FromJsonText<ConfigData>(text, ComposeSerializerSettings(), &warnings);
  } catch (const std::exception&) {
    return 0;  // the defaults stay
  }
  // Our own output must read back to the very same text.
  const std::string written = ToJsonText(config);
  if (ToJsonText(FromJsonText<ConfigData>(written)) != written) __builtin_trap();
  return 0;
}
