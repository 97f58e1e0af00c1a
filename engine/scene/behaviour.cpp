/*
 * Turns changes of the enabled flag, the node's activity and destruction into lifecycle hooks,
 * with RefreshEnabledState calling OnEnable or OnDisable only when the combined state flips.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/node.h"

namespace engine {

Behaviour::~Behaviour() { Scheduler::StopAllOf(this); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshEnabledState();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && node_ && node_->activeInHierarchy();
}

Scheduler::Id Behaviour::StartRoutine(Routine routine, std::function<void(const Error&)> onDone) {
  return Scheduler::Start(std::move(routine), this, std::move(onDone));
}

void Behaviour::RefreshEnabledState() {
  bool nodeActive = node_ && node_->activeInHierarchy() && !destroying_;
  if (nodeActive && !awoken_) {
    // Set before the hook, so a refresh triggered from inside Awake does not call it again.
    awoken_ = true;
    Awake();
  }
  bool should = nodeActive && enabled_ && awoken_;
  if (should == enabledState_) return;
  enabledState_ = should;
  if (should) {
    OnEnable();
  } else {
    OnDisable();
  }
}

void Behaviour::CallStartIfNeeded() {
  if (started_) return;
  started_ = true;
  Start();
}

}  // namespace engine
