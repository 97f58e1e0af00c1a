/*
 * Plays the part of an advertising network with state held per runtime: one record for start-up
 * and request tags, another for the settings of the run. Initialising queues callbacks until a
 * scheduled delay passes, then answers them together. The settings come from setters or the
 * command line, and loads read them for their mode, their delay and a dice roll that decides
 * whether they fill.
 */
#include "engine/sdk/ad_network.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// A fixed seed makes the rolls repeat from run to run.
constexpr unsigned kDiceSeed = 20240611u;

// The stand-in network as the running game sees it.
struct AdState {
  bool started = false;
  bool initialized = false;
  bool pauseAppWhileShowing = false;
  ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
  bool silent = false;
  // Callbacks that came in before initialisation finished, answered in the order they arrived.
  std::vector<std::function<void(const std::string&)>> waiting;
};
AdState& TheAd() { return Runtime::Current().Get<AdState>(); }
// What the command line and the game chose for this run.
struct AdSettings {
  AdFillMode mode = AdFillMode::Fill;
  float fillRate = 1;
  float loadSeconds = AdNetwork::kDefaultLoadSeconds;
  float videoSeconds = AdNetwork::kCountdownSeconds;
  AdHouseCard card;
  // The network's own dice: advertisements must not shift the game's seeded
  // random sequence, or a session would not replay.
  std::minstd_rand dice{kDiceSeed};
};
AdSettings& Settings() { return Runtime::Current().Get<AdSettings>(); }
}  // namespace

void AdNetwork::Initialize(std::function<void(const std::string& status)> onInitialized) {
  auto& s = TheAd();
  if (s.initialized) {
    if (onInitialized) onInitialized(kStatusText);
    return;
  }
  if (onInitialized) s.waiting.push_back(std::move(onInitialized));
  // Calls made during start-up join the queue above without starting a second timer.
  if (s.started) return;
  s.started = true;
  Scheduler::AfterRealSeconds(kInitDelaySeconds, [] {
    auto& st = TheAd();
    if (!st.started) return;  // reset meanwhile
    st.initialized = true;
    // The list is moved out first, so a callback may call Initialize again without touching the
    // list being walked; it is answered at once, as the flag is already set.
    auto waiting = std::move(st.waiting);
    st.waiting.clear();
    for (auto& fn : waiting) fn(kStatusText);
  });
}

bool AdNetwork::IsInitialized() { return TheAd().initialized; }

void AdNetwork::SetPauseAppWhileShowing(bool pause) { TheAd().pauseAppWhileShowing = pause; }
bool AdNetwork::PauseAppWhileShowing() { return TheAd().pauseAppWhileShowing; }
void AdNetwork::SetChildDirectedTreatment(ChildDirectedTreatment tag) { TheAd().childDirected = tag; }
ChildDirectedTreatment AdNetwork::GetChildDirectedTreatment() { return TheAd().childDirected; }

void AdNetwork::SetMode(AdFillMode mode) { Settings().mode = mode; }
AdFillMode AdNetwork::Mode() { return Settings().mode; }
void AdNetwork::SetFillRate(float rate) { Settings().fillRate = std::clamp(rate, 0.0f, 1.0f); }
void AdNetwork::SetVideoSeconds(float seconds) { Settings().videoSeconds = std::max(0.0f, seconds); }
float AdNetwork::VideoSeconds() { return Settings().videoSeconds; }
void AdNetwork::SetLoadSeconds(float seconds) { Settings().loadSeconds = std::max(0.0f, seconds); }
// Instant overrides the stored delay without erasing it, so switching the mode back restores it.
float AdNetwork::LoadSeconds() { return Settings().mode == AdFillMode::Instant ? 0 : Settings().loadSeconds; }
void AdNetwork::SetHouseCard(AdHouseCard card) { Settings().card = std::move(card); }
const AdHouseCard& AdNetwork::HouseCard() { return Settings().card; }

float AdNetwork::FillRate() { return Settings().fillRate; }

// Matching is exact and case-sensitive, and `mode` is left untouched when nothing matches.
bool AdNetwork::ParseMode(const std::string& text, AdFillMode& mode) {
  static const std::pair<const char*, AdFillMode> kModes[] = {
      {"fill", AdFillMode::Fill},
      {"nofill", AdFillMode::NoFill},
      {"fail", AdFillMode::Fail},
      {"instant", AdFillMode::Instant},
  };
  for (const auto& [name, value] : kModes) {
    if (text == name) {
      mode = value;
      return true;
    }
  }
  return false;
}

// Each pair is applied as it is found, so the last of several wins. On an error, pairs before the
// faulty one have already been removed and applied.
bool AdNetwork::ExtractCommandLine(std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--ads") continue;
    AdFillMode mode;
    // The bounds test must come first, as it guards the read of the next argument. Past this check
    // `mode` has been set.
    if (i + 1 >= args.size() || !ParseMode(args[i + 1], mode)) {
      error = "--ads needs fill, nofill, fail or instant" +
              (i + 1 < args.size() ? ", got '" + args[i + 1] + "'" : std::string());
      return false;
    }
    SetMode(mode);
    args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
    // Steps back so the element that slid into this place is examined too. With {"a", "--ads",
    // "fill", "b"}, i is 1, the erase leaves {"a", "b"}, and the loop resumes at 1 with "b". At i
    // = 0 the unsigned value wraps round and the loop's increment brings it back to 0.
    --i;
  }
  return true;
}

void AdNetwork::SetSilentForTests(bool silent) { TheAd().silent = silent; }
bool AdNetwork::IsSilent() { return TheAd().silent; }

bool AdNetwork::RollFill() {
  const float rate = FillRate();
  // A full rate does not touch the dice, so such loads leave the sequence where it was.
  if (rate >= 1) return true;
  // Draws start at 0 and the comparison is strict, so a rate of 0 never fills; at 0.25 a draw of
  // 0.2 fills and 0.25 does not.
  return std::uniform_real_distribution<float>(0, 1)(Settings().dice) < rate;
}

}  // namespace engine
