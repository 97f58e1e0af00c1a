#pragma once
#include <set>
#include <string>
#include <vector>

#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/framework/modules/game_module_configured.h"

namespace drumfield {

// One stretch of the reward track: once glory reaches `Target()`, a free
// and a premium reward wait to be claimed (both columns are open to all).
struct GloryPathEntry {
  ContentObject<ResourceId> free;
  ContentObject<ResourceId> premium;
  double length = 0;
  // Computed when the set is drawn.
  double start = 0;

  GloryPathEntry() = default;
  GloryPathEntry(ContentObject<ResourceId> free, ContentObject<ResourceId> premium, double length)
      : free(free), premium(premium), length(length) {}

  double Target() const { return start + length; }
  const ContentObject<ResourceId>& Reward(bool isPremium) const { return isPremium ? premium : free; }
  // The keys claimed rewards are remembered by. They are stored in
  // profiles: "0_5_[SmallChest]x1_SmallChest_1", and the premium key ends
  // with the free reward's id and count as well.
  std::string GetFreeHash() const;
  std::string GetPremiumHash() const;
  std::string GetHash(bool isPremium) const { return isPremium ? GetPremiumHash() : GetFreeHash(); }

  bool operator==(const GloryPathEntry&) const = default;

  DRUMFIELD_RECORD(GloryPathEntry, void, free, premium, length, start)
};

struct GloryPathSet {
  // Unix seconds; set when the set is drawn.
  double activeTill = 0;
  std::vector<GloryPathEntry> entries;

  bool operator==(const GloryPathSet&) const = default;

  DRUMFIELD_RECORD(GloryPathSet, void, activeTill, entries)
};

struct GloryPathConfig : ModuleConfig {
  static constexpr double kDefaultSetLifetime = 7 * 24 * 60 * 60;
  static constexpr int kDefaultRepetitions = 10;

  std::vector<GloryPathSet> sets = DefaultSets();
  double setLifetime = kDefaultSetLifetime;

  // One set: ten entries repeated ten times, 1200 glory in all.
  static std::vector<GloryPathSet> DefaultSets();

  DRUMFIELD_RECORD(GloryPathConfig, ModuleConfig, sets, setLifetime)
};

// The drawn track and the keys of the rewards claimed on it. The operations
// read the player's glory from the balances.
struct GloryPathData : ModuleData {
  GloryPathSet currentSet;
  std::set<std::string> taken;

  bool IsUnlocked(const GloryPathEntry& model, bool isPremium) const;
  bool IsTaken(const std::string& hash) const { return taken.contains(hash); }
  bool IsTaken(const GloryPathEntry& model, bool isPremium) const { return IsTaken(model.GetHash(isPremium)); }
  // Claimable and not yet claimed.
  bool IsClaimable(const GloryPathEntry& model, bool isPremium) const;
  // Remembers the reward as claimed, then hands it out.
  void TakeReward(const GloryPathEntry& model, bool isPremium);
  // Whether some entry is still ahead of the player's glory.
  bool DoesSetHaveNextPoint() const;
  // The first entry with a reward to claim, or the first not reached yet,
  // whichever comes first; null when the track is done.
  const GloryPathEntry* FocusEntry() const;
  double GetMilestoneStart() const;
  double GetNextMilestone() const;
  // The start of the first entry whose free reward waits to be claimed; -1
  // when there is none.
  double FirstUntaken() const;
  // Where the track screen scrolls to: the first claimable entry with an
  // unclaimed reward, else the last claimable one, else 0.
  double SnapStart() const;

  static double Glory();

  DRUMFIELD_RECORD(GloryPathData, ModuleData, currentSet, taken)
};

// The glory reward track: draws the player's set at every start.
class GloryPath : public GameModuleConfigured<GloryPathData, GloryPathConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // Draws a set of the configuration, stamps its lifetime and computes the
  // entries' starts. The claimed keys stay.
  static void ActualizeSet();
  // The starts, as a running sum of the lengths.
  static void ComputeStarts(GloryPathSet& set);
};

}  // namespace drumfield
