/*
 * Builds the current game's modules and starts them in waves. StartUp creates the root and every
 * module, then announces Game itself as activated, which sets off the first pass over the modules.
 * A module whose dependencies are met is initialized, and its completion calls ModuleActivated
 * again, which records it, runs the callbacks waiting for it and tries the remaining modules. The
 * public queries mostly call Touch first, so asking about a module can start the whole game. All
 * state lives in GameState, while the list of activated types is kept on the root.
 */
#include "src/framework/modules/game.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"
#include "src/framework/core/containers.h"

namespace drumfield {
namespace {

constexpr const char* kRootName = "== GAME ROOT ==";
constexpr const char* kTemplateFolder = "Gearloom\\";

// The framework's part of a game.
struct GameState {
  bool sharedStateReady = false;
  bool inited = false;
  bool isDebug = false;
  engine::Weak<GameRoot> root;
  int modulesCount = 0;
  engine::Promise<> initPromise;
  std::vector<std::string> moduleTypeNames;
  // Also receives Game's own name, so its size is not the number of activated modules.
  std::set<std::string> activatedTypeNames;
  std::vector<std::unique_ptr<GameModule>> modules;
  std::map<std::type_index, std::vector<Game::OnInitCallback>> onInitCallbacks;
  std::string meta;
};

GameState& S() { return GameContext::Current().Get<GameState>(); }

// Any use of the framework sets it up first.
void Touch() {
  if (!S().sharedStateReady) Game::Init();
}

const std::vector<ModuleType>& ActivatedTypes() {
  static const std::vector<ModuleType> none;
  // Without a root nothing counts as activated, so dependency checks fail for every non-empty
  // list.
  GameRoot* root = S().root.Get();
  return root ? root->activatedModulesTypes : none;
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    out += names[i];
  }
  return out;
}

}  // namespace

engine::Promise<> Game::Init() {
  auto& s = S();
  if (!s.sharedStateReady) {
    // Set before StartUp because the modules' dependency checks call Touch, which would otherwise
    // enter Init again in the middle of start-up.
    s.sharedStateReady = true;
    s.meta = "";
    StartUp();
  }
  return StartUp();
}

engine::Promise<> Game::StartUp() {
  auto& s = S();
  s.isDebug = engine::Application::isDevelopmentBuild();
  if (s.inited) return engine::Promise<>::Resolved();
  s.inited = true;
  s.moduleTypeNames.clear();
  s.activatedTypeNames.clear();
  s.modules.clear();
  s.initPromise = engine::Promise<>();
  engine::PlatformLog::Info("-- Game Init");

  // The root has to exist before the first ModuleActivated call, which throws and logs an error
  // without it.
  engine::Node* rootNode = engine::Node::Create(kRootName);
  s.root = rootNode->AddBehaviour<GameRoot>();

  const std::vector<ModuleFactory>& registry = GameContext::Current().Registry();
  s.modulesCount = int(registry.size());
  for (auto& factory : registry) {
    s.moduleTypeNames.push_back(factory.type.name);
    s.modules.push_back(factory.create());
    // Every module is created and reset before any is started. A start inside this loop would see
    // an incomplete name list, and ModuleActivated compares against its size to decide that all
    // modules are done.
    s.modules.back()->Reset();
  }
  engine::PlatformLog::Info("Game root created. Modules found: " + Join(s.moduleTypeNames));
  ModuleActivated(ModuleType::Of<Game>());
  return s.initPromise;
}

engine::Promise<> Game::OnInitialized(const ModuleType& type) {
  Touch();
  // Tested after Touch, since start-up may already have activated the type. Otherwise the promise
  // waits in onInitCallbacks for ModuleActivated, and stays pending if the type never activates.
  if (Contains(ActivatedTypes(), type)) return engine::Promise<>::Resolved();
  engine::Promise<> promise;
  S().onInitCallbacks[type.type].push_back([promise]() mutable { promise.Resolve(); });
  return promise;
}

bool Game::HaveDependencies(const ModuleTypes& types) {
  Touch();
  for (auto& t : types) {
    if (!Contains(ActivatedTypes(), t)) return false;
  }
  return true;
}

ModuleTypes Game::MissingDeps(const ModuleTypes& types) {
  Touch();
  ModuleTypes missing;
  for (auto& t : types) {
    if (!Contains(ActivatedTypes(), t)) missing.push_back(t);
  }
  return missing;
}

