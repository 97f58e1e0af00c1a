#pragma once
#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Node;

// A script attached to a node. The node owns it; its hooks are called by the
// frame loop while the node is active in the hierarchy and the behaviour is
// enabled.
class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  Node* node() const { return node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsBeingDestroyed() const { return destroying_; }

  // Runs `routine` up to its first wait; it stops silently when this
  // behaviour is destroyed or its node is deactivated.
  Scheduler::Id StartRoutine(Routine routine, std::function<void(const Error&)> onDone = nullptr);
  void StopRoutine(Scheduler::Id id) { Scheduler::Stop(id); }
  void StopAllRoutines() { Scheduler::StopAllOf(this); }

  template <class T>
  T* GetBehaviour() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;
  friend class Application;
  void RefreshEnabledState();
  void CallStartIfNeeded();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable called and OnDisable not yet
  bool destroying_ = false;
};

}  // namespace engine
