#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/promise.h"
#include "engine/scene/templates.h"
#include "src/framework/modules/game_module.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

class GameRoot;

// How a module class is made; the registry is a list of these.
struct ModuleFactory {
  ModuleType type;
  std::function<std::unique_ptr<GameModule>()> create;

  template <class T>
  static ModuleFactory Of() {
    return {ModuleType::Of<T>(), [] { return std::make_unique<T>(); }};
  }
};

// The framework's facade: creates every module, starts them in dependency
// order and keeps the persistent root. Its first use from anywhere performs
// the whole start-up.
class Game {
 public:
  using OnInitCallback = std::function<void()>;

  static inline const MessageKey MSG_ONPROGRESS = MessageKey::Token();
  static inline const MessageKey MSG_MODULE_INIT_DONE = MessageKey::Token();
  // Free text shown after the version in the settings popup.
  static inline std::string meta;

  static engine::Promise<> Init();
  static engine::Promise<> OnInitialized(const ModuleType& type);
  template <class T>
  static engine::Promise<> OnInitialized() {
    return OnInitialized(ModuleType::Of<T>());
  }
  static bool HaveDependencies(const ModuleTypes& types);
  static ModuleTypes MissingDeps(const ModuleTypes& types);
  static bool IsActivated(const ModuleType& type);
  template <class T>
  static bool IsActivated() {
    return IsActivated(ModuleType::Of<T>());
  }
  static void ModuleActivated(const ModuleType& activatedType);
  static void ResetModules();
  static float InitializingProgress();

  static GameRoot* Root();
  // The root without starting anything (routines that outlive their caller).
  static GameRoot* ExistingRoot();
  static const std::vector<std::unique_ptr<GameModule>>& GetModules();
  template <class T>
  static T* Get() {
    for (auto& m : GetModules()) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }
  static const std::vector<std::string>& AllModules();
  static const std::set<std::string>& ActivatedModules();
  static int ModulesCount();
  static bool IsDebug();
  static bool IsInited();
  // The template stored at "Gearloom\" + name.
  static engine::ObjectTemplate LoadTemplate(const std::string& name);

  // The module classes the game runs, in registry order, as the game's
  // assembly installed them (none until it has).
  static std::vector<ModuleFactory> DefaultRegistry();
  // Installs the list every start-up without a test registry uses; the
  // framework knows no module above it, so the game supplies them.
  static void SetDefaultRegistry(std::function<std::vector<ModuleFactory>()> registry);
  // Forgets everything, destroys the root and uses `registry` from the next
  // start-up (tests).
  static void ResetForTests(std::vector<ModuleFactory> registry);

 private:
  static engine::Promise<> StartUp();
};

}  // namespace drumfield
