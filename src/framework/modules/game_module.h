#pragma once
#include <set>
#include <string>
#include <typeindex>

#include "engine/core/promise.h"
#include "src/framework/modules/module_type.h"

namespace engine {
class Node;
}

namespace drumfield {

// A service of the game, created once per process and started as soon as
// the modules it depends on have finished starting.
class GameModule {
 public:
  virtual ~GameModule() = default;

  virtual ModuleTypes GetDependencies() = 0;
  virtual engine::Promise<> Initialize() = 0;
  virtual void OnBeforeQuit() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void Reset() {}

  ModuleType Type() const { return ModuleType::Of(typeid(*this)); }

  // Starts this module if its dependencies are met.
  void TryToInitialize();

  static void StaticRestart() { initializationStarted().clear(); }
  static engine::Node* CreateSceneNode(engine::Node* parent, const std::string& name);
  // A node under the root's node, named after the module that started last.
  static engine::Node* CreateSceneNode();

  // Shared by the current game's modules: the module whose TryToInitialize
  // ran last, and the modules whose Initialize has been called.
  static ModuleType& typeLink();
  static std::set<std::type_index>& initializationStarted();
};

}  // namespace drumfield
