#pragma once
#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/modules/module_type.h"

namespace drumfield {

class GameModule;

// The persistent root of the framework: hosts module nodes and long-lived
// routines and forwards application events to every module.
class GameRoot : public Common {
 public:
  static constexpr int kTargetFrameRate = 300;

  // The modules that finished starting, in the order they finished.
  std::vector<ModuleType> activatedModulesTypes;

  void Awake() override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  void LoadScene(const std::string& name);
  engine::Node* SpawnTemplate(const engine::ObjectTemplate& objectTemplate, engine::Node* parent);
  const std::vector<std::unique_ptr<GameModule>>& modules() const;
  void DestroyMyself();
};

// Starts the framework when its scene starts directly.
class ForceInitGame : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace drumfield
