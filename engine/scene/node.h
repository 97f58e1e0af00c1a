#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/behaviour_cast.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// Named layers nodes can be on; UI events only reach nodes on the UI layer.
namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
}  // namespace Layers

// A node of the scene tree: a name, a parent, ordered children, behaviours
// and a transform. The tree owns nodes; hold `Weak<Node>` elsewhere.
class Node : public Object {
 public:
  // A new node under `parent`, or at the top of the active scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  // Destroys at the end of the frame (children and behaviours with it).
  static void Destroy(Node* node);
  // Destroys after `seconds` of game time.
  static void DestroyAfter(Node* node, float seconds);

  ~Node() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Null for a node at the top of its scene.
  Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  Scene* scene() const { return scene_; }
  // The hidden container that holds a scene's top nodes.
  bool IsSceneRoot() const { return parent_ == nullptr; }

  size_t ChildCount() const { return children_.size(); }
  Node* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Moves this node under `parent` (the active scene's top when null), last
  // among its new siblings. `keepWorldPosition` keeps where it appears.
  void SetParent(Node* parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Node* ancestor) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyRequested() const { return destroyRequested_; }
  // This node or an ancestor is to be destroyed at the end of the frame.
  bool IsBeingDestroyed() const;

  int layer = Layers::Default;
  Transform transform;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  Vec3 WorldScale() const;
  float WorldRotationZ() const;
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

  template <class T, class... Args>
  T* AddBehaviour(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = behaviour.get();
    Attach(std::move(behaviour));
    return raw;
  }
  template <class T>
  T* GetBehaviour() const {
    for (auto& b : behaviours_) {
      if (auto* t = BehaviourCast<T>(b.get()); t && !b->IsBeingDestroyed()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (auto& b : behaviours_) {
      if (auto* t = BehaviourCast<T>(b.get()); t && !b->IsBeingDestroyed()) out.push_back(t);
    }
    return out;
  }
  // This node first, then descendants depth-first.
  template <class T>
  T* GetBehaviourInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetBehaviour<T>()) return t;
    for (auto& c : children_) {
      if (auto* t = c->GetBehaviourInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void CollectBehavioursInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetBehaviours<T>()) out.push_back(t);
    for (auto& c : children_) c->CollectBehavioursInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  void DestroyBehaviour(Behaviour* behaviour);

  // A direct child by name, or by a "a/b/c" path of children.
  Node* FindChild(std::string_view path) const;
  // The first descendant (depth-first, including inactive) with this name.
  Node* Find(std::string_view name) const;
  // The first node with this name in any loaded scene; active nodes only.
  static Node* FindAnywhere(std::string_view name);

  // Moves this node's top ancestor to the scene that survives scene changes.
  void DontDestroyOnLoad();

  // Frees what Destroy asked for; the frame loop calls it at the end of a frame.
  static void FlushDestroyed();

 private:
  friend class Scene;
  friend class Application;
  Node(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Behaviour> behaviour);
  std::unique_ptr<Node> DetachFromParent();
  void SetScene(Scene* scene);
  void RefreshActiveState();
  // Runs OnDisable/OnDestroy of this subtree before it is freed.
  void NotifyDestroy();

  std::string name_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
};

template <class T>
T* Behaviour::GetBehaviour() const {
  return node_ ? node_->GetBehaviour<T>() : nullptr;
}

}  // namespace engine
