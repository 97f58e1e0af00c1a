/*
 * Logs each event, fans it out to the registered providers and keeps the id of the play session.
 * Everything mutable sits in one AnalyticsState per game context, which the static methods reach
 * through TheAnalytics(), so sending needs no Analytics instance. Initialize adds a node whose
 * AnalyticsGO calls UpdateSessionID at each fixed step; a long enough gap between those calls is
 * what brings a new id. Providers get only the events sent after they registered.
 */
#include "src/services/analytics.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <random>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/sdk/analytics_event_file.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {

// XORed into the run's seed so that this stream differs from one seeded with the plain value.
// Changing it changes the ids a replayed run gets.
constexpr uint64_t kSessionStreamSalt = 0x5e55105e55105e55ull;

// The current game's providers, its session (`_sessionID`, `lastTimeActive`)
// and the stream its session ids come from.
struct AnalyticsState {
  std::vector<AnalyticsProvider*> providers;
  std::optional<std::string> _sessionID;
  double lastTimeActive = 0;
  std::mt19937_64 stream;
  std::optional<uint64_t> seededWith;
};

AnalyticsState& TheAnalytics() { return GameContext::Current().Get<AnalyticsState>(); }

// Session ids come from a stream of their own, seeded from the run's seed:
// a session renewed in the background must not change the next battle's
// draws, and a replayed run still gets the same ids.
std::string NewSessionId() {
  std::mt19937_64& stream = TheAnalytics().stream;
  std::optional<uint64_t>& seededWith = TheAnalytics().seededWith;
  // Reseed only when the run's seed has changed. Reseeding on every call would give each session
  // of a run the same id.
  if (seededWith != engine::Random::CurrentSeed()) {
    seededWith = engine::Random::CurrentSeed();
    stream.seed(*seededWith ^ kSessionStreamSalt);
  }
  uint64_t high = stream();
  uint64_t low = stream();
  // Replaces the top four of the low 16 bits, so a low word of 0xABCD becomes 0x4BCD and the third
  // group starts with 4.
  high = (high & ~uint64_t(0xF000)) | uint64_t(0x4000);                // version 4
  // Only the top two bits change: a leading digit of F becomes B, and the fourth group starts with
  // 8, 9, a or b.
  low = (low & ~(uint64_t(0xC) << 60)) | (uint64_t(0x8) << 60);        // RFC 4122 variant
  // 32 hex digits, four hyphens and the terminating zero make 37.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32),
                unsigned((high >> 16) & 0xFFFF), unsigned(high & 0xFFFF), unsigned(low >> 48),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace

ModuleTypes Analytics::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Analytics::Initialize() {
  engine::Node* node = CreateSceneNode();
  node->AddBehaviour<AnalyticsGO>();
  const auto config = Config();
  engine::AnalyticsEventFile::SetEnabled(!config || config->localEventFile);
  UpdateSessionID();
  return engine::Promise<>::Resolved();
}

void Analytics::Reset() {
  TheAnalytics().providers.clear();
  GameModuleConfigured::Reset();
}

void Analytics::RegisterProvider(AnalyticsProvider* provider) {
  std::vector<AnalyticsProvider*>& providers = TheAnalytics().providers;
  // Registering twice has no effect, so a module initialized again still gets each event once. The
  // list does not own its pointers.
  if (!provider || std::find(providers.begin(), providers.end(), provider) != providers.end()) return;
  providers.push_back(provider);
}

void Analytics::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  Log::Message("ANALYTICS <<< " + eventName + " <<< " + DictionaryToString(parameters));
  // A provider may register or leave while it handles the event.
  const std::vector<AnalyticsProvider*> receivers = TheAnalytics().providers;
  for (AnalyticsProvider* provider : receivers) {
    try {
      provider->SendEvent(eventName, parameters);
    } catch (...) {
      Log::Error("Analytics: a provider failed to send " + eventName + ": " +
                 engine::ErrorText(std::current_exception()));
    }
  }
}

std::string Analytics::DictionaryToString(const AnalyticsParameters& parameters) {
  std::string text = "{ ";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) text += ", ";
    first = false;
    text += "\"" + key + "\": \"" + value + "\"";
  }
  return text + " }";
}

const std::string& Analytics::SessionId() {
  if (!TheAnalytics()._sessionID) UpdateSessionID();
  // The reference points into the shared state, and the next renewal overwrites that string; copy
  // it to keep an id.
  return *TheAnalytics()._sessionID;
}

void Analytics::UpdateSessionID() {
  AnalyticsState& state = TheAnalytics();
  const double now = Utils::GetCurrentTimestampFull();
  // A gap of exactly 300 seconds keeps the id, 301 renews it. A clock set back gives a negative
  // gap and keeps it too.
  if (!state._sessionID || now - state.lastTimeActive > kSessionTimeoutSeconds) state._sessionID = NewSessionId();
  state.lastTimeActive = now;
}

void AnalyticsGO::FixedUpdate() { Analytics::UpdateSessionID(); }

DRUMFIELD_RECORD_DEFINE(AnalyticsData)
DRUMFIELD_RECORD_DEFINE(AnalyticsConfig)

}  // namespace drumfield
