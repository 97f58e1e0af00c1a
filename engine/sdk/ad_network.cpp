#include "engine/sdk/ad_network.h"

#include <vector>

#include "engine/core/routine.h"

namespace engine {
namespace {
struct AdState {
  bool started = false;
  bool initialized = false;
  bool rewardedFill = true;
  std::vector<std::function<void()>> waiting;
};
AdState& State() {
  static AdState state;
  return state;
}
}  // namespace

void AdNetwork::Initialize(std::function<void()> onInitialized) {
  auto& s = State();
  if (s.initialized) {
    if (onInitialized) onInitialized();
    return;
  }
  if (onInitialized) s.waiting.push_back(std::move(onInitialized));
  if (s.started) return;
  s.started = true;
  Scheduler::AfterRealSeconds(kInitDelaySeconds, [] {
    auto& st = State();
    st.initialized = true;
    auto waiting = std::move(st.waiting);
    st.waiting.clear();
    for (auto& fn : waiting) fn();
  });
}

bool AdNetwork::IsInitialized() { return State().initialized; }
bool AdNetwork::IsRewardedLoaded() { return State().initialized && State().rewardedFill; }
void AdNetwork::SetRewardedFillForTests(bool fill) { State().rewardedFill = fill; }
void AdNetwork::ResetForTests() { State() = AdState{}; }

}  // namespace engine
