#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace engine {

// One animation: sprite frames for the node's SpriteRenderer and/or
// transform keys for the node or one of its children.
struct AnimationClip {
  template <class T>
  struct Key {
    float time = 0;
    T value{};
  };
  // Keys on one node's transform; `target` is a child path ("" = the
  // animator's own node). Empty key lists leave that property alone.
  struct TransformTrack {
    std::string target;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Vec3>> scale;
    std::vector<Key<float>> rotationZ;
  };

  float length = 1;  // seconds
  bool loop = false;
  std::vector<SpritePtr> frames;  // spread evenly over `length`
  std::vector<TransformTrack> tracks;
};

// A state machine of clips. Transitions fire on conditions over the
// animator's parameters; a trigger is used up by the transition it fires.
struct AnimatorController {
  struct Condition {
    enum class Kind { Trigger, Greater, Less, IsTrue, IsFalse } kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // "" fires from any state (except `to` itself)
    std::string to;
    std::vector<Condition> conditions;
    // When set, only once the state has played this fraction of its clip
    // (1 = to its end); with no conditions it fires by itself then.
    bool hasExitTime = false;
    float exitTime = 1;
  };
  struct State {
    AnimationClip clip;
    float speed = 1;
  };

  std::map<std::string, State> states;
  std::string defaultState;
  std::vector<Transition> transitions;
  // Parameters and their starting values; triggers start unset.
  std::map<std::string, float> floats;
  std::map<std::string, bool> bools;
  std::vector<std::string> triggers;
};

// Plays an AnimatorController on its node. Setting a parameter the
// controller does not have does nothing.
class Animator : public Behaviour {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Jumps to a state from its start.
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  // Time in the state over the clip's length (grows past 1 when looping).
  float normalizedTime() const;

  void Start() override;
  void Update() override;
  // Advances by `dt` seconds (Update uses the frame time).
  void Advance(float dt);

 private:
  void EnsureStarted();
  bool Fire();
  void Apply();

  bool started_ = false;
  std::string state_;
  float time_ = 0;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
};

}  // namespace engine
