#include "src/framework/modules/scene_loader.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/text/localized_text.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

// Above every scene's interface, popups included.
constexpr int kCurtainSortingOrder = 1000;
constexpr float kCurtainTextSize = 56;
constexpr float kCurtainTextBottom = 160;
constexpr float kCurtainTextHeight = 100;

// The current game's curtain, its scene listeners and who wants to hear
// that a scene is being left.
struct LoaderState {
  engine::Weak<engine::Node> go;
  engine::Weak<engine::Node> canvas;
  int loadedListener = 0;
  int unloadingListener = 0;
  // Outlive every restart of the modules: the game installs them once.
  std::vector<std::function<void()>> leavingListeners;
};

LoaderState& TheLoader() { return GameContext::Current().Get<LoaderState>(); }
std::vector<std::function<void()>>& LeavingListeners() { return TheLoader().leavingListeners; }

void TellSceneLeaving() {
  for (auto& listener : LeavingListeners()) listener();
}

engine::Node* UiNode(const std::string& name, engine::Node* parent) {
  engine::Node* node = engine::Node::Create(name, parent);
  node->layer = engine::Layers::UI;
  engine::RectTransform::Of(node);
  return node;
}

engine::Node* BuildCurtain(engine::Node* parent) {
  engine::Node* root = UiNode("SceneLoader", parent);
  root->AddBehaviour<engine::Canvas>()->sortingOrder = kCurtainSortingOrder;

  engine::Node* veil = UiNode("Veil", root);
  engine::RectTransform::Of(veil)->Stretch();
  auto* image = veil->AddBehaviour<engine::Image>();  // also swallows taps during the switch
  image->sprite = AssetDB::LoadSprite("UI/curtain");
  if (!image->sprite) image->color = {0.12f, 0.08f, 0.18f, 1};

  engine::Node* label = UiNode("Loading Text", root);
  auto* rect = engine::RectTransform::Of(label);
  rect->SetAnchors({0, 0}, {1, 0});
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, kCurtainTextBottom};
  rect->sizeDelta = {0, kCurtainTextHeight};
  auto* text = label->AddBehaviour<engine::Text>();
  text->fontSize = kCurtainTextSize;
  text->bold = true;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  text->color = {1, 0.96f, 0.88f, 1};
  auto* localized = label->AddBehaviour<LocalizedText>();
  localized->key = "ui.loading";
  localized->Refresh();
  return root;
}

}  // namespace

ModuleTypes SceneLoader::GetDependencies() { return {}; }

engine::Promise<> SceneLoader::Initialize() {
  auto& state = TheLoader();
  engine::Node* go = CreateSceneNode();
  state.go = go;
  state.canvas = nullptr;
  if (auto curtain = Game::LoadTemplate(kCurtainTemplate)) {
    engine::Node* canvas = Game::Root()->SpawnTemplate(curtain, go);
    state.canvas = canvas;
    if (canvas) canvas->SetActive(false);
  }
  engine::PlatformLog::Info("Current scene: " + CurrentScene());
  if (state.loadedListener) engine::SceneManager::RemoveLoadedListener(state.loadedListener);
  if (state.unloadingListener) engine::SceneManager::RemoveUnloadingListener(state.unloadingListener);
  // The engine unloads the old scene before it builds the next, so UI names
  // are dropped right before the next scene claims them afresh, however the
  // load was asked for.
  state.unloadingListener = engine::SceneManager::AddUnloadingListener([](engine::Scene&) { TellSceneLeaving(); });
  // When start-up runs inside a scene's build, that scene's own notice follows
  // in this frame; it was named above.
  engine::Scene* startScene = engine::SceneManager::ActiveScene();
  auto startFrame = engine::Time::frameCount();
  state.loadedListener = engine::SceneManager::AddLoadedListener([startScene, startFrame](engine::Scene& scene) {
    // A load asked for while this scene was being built keeps the curtain up.
    if (!engine::SceneManager::HasPendingLoad()) SetCurtainActivity(false);
    if (&scene == startScene && engine::Time::frameCount() == startFrame) return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", double(engine::Time::time()));
    engine::PlatformLog::Info("Scene loaded: " + scene.name() + " at " + seconds + " s");
  });
  return engine::Promise<>::Resolved();
}

void SceneLoader::LoadScene(const std::string& name) {
  // The old scene's elements no longer answer to their names while it unloads.
  TellSceneLeaving();
  Log::Message("Loading scene " + name);
  SetCurtainActivity(true);
  engine::SceneManager::LoadScene(kScenePrefix + name);
}

void SceneLoader::AddSceneLeavingListener(std::function<void()> listener) {
  LeavingListeners().push_back(std::move(listener));
}

void SceneLoader::SetCurtainActivity(bool active) {
  if (engine::Node* canvas = Canvas()) canvas->SetActive(active);
}

std::string SceneLoader::CurrentScene() { return engine::SceneManager::ActiveSceneName(); }

engine::Node* SceneLoader::Go() { return TheLoader().go.Get(); }
engine::Node* SceneLoader::Canvas() { return TheLoader().canvas.Get(); }

void SceneLoader::RegisterCurtainTemplate() {
  engine::Templates::Register(std::string("Gearloom\\") + kCurtainTemplate, BuildCurtain);
}

}  // namespace drumfield
