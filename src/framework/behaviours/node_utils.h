#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace drumfield {

// Helpers on the children of scene nodes, for lists and panels that show a
// varying number of items.
namespace Utils {

// The children of `container`, last child first.
std::vector<engine::Node*> GetChildren(const engine::Node* container);

// The behaviours of type T on the children of `container`, last child first.
template <class T>
std::vector<T*> GetChildren(const engine::Node* container) {
  std::vector<T*> found;
  for (engine::Node* child : GetChildren(container)) {
    if (T* behaviour = child->GetBehaviour<T>()) found.push_back(behaviour);
  }
  return found;
}

// The behaviour of type T on the node's parent, or null.
template <class T>
T* GetParent(const engine::Node* node) {
  engine::Node* parent = node ? node->parent() : nullptr;
  return parent ? parent->GetBehaviour<T>() : nullptr;
}

// Every node with this name in the loaded scenes, inactive ones included.
std::vector<engine::Node*> FindObjects(std::string_view name);
engine::Node* FindObject(std::string_view name);

// Child i is shown exactly when i < count.
void EnableOnlyFirstChildren(engine::Node* container, int count);
// A child is shown exactly when its name equals `name` ignoring letter case.
void EnableOnlyWithName(engine::Node* container, std::string_view name);

// Destroys every child at the end of the frame.
void RemoveChildren(engine::Node* container);
void RemoveChildrenExcept(engine::Node* container, const std::vector<engine::Node*>& keep);

// Takes every child out of `container` at once, last first, so a list can be
// refilled in the same frame; the nodes themselves are freed at the end of
// the frame, when nothing can still be walking over them.
void RemoveChildrenImmediate(engine::Node* container);
void RemoveChildImmediate(engine::Node* child);

// Like RemoveChildrenImmediate, for the children that carry a T.
template <class T>
void RemoveChildrenImmediate(engine::Node* container) {
  for (engine::Node* child : GetChildren(container)) {
    if (child->GetBehaviour<T>()) RemoveChildImmediate(child);
  }
}

}  // namespace Utils

}  // namespace drumfield
