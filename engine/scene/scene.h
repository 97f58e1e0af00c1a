#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace engine {

// One loaded scene: a tree of nodes under a hidden container.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Node* root() const { return root_.get(); }
  std::vector<Node*> TopNodes() const;

  // Active, enabled behaviours in tree order; the frame loop calls their hooks.
  std::vector<Weak<Behaviour>> ActiveBehaviours() const;
  void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) const;

 private:
  std::string name_;
  std::unique_ptr<Node> root_;
};

}  // namespace engine
