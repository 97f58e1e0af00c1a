/*
 * Starts a module once its dependencies are activated and reports its completion to Game, which
 * then tries the modules still waiting. A module that cannot start yet is only logged, and the
 * next activation tries it again.
 */
#include "src/framework/modules/game_module.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

struct ModuleStartState {
  ModuleType typeLink;
  std::set<std::type_index> initializationStarted;
};

ModuleStartState& Started() { return GameContext::Current().Get<ModuleStartState>(); }

std::string JoinNames(const ModuleTypes& types) {
  std::string out;
  for (size_t i = 0; i < types.size(); ++i) {
    if (i) out += ", ";
    out += types[i].name;
  }
  return out;
}
}  // namespace

ModuleType& GameModule::typeLink() { return Started().typeLink; }
std::set<std::type_index>& GameModule::initializationStarted() { return Started().initializationStarted; }

void GameModule::TryToInitialize() {
  ModuleType self = Type();
  if (initializationStarted().count(self.type)) return;
  try {
    ModuleTypes dependencies = GetDependencies();
    // Set before Initialize so that a CreateSceneNode() call made directly in it names the node
    // after this module.
    typeLink() = self;
    if (Game::HaveDependencies(dependencies)) {
      // Marked before Initialize runs, because another activation may come while this module is
      // still starting and must not start it twice.
      initializationStarted().insert(self.type);
      Log::Message("============>>>=============== Activating: " + self.name);
      Initialize()
          .Then([self] {
            Log::Message("=== Initialized: " + self.name);
            Game::ModuleActivated(self);
          })
          .Catch([self](const engine::Error& error) {
            // The started mark stays after a failure, so later passes do not retry the module, and
            // those that depend on it keep waiting.
            Log::Problem(self.name + " failed to start: " + engine::ErrorText(error));
          });
    } else {
      Log::Message("InQueue: " + self.name + " missing deps: " + JoinNames(Game::MissingDeps(dependencies)));
    }
  } catch (const std::exception& e) {
    engine::PlatformLog::Error(self.name + " failed to start: " + e.what());
  } catch (...) {
    engine::PlatformLog::Error(self.name + " failed to start");
  }
}

engine::Node* GameModule::CreateSceneNode(engine::Node* parent, const std::string& name) {
  return engine::Node::Create(name, parent);
}

engine::Node* GameModule::CreateSceneNode() {
  GameRoot* root = Game::Root();
  return CreateSceneNode(root ? root->node() : nullptr, typeLink().name);
}

}  // namespace drumfield
