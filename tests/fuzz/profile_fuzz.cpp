// Feeds arbitrary bytes to the profile reader the way a start-up meets a
// damaged or hostile profile.json: read, repaired, migrated, the campaign
// maps rebuilt, saved and read back.
#include <exception>
#include <vector>

#include "src/campaign/world_map.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/profile_data.h"
#include "tests/fuzz/fuzz_support.h"

using namespace drumfield;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzing::InitializeDocumentHarness(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Larger files are kept aside unread.
  if (size > InputLimits::kMaxDocumentBytes) return 0;
  ProfileData profile;
  try {
    std::vector<std::string> warnings;
    profile = FromJsonText<ProfileData>(fuzzing::AsText(data, size), ComposeSerializerSettings(), &warnings);
  } catch (const std::exception&) {
    return 0;  // unreadable: the game keeps it aside and starts blank
  }
  profile.Migrate();
  auto map = profile.GetDataFor<WorldMapData>();
  for (auto& [world, progress] : map->worlds) {
    if (!progress) continue;
    progress->Restore();
    if (!progress->conquered.empty()) progress->Conquer(*progress->conquered.begin());
  }
  profile.BeforeSave();
  // What the game saves it must read again, to the very same text.
  const std::string saved = ToJsonText(profile);
  if (ToJsonText(FromJsonText<ProfileData>(saved)) != saved) __builtin_trap();
  return 0;
}
