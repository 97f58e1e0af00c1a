/*
 * Runs a reward track on which accumulated Glory unlocks entries with a free and a premium reward.
 * ActualizeSet copies one configured set into the player's data and computes where each entry
 * starts. The queries compare that set with the Glory balance and with the keys in `taken`, and
 * TakeReward adds a key and pays through RewardCollector. Starts have to be computed before any
 * key is made, because they are part of it.
 */
#include "src/economy/glory_path.h"

#include "engine/core/random.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/formats.h"

namespace drumfield {
namespace {

using R = ResourceId;
using Item = ContentObject<ResourceId>;

// The start keeps repeated rounds apart: the built-in round is 120 long, so its first entry starts
// at 0, then at 120. Changing an entry's start, length or reward also changes its key, and an
// earlier claim no longer matches.
std::string GloryRewardKey(const GloryPathEntry& e, const Item& reward) {
  return Formats::General(e.start) + "_" + Formats::General(e.length) + "_" + reward.ToString() + "_" +
         EnumName(e.free.entity) + "_" + Formats::General(e.free.count);
}

}  // namespace

std::string GloryPathEntry::GetFreeHash() const { return GloryRewardKey(*this, free); }

std::string GloryPathEntry::GetPremiumHash() const { return GloryRewardKey(*this, premium); }

std::vector<GloryPathSet> GloryPathConfig::DefaultSets() {
  const std::vector<GloryPathEntry> round = {
      {Item(R::SmallChest, 1), Item(R::BigChest, 1), 5},     {Item(R::Gold, 100), Item(R::Gold, 500), 5},
      {Item(R::MediumChest, 1), Item(R::BigChest, 1), 10},   {Item(R::Energy, 10), Item(R::Gem, 5), 10},
      {Item(R::MediumChest, 1), Item(R::BigChest, 1), 10},   {Item(R::Key, 3), Item(R::Energy, 20), 10},
      {Item(R::BigChest, 1), Item(R::RareChest, 1), 15},     {Item(R::Gold, 100), Item(R::Gem, 10), 15},
      {Item(R::RareChest, 1), Item(R::LegendaryChest, 1), 20}, {Item(R::Gold, 100), Item(R::Gem, 10), 20},
  };
  GloryPathSet set;
  for (int k = 0; k < kDefaultRepetitions; ++k) set.entries.insert(set.entries.end(), round.begin(), round.end());
  GloryPath::ComputeStarts(set);
  return {set};
}

double GloryPathData::Glory() { return PlayerResources::Data()[R::Glory]; }

// The track flag is ignored, since both rewards of an entry unlock at the same Glory.
bool GloryPathData::IsUnlocked(const GloryPathEntry& model, bool) const { return Glory() >= model.Target(); }

bool GloryPathData::IsClaimable(const GloryPathEntry& model, bool isPremium) const {
  return IsUnlocked(model, isPremium) && !IsTaken(model, isPremium);
}

void GloryPathData::TakeReward(const GloryPathEntry& model, bool isPremium) {
  const std::string hash = model.GetHash(isPremium);
  // Marked before the payout, so anything that reacts to the reward already sees it as taken.
  // Nothing here tests IsClaimable; that is for the caller to do first.
  taken.insert(hash);
  Log::Message("Glory path: claimed " + hash);
  // A copy: handing out a chest may redraw the list that holds `model`.
  const Item reward = model.Reward(isPremium);
  RewardCollector::TakeReward(reward);
}

bool GloryPathData::DoesSetHaveNextPoint() const {
  const double glory = Glory();
  for (const auto& e : currentSet.entries) {
    if (e.Target() > glory) return true;
  }
  return false;
}

// Finds the first entry that has a reward to claim or is still ahead. With targets 5, 10 and 20,
// Glory 12 and the first two fully claimed, it is the third. Null means all is reached and
// claimed, and the milestones then read 0. The pointer leads into `currentSet` and must not
// outlive a redraw.
const GloryPathEntry* GloryPathData::FocusEntry() const {
  const double glory = Glory();
  for (const auto& e : currentSet.entries) {
    if (IsClaimable(e, false) || IsClaimable(e, true) || e.Target() > glory) return &e;
  }
  return nullptr;
}

double GloryPathData::GetMilestoneStart() const {
  const GloryPathEntry* focus = FocusEntry();
  return focus ? focus->start : 0;
}

double GloryPathData::GetNextMilestone() const {
  const GloryPathEntry* focus = FocusEntry();
  return focus ? focus->Target() : 0;
}

double GloryPathData::FirstUntaken() const {
  for (const auto& e : currentSet.entries) {
    if (IsClaimable(e, false)) return e.start;
  }
  // Not 0, because that is the valid start of the first entry.
  return -1;
}

double GloryPathData::SnapStart() const {
  const GloryPathEntry* lastClaimable = nullptr;
  for (const auto& e : currentSet.entries) {
    if (!IsUnlocked(e, false)) continue;
    if (!IsTaken(e, false) || !IsTaken(e, true)) return e.start;
    // Remembers the last unlocked entry, used when every unlocked one is claimed on both tracks.
    lastClaimable = &e;
  }
  return lastClaimable ? lastClaimable->start : 0;
}

ModuleTypes GloryPath::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile, PlayerResources>(); }

engine::Promise<> GloryPath::Initialize() {
  ActualizeSet();
  return engine::Promise<>::Resolved();
}

void GloryPath::ComputeStarts(GloryPathSet& set) {
  double sum = 0;
  for (auto& e : set.entries) {
    // Each start is the sum of the lengths before it: lengths 5, 5, 10 give starts 0, 5, 10.
    e.start = sum;
    sum += e.length;
  }
}

void GloryPath::ActualizeSet() {
  auto config = Config();
  static const GloryPathConfig builtIn;
  const GloryPathConfig& used = config ? *config : builtIn;
  const std::vector<GloryPathSet>* sets = &used.sets;
  if (sets->empty()) {
    // A track without entries would leave the rewards screen empty for good.
    Log::Problem("Glory path: the configuration has no sets; the built-in track is used");
    sets = &builtIn.sets;
  }
  GloryPathData& data = Data();
  // A single set needs no draw, so a seeded session's battles do not depend
  // on the reward track.
  const size_t pick = sets->size() > 1 ? size_t(engine::Random::Range(0, int(sets->size()))) : 0;
  // Cloned because the expiry and the starts are written into it, and the configuration must stay
  // as loaded. `taken` is left alone, so claims on identical entries survive the redraw.
  data.currentSet = Utils::Clone((*sets)[pick]);
  data.currentSet.activeTill = Utils::GetCurrentTimestampFull() + used.setLifetime;
  ComputeStarts(data.currentSet);
}

DRUMFIELD_RECORD_DEFINE(GloryPathEntry)
DRUMFIELD_RECORD_DEFINE(GloryPathSet)
DRUMFIELD_RECORD_DEFINE(GloryPathConfig)
DRUMFIELD_RECORD_DEFINE(GloryPathData)

}  // namespace drumfield
