// libFuzzer target for the two document readers: any input that reads as a
// profile or a configuration must write, read back and write again to the
// very same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/framework/documents/config_data.h"
#include "src/framework/text/localization.h"
#include "src/framework/audio/music.h"
#include "src/framework/documents/profile_data.h"
#include "src/framework/audio/sound.h"

namespace {

template <class Document>
void RoundTrip(std::string_view input) {
  using namespace drumfield;
  std::string first;
  try {
    first = ToJsonText(FromJsonText<Document>(input));
  } catch (const JsonError&) {
    return;  // refused input is fine; crashing or hanging is not
  }
  std::string second;
  try {
    second = ToJsonText(FromJsonText<Document>(first));
  } catch (const JsonError& e) {
    std::fprintf(stderr, "our own output does not read back: %s\n%s\n", e.what(), first.c_str());
    std::abort();
  }
  if (first != second) {
    std::fprintf(stderr, "round trip changed the document:\n%s\n---\n%s\n", first.c_str(), second.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Records whose "$type" the corpus can name.
  drumfield::EnsureRecordClass<drumfield::SoundSettings, drumfield::ModuleData>("SoundSettings");
  std::string_view input(reinterpret_cast<const char*>(data), size);
  RoundTrip<drumfield::ProfileData>(input);
  RoundTrip<drumfield::BaseConfigData>(input);
  RoundTrip<drumfield::ConfigData>(input);
  return 0;
}
