#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "src/battle_view/object_entity.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// A pool of entities built from one template under this node. Dismissed
// entities are hidden and reused by the next Spawn, so a battle only ever
// creates as many as are on screen at once. Entities run on real frame
// time, so a paused or slowed simulation does not freeze them mid-flight.
template <class T>
class ObjectSystem : public CommonWithModel<T> {
 public:
  using Entity = ObjectEntity<T>;

  // What entities are built from. Template factories build a fresh tree per
  // call, so there is no authored copy on screen to hide.
  engine::ObjectTemplate entityTemplate;

  void Awake() override { OnCreated(); }
  void Update() override { UpdateEntities(engine::Time::unscaledDeltaTime()); }

  // A free entity, or a new one when none is free; busy and active. Null
  // (logged) when the template is missing or builds no entity.
  Entity* Spawn() {
    Entity* entity = TakeFree();
    if (!entity) {
      if (!entityTemplate) {
        engine::PlatformLog::Error(this->GetSignature() + " has no entity template");
        return nullptr;
      }
      ++seq;
      engine::Node* built = engine::Templates::Instantiate(entityTemplate, this->node());
      entity = built ? built->template GetBehaviour<Entity>() : nullptr;
      if (!entity) {
        engine::PlatformLog::Error(this->GetSignature() + ": the entity template builds no entity");
        if (built) engine::Node::Destroy(built);
        return nullptr;
      }
    }
    busy.emplace_back(entity);
    entity->node()->SetActive(true);
    return entity;
  }

  Entity* Spawn(const T& obj) {
    Entity* entity = Spawn();
    if (!entity) return nullptr;
    entity->Initialize(obj);
    entity->node()->SetName(SceneObjectName(obj));
    return entity;
  }

  virtual std::string SceneObjectName(const T& /*data*/) const { return "Entity" + std::to_string(seq); }

  void Dismiss(Entity* obj) {
    if (!obj) return;
    Remove(busy, obj);
    if (!Contains(free, obj)) free.emplace_back(obj);
    if (obj->node()) obj->node()->SetActive(false);
  }

  void DismissAll() {
    auto snapshot = busy;
    for (auto& weak : snapshot) Dismiss(weak.Get());
  }

  // One frame for every busy entity. Entities dismissed by an earlier one
  // in the same frame are skipped.
  void UpdateEntities(float deltaTime) {
    snapshot_ = busy;
    for (auto& weak : snapshot_) {
      Entity* entity = weak.Get();
      if (entity && IsBusy(entity)) entity->UpdateTime(deltaTime);
    }
    snapshot_.clear();
  }

  bool IsBusy(const Entity* obj) const { return Contains(busy, obj); }
  size_t BusyCount() const { return busy.size(); }
  size_t FreeCount() const { return free.size(); }
  int Seq() const { return seq; }

 protected:
  // The creation step; systems that are singletons of their scene extend it.
  virtual void OnCreated() {}

 private:
  using List = std::vector<engine::Weak<Entity>>;

  static bool Contains(const List& list, const Entity* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const engine::Weak<Entity>& w) { return w.Get() == obj; });
  }
  static void Remove(List& list, const Entity* obj) {
    std::erase_if(list, [obj](const engine::Weak<Entity>& w) { return w.Get() == obj || !w; });
  }
  // An entity whose node was destroyed behind the pool's back is dropped.
  Entity* TakeFree() {
    while (!free.empty()) {
      Entity* entity = free.back().Get();
      free.pop_back();
      if (entity && entity->node() && !entity->node()->IsBeingDestroyed()) return entity;
    }
    return nullptr;
  }

  int seq = 0;
  List free;
  List busy;
  List snapshot_;
};

}  // namespace drumfield
