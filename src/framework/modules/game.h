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
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/game_module.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

class GameRoot;

// The framework's facade over the current game (GameContext): creates every
// module of the game's registry, starts them in dependency order and keeps
// the persistent root. Its first use in a game performs the whole start-up.
class Game {
 public:
  using OnInitCallback = std::function<void()>;

  // Identity tokens: the same in every game of the process.
  static inline const MessageKey MSG_ONPROGRESS = MessageKey::Token();
  static inline const MessageKey MSG_MODULE_INIT_DONE = MessageKey::Token();
  // `meta`: free text shown after the version in the settings popup.
  static std::string& Meta();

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
  // The development-build flag as start-up took it (before start-up, as it
  // will take it); false on a thread with no game, so logging never needs one.
  static bool IsDebug();
  static bool IsInited();
  // The template stored at "Gearloom\" + name.
  static engine::ObjectTemplate LoadTemplate(const std::string& name);

  // The modules are destroyed while every other service of the game still
  // exists; the game calls it as it ends.
  static void DropModules();

 private:
  static engine::Promise<> StartUp();
};

}  // namespace drumfield
