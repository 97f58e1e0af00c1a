/*
 * Keeps the root node alive across scene loads and passes application quit, focus and pause events
 * on to each module in registry order. The module list comes from Game, so the root owns none of
 * them.
 */
#include "src/framework/modules/game_root.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/framework/modules/game.h"

namespace drumfield {

void GameRoot::Awake() {
  node()->DontDestroyOnLoad();
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void GameRoot::OnApplicationQuit() {
  for (auto& m : Game::GetModules()) m->OnApplicationQuit();
}

void GameRoot::OnApplicationFocus(bool focused) {
  for (auto& m : Game::GetModules()) m->OnApplicationFocus(focused);
}

void GameRoot::OnApplicationPause(bool paused) {
  for (auto& m : Game::GetModules()) m->OnApplicationPause(paused);
}

void GameRoot::LoadScene(const std::string& name) { engine::SceneManager::LoadScene("Scenes/" + name); }

engine::Node* GameRoot::SpawnTemplate(const engine::ObjectTemplate& objectTemplate, engine::Node* parent) {
  return engine::Templates::Instantiate(objectTemplate, parent);
}

const std::vector<std::unique_ptr<GameModule>>& GameRoot::modules() const { return Game::GetModules(); }

void GameRoot::DestroyMyself() { engine::Node::Destroy(node()); }

// Starts the game from a scene that holds this behaviour; in a game already started, Init creates
// no second root or modules.
void ForceInitGame::Awake() { Game::Init(); }

}  // namespace drumfield