bool Game::IsActivated(const ModuleType& type) {
  Touch();
  return Contains(ActivatedTypes(), type);
}

void Game::ModuleActivated(const ModuleType& activatedType) {
  auto& s = S();
  Log::Message("Game.ModuleActivated: " + activatedType.name);
  s.activatedTypeNames.insert(activatedType.name);
  Rx::Publish(MSG_MODULE_INIT_DONE, activatedType.name);
  Rx::Publish(MSG_ONPROGRESS, InitializingProgress());
  try {
    GameRoot* root = s.root.Get();
    if (!root) throw std::runtime_error("the game root is gone");
    // A repeated activation stops here, before the list grows or the callbacks run, though its
    // messages have already been published.
    if (Contains(root->activatedModulesTypes, activatedType)) return;
    // Game is not in the registry and so not in moduleTypeNames; adding it would make the sizes
    // below match one module too early. With three modules the promise resolves on the third, and
    // with none on Game's own activation, as 0 equals 0.
    if (!(activatedType == ModuleType::Of<Game>())) root->activatedModulesTypes.push_back(activatedType);
    if (root->activatedModulesTypes.size() == s.moduleTypeNames.size()) s.initPromise.Resolve();
    engine::PlatformLog::Info("========== Activated: " + activatedType.name);
    // Callbacks stay registered; a class is counted once, so they run once.
    auto callbacks = s.onInitCallbacks[activatedType.type];
    // The loop walks a copy, so a callback may register another for the same type without
    // invalidating the iteration.
    for (auto& callback : callbacks) callback();
    // A start that completes within the call enters ModuleActivated again and extends the
    // activated list, so the list is checked afresh for each module. Modules still busy starting
    // are passed over by TryToInitialize itself.
    for (size_t i = 0; i < s.modules.size(); ++i) {
      GameModule* module = s.modules[i].get();
      if (!Contains(root->activatedModulesTypes, module->Type())) module->TryToInitialize();
    }
    std::vector<std::string> left;
    for (auto& module : s.modules) {
      if (!Contains(root->activatedModulesTypes, module->Type())) left.push_back(module->Type().name);
    }
    engine::PlatformLog::Info(activatedType.name + " [::::::] Modules left: " + Join(left));
  } catch (const std::exception& e) {
    Log::Error(std::string("Game.ModuleActivated failed: ") + e.what());
  } catch (...) {
    Log::Error("Game.ModuleActivated failed");
  }
}

void Game::ResetModules() {
  Touch();
  // Clears the marks of started modules but not the root's activated list, so modules already on
  // that list are not started again by later activations.
  GameModule::StaticRestart();
  for (auto& module : S().modules) module->Reset();
}

float Game::InitializingProgress() {
  auto& s = S();
  GameRoot* root = s.root.Get();
  // The zero check avoids a division by zero for an empty registry; 2 activated modules out of 8
  // give 0.25.
  if (!root || s.modulesCount == 0) return 0.0f;
  return float(root->activatedModulesTypes.size()) / float(s.modulesCount);
}

GameRoot* Game::Root() {
  Touch();
  return S().root.Get();
}

GameRoot* Game::ExistingRoot() { return S().root.Get(); }

const std::vector<std::unique_ptr<GameModule>>& Game::GetModules() {
  Touch();
  return S().modules;
}

const std::vector<std::string>& Game::AllModules() {
  Touch();
  return S().moduleTypeNames;
}

const std::set<std::string>& Game::ActivatedModules() {
  Touch();
  return S().activatedTypeNames;
}

int Game::ModulesCount() { return S().modulesCount; }
std::string& Game::Meta() { return S().meta; }

bool Game::IsDebug() {
  GameContext* game = GameContext::Find();
  if (!game) return false;
  // Both lookups use Find, so asking for the flag neither needs a game nor creates its state.
  if (const GameState* state = game->Find<GameState>(); state && state->inited) return state->isDebug;
  // Before start-up, the flag start-up will take; a worker thread has no platform to ask.
  return engine::Runtime::Find() && engine::Application::isDevelopmentBuild();
}
bool Game::IsInited() { return S().inited; }

engine::ObjectTemplate Game::LoadTemplate(const std::string& name) {
  return engine::Templates::Find(kTemplateFolder + name);
}

void Game::DropModules() {
  // Find avoids creating a GameState during teardown in a game that never used one.
  if (GameState* state = GameContext::Current().Find<GameState>()) state->modules.clear();
}

}  // namespace drumfield
