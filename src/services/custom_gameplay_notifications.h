#pragma once
#include <array>

#include "src/economy/player_resources.h"
#include "src/framework/modules/game_module.h"

namespace drumfield {

// Decides what the device reminds the player of while the game is away: each
// regenerating resource that is not full, at the moment it is full again,
// and a series of come-back reminders. Returning cancels them all.
class CustomGameplayNotifications : public GameModule {
 public:
  // 1, 2, 3, 7, 8, 14, 15, 23 and 24 days.
  static constexpr std::array<double, 9> kReturnDelays = {86400,   172800,  259200,  604800, 691200,
                                                           1209600, 1296000, 1987200, 2073600};
  static constexpr const char* kReturnTitle = "notify.returnTitle";
  static constexpr const char* kCallText = "notify.call";
  // Title and text keys end in a digit from 1 to this.
  static constexpr int kTextVariants = 5;

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // Clears, and with `active` schedules the refills and the reminders.
  static void Schedule(bool active);
  // Seconds from `now` until a balance of `have` is full again: what is left
  // of the period in progress, plus a period for every further step missing.
  // 0 when it is full or will be at the next check; never negative.
  static double SecondsUntilFull(const AutoRefillResourceConfig& refill, double have, double lastRefilled,
                                 double now);
  // "notify.energyTitle" for energy, "notify.keyTitle" for keys.
  static std::string RefillTitleKey(ResourceId id);
};

}  // namespace drumfield
