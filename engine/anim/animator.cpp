/*
 * Plays a controller's clips on a node as a state machine. Each Advance adds time to the current
 * state, lets Fire take the transitions that are due, then has Apply write the resulting pose to
 * the sprite and transforms. The controller is shared and const, so the parameters are copied into
 * the animator when it starts and change only there. Starting is lazy: setters, Play and Advance
 * all go through EnsureStarted, so they work before Start has run.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// This overload pair lets Sample interpolate float and Vec3 keys with the same code.
float LerpValue(float a, float b, float t) { return Lerp(a, b, t); }
Vec3 LerpValue(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }

// Needs at least one key, sorted by time; Apply checks for empty lists first. Times outside the
// keys hold the first or last value. With keys 0 at 0 s and 10 at 2 s, time 0.5 gives t = 0.25 and
// the value 2.5.
template <class T>
T Sample(const std::vector<AnimationClip::Key<T>>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
      return LerpValue(keys[i - 1].value, keys[i].value, t);
    }
  }
  return keys.back().value;
}

}  // namespace

// Without a controller nothing is marked as started, so one assigned later still gets its
// parameters and default state on the next call.
void Animator::EnsureStarted() {
  if (started_ || !controller) return;
  started_ = true;
  floats_ = controller->floats;
  bools_ = controller->bools;
  for (const std::string& t : controller->triggers) triggers_[t] = false;
  state_ = controller->defaultState;
  time_ = 0;
  Apply();
}

void Animator::Start() { EnsureStarted(); }

// The trigger stays set across frames until a transition uses it or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
  EnsureStarted();
  if (auto it = triggers_.find(name); it != triggers_.end()) it->second = true;
}

void Animator::ResetTrigger(const std::string& name) {
  EnsureStarted();
  if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

void Animator::SetFloat(const std::string& name, float value) {
  EnsureStarted();
  if (auto it = floats_.find(name); it != floats_.end()) it->second = value;
}

// Being const, this does not start the animator: before the start it returns 0, not the
// controller's starting value.
float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0 : it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
  EnsureStarted();
  if (auto it = bools_.find(name); it != bools_.end()) it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// Asks the controller rather than the copied values, so it also answers before the start.
bool Animator::HasParameter(const std::string& name) const {
  if (!controller) return false;
  const auto& c = *controller;
  return c.floats.count(name) || c.bools.count(name) ||
         std::find(c.triggers.begin(), c.triggers.end(), name) != c.triggers.end();
}

// Playing the current state restarts it. The pose is applied at once, without waiting for the next
// Update; an unknown state changes nothing.
void Animator::Play(const std::string& state) {
  EnsureStarted();
  if (!controller || !controller->states.count(state)) return;
  state_ = state;
  time_ = 0;
  Apply();
}

// 3 seconds into a 2-second clip gives 1.5. A clip without length gives 0, so an exit time above 0
// is not reached in it.
float Animator::normalizedTime() const {
  if (!controller) return 0;
  auto it = controller->states.find(state_);
  if (it == controller->states.end() || it->second.clip.length <= 0) return 0;
  return time_ / it->second.clip.length;
}

void Animator::Update() { Advance(Time::deltaTime()); }

// Takes at most one transition, the first in list order that fits, so that order is the priority.
// Needs a controller, which Advance has checked.
bool Animator::Fire() {
  using Kind = AnimatorController::Condition::Kind;
  for (const auto& tr : controller->transitions) {
    if (!tr.from.empty() && tr.from != state_) continue;
    if (tr.from.empty() && tr.to == state_) continue;
    if (!controller->states.count(tr.to)) continue;
    if (tr.hasExitTime && normalizedTime() < tr.exitTime) continue;
    if (!tr.hasExitTime && tr.conditions.empty()) continue;  // would fire every frame
    bool met = true;
    for (const auto& c : tr.conditions) {
      switch (c.kind) {
        case Kind::Trigger: {
          auto it = triggers_.find(c.parameter);
          met = it != triggers_.end() && it->second;
          break;
        }
        case Kind::Greater: met = GetFloat(c.parameter) > c.threshold; break;
        case Kind::Less: met = GetFloat(c.parameter) < c.threshold; break;
        case Kind::IsTrue: met = GetBool(c.parameter); break;
        case Kind::IsFalse: met = !GetBool(c.parameter); break;
      }
      if (!met) break;
    }
    if (!met) continue;
    // Triggers are used up only once every condition holds; a transition that fails on another
    // condition leaves them set for later.
    for (const auto& c : tr.conditions) {
      if (c.kind == Kind::Trigger) triggers_[c.parameter] = false;
    }
    state_ = tr.to;
    time_ = 0;
    return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  EnsureStarted();
  if (!controller) return;
  auto it = controller->states.find(state_);
  if (it != controller->states.end()) time_ += dt * speed * it->second.speed;
  // A few transitions may chain in one frame (a state with exit time 0);
  // the bound stops a cycle of them from spinning.
  constexpr int kMaxTransitionsPerFrame = 4;
  for (int i = 0; i < kMaxTransitionsPerFrame && Fire(); ++i) {
  }
  // Applied after the transitions, so a newly entered state shows its first pose in this same
  // frame.
  Apply();
}

void Animator::Apply() {
  if (!controller || !node()) return;
  auto it = controller->states.find(state_);
  if (it == controller->states.end()) return;
  const AnimationClip& clip = it->second.clip;
  float t = time_;
  // At 2.5 s a looping 1-second clip shows 0.5 s, while one that does not loop holds its end.
  if (clip.length > 0) t = clip.loop ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
  if (!clip.frames.empty()) {
    float fraction = clip.length > 0 ? t / clip.length : 1;
    // The end of a clip gives fraction 1, an index one past the last frame, hence the clamp. With
    // four frames over one second, 0.6 s shows frame 2 and 1 s shows frame 3.
    size_t frame = std::min(clip.frames.size() - 1, size_t(fraction * float(clip.frames.size())));
    if (auto* sr = node()->GetBehaviour<SpriteRenderer>()) sr->sprite = clip.frames[frame];
  }
  for (const auto& track : clip.tracks) {
    Node* target = track.target.empty() ? node() : node()->FindChild(track.target);
    if (!target) continue;
    if (!track.position.empty()) target->transform.localPosition = Sample(track.position, t);
    if (!track.scale.empty()) target->transform.localScale = Sample(track.scale, t);
    if (!track.rotationZ.empty()) target->transform.localRotationZ = Sample(track.rotationZ, t);
  }
}

}  // namespace engine
