#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// How the local test network answers, chosen on the command line with
// --ads. Desktop players get `Fill`; `Instant` is for those who want no
// waiting at all.
enum class AdFillMode {
  Fill,     // loads after a short delay and shows the countdown card
  NoFill,   // every load fails with "no fill"
  Fail,     // loads, but every show fails
  Instant,  // loads at once; a rewarded advertisement is earned at once
};

// Whether requests are tagged as directed at children.
enum class ChildDirectedTreatment { Unspecified, Yes, No };

// What the house advertisement shows: one of the game's own pictures and its
// texts, given by the game so the network needs to know nothing about it.
// `countdownFormat` holds "{0}" where the remaining seconds go.
struct AdHouseCard {
  std::string picture = "Splash/background";
  std::string logo = "Splash/logo";
  std::string title = "Drumfield";
  std::string text = "Lead your army across the Grimwald!";
  std::string callToAction = "Play now";
  std::string countdownFormat = "Reward in {0}";
  std::string rewardEarned = "Reward earned!";
  std::string adBadge = "Ad";
};

// Stand-in for the mobile advertising SDK: the same calls a phone binding
// takes, answered by a local test network. Nothing leaves the machine.
// Every answer arrives on a later frame on the main thread, as the real
// SDK's callbacks do.
class AdNetwork {
 public:
  static constexpr float kInitDelaySeconds = 0.5f;
  static constexpr float kDefaultLoadSeconds = 1.0f;
  // How long the viewer must watch before a rewarded advertisement pays,
  // unless a run asks for a longer video (SetVideoSeconds).
  static constexpr float kCountdownSeconds = 5;
  // A load the network has not answered by then gives up, so no caller
  // waits forever.
  static constexpr float kTimeoutSeconds = 30;
  // A card left on screen this long after its video ended closes itself:
  // the viewer walked away.
  static constexpr float kLingerSeconds = kTimeoutSeconds - kCountdownSeconds;
  static constexpr const char* kStatusText = "Ready (local test network, no requests leave the machine)";
  static constexpr const char* kNoFillMessage = "No fill";
  static constexpr const char* kShowFailedMessage = "The advertisement could not be shown";
  static constexpr const char* kNotLoadedMessage = "The advertisement is not loaded";
  static constexpr const char* kNotInitializedMessage = "The advertising network is not initialised";
  static constexpr const char* kTimedOutMessage = "The advertising network did not answer in time";
  static constexpr const char* kCommandLineUsage =
      "                 [--ads fill|nofill|fail|instant]\n";

  // Starts the network; `onInitialized` hears the status text a short
  // real-time delay later (at once when already initialised).
  static void Initialize(std::function<void(const std::string& status)> onInitialized);
  static bool IsInitialized();

  // Request configuration; the test network keeps but ignores them.
  static void SetPauseAppWhileShowing(bool pause);
  static bool PauseAppWhileShowing();
  static void SetChildDirectedTreatment(ChildDirectedTreatment tag);
  static ChildDirectedTreatment GetChildDirectedTreatment();

  static void SetMode(AdFillMode mode);
  static AdFillMode Mode();
  // Share of loads that fill in `Fill` mode, 0..1 (1 by default).
  static void SetFillRate(float rate);
  static float FillRate();
  // How long a shown advertisement's video runs before it pays (a real
  // rewarded video may run longer than the callers' patience for silence).
  static void SetVideoSeconds(float seconds);
  static float VideoSeconds();
  static void SetLoadSeconds(float seconds);
  // Seconds a load takes; none in `Instant` mode.
  static float LoadSeconds();
  static void SetHouseCard(AdHouseCard card);
  static const AdHouseCard& HouseCard();

  // "fill", "nofill", "fail" or "instant".
  static bool ParseMode(const std::string& text, AdFillMode& mode);
  // Takes "--ads MODE" out of `args` and applies it; false with `error` for
  // an unknown mode or a missing value.
  static bool ExtractCommandLine(std::vector<std::string>& args, std::string& error);

  // Whether a load fills, by the fill rate.
  static bool RollFill();

  // Shown advertisements neither open, pay, close nor time out. A real
  // network may never answer; tests stand in for one that does not, to check
  // the callers' own time-outs.
  static void SetSilentForTests(bool silent);
  static bool IsSilent();
};

}  // namespace engine
