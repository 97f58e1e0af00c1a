#pragma once
#include <any>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/templates.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// Fills its node with one child per data item, reusing hidden children
// through free lists kept per behaviour class.
class CommonList : public Common {
 public:
  using ChildList = std::vector<engine::Weak<Common>>;

  void Awake() override;

  void Activate();
  void Add(const std::any& data);
  void Add(const engine::ObjectTemplate& objectTemplate, const std::any& data);
  void Clear();
  void Deactivate(Common* child);
  template <class T>
  void Sync(const std::vector<T>& items) {
    Clear();
    for (auto& item : items) Add(std::any(item));
  }

  engine::ObjectTemplate mainTemplate;
  std::optional<std::type_index> mainType;
  bool activated = false;
  std::map<std::type_index, ChildList> free;
  std::map<std::type_index, ChildList> busy;

 private:
  std::optional<std::type_index> ClassOf(const engine::ObjectTemplate& objectTemplate) const;
};

// A pool of children built from one template.
class ObjectPool : public Common {
 public:
  Common* Spawn();
  Common* Spawn(const std::any& value);
  void Dismiss(Common* child);
  void DismissAll();

  engine::ObjectTemplate objectTemplate;
  std::vector<engine::Weak<Common>> free;
  std::vector<engine::Weak<Common>> busy;
};

}  // namespace drumfield
