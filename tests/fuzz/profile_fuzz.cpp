// Feeds arbitrary bytes to the profile reader the way a start-up meets a
// damaged or hostile profile.json: read, repaired, migrated, the campaign
// maps rebuilt, saved with what it did not understand put back, and read
// again. The same bytes go to the simulator's deck reader, which takes a
// profile.json too.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "src/campaign/world_map.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_kept.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/profile_data.h"
#include "src/simulation/campaign_path.h"
#include "tests/fuzz/fuzz_support.h"

using namespace drumfield;

namespace {

// The parts of `kept` that `gone` does not name, as lines.
std::vector<std::string> Remaining(const JsonKeptContent& kept, std::vector<std::string> gone) {
  std::vector<std::string> left;
  for (const std::string& line : kept.Describe()) {
    auto it = std::find(gone.begin(), gone.end(), line);
    if (it != gone.end()) {
      gone.erase(it);
      continue;
    }
    left.push_back(line);
  }
  return left;
}

void ReadAsDeck(const std::string& text) {
  std::string error;
  auto deck = SimulatedDecks::FromProfileText(text, "fuzzed", error);
  // A refused deck says why; an accepted one has a leader.
  if (!deck && error.empty()) __builtin_trap();
  if (deck && deck->units.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzing::InitializeDocumentHarness(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Larger files are kept aside unread.
  if (size > InputLimits::kMaxDocumentBytes) return 0;
  const std::string text = fuzzing::AsText(data, size);
  ReadAsDeck(text);
  ProfileData profile;
  JsonKeptContent kept;
  try {
    std::vector<std::string> warnings;
    profile = FromJsonText<ProfileData>(text, ComposeSerializerSettings(), &warnings, &kept);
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
  // What the game saves it must read again to the very same text, keeping
  // the same unknown parts, but for those it said had no place any more and
  // those the game itself now writes.
  std::vector<std::string> lost;
  std::vector<std::string> alreadyThere;
  const std::string saved = ToJsonTextKeeping(profile, kept, &lost, ComposeSerializerSettings(), &alreadyThere);
  JsonKeptContent keptAgain;
  const ProfileData again = FromJsonText<ProfileData>(saved, ComposeSerializerSettings(), nullptr, &keptAgain);
  std::vector<std::string> lostAgain;
  if (ToJsonTextKeeping(again, keptAgain, &lostAgain) != saved) __builtin_trap();
  lost.insert(lost.end(), alreadyThere.begin(), alreadyThere.end());
  if (keptAgain.Describe() != Remaining(kept, lost)) __builtin_trap();
  return 0;
}
