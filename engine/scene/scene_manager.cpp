/*
 * Turns scene names into built scenes. Builders sit in a process-wide map under a normalised key,
 * while the active scene, the persistent scene, the pending request and the listeners belong to
 * the current runtime. A requested load only stores a key; processing it later runs the immediate
 * load, which tells the unloading listeners, frees the old scene, runs the builder on an empty new
 * one and then tells the loaded listeners.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr const char* kScenePrefix = "scenes/";

struct RegisteredScene {
  std::string name;  // as registered, for the scene's own name
  SceneManager::Builder builder;
};

// The scenes this program can build: builders registered once, which hold
// no state of any game, so every game of the process shares them.
std::map<std::string, RegisteredScene>& SceneBuilders() {
  static std::map<std::string, RegisteredScene> scenes;
  return scenes;
}

// The scenes of the running game and who listens to their changes.
struct ManagerState {
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::string pending;
  std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
  std::vector<std::pair<int, SceneManager::UnloadingListener>> unloadingListeners;
  // Both listener lists draw from this counter, so an id is unique across them, and 0 is never
  // handed out.
  int nextListener = 1;
};

ManagerState& TheManager() { return Runtime::Current().Get<ManagerState>(); }

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

// Lowercasing comes first because the prefix is compared in lower case: "Scenes\Town",
// "scenes/town" and "TOWN" all give "town". The result goes through unchanged a second time, which
// lets a stored key be passed back in as a name.
std::string SceneManager::Key(const std::string& nameOrPath) {
  std::string key = Lower(nameOrPath);
  std::replace(key.begin(), key.end(), '\\', '/');
  if (key.rfind(kScenePrefix, 0) == 0) key = key.substr(std::string(kScenePrefix).size());
  return key;
}

// The key keeps any subfolder but the display name is just the last part: "Scenes/Caves/Deep" is
// found as "caves/deep" and its scene is called "Deep". Registering the same key again replaces
// the earlier name and builder.
void SceneManager::Register(const std::string& path, Builder builder) {
  std::string key = Key(path);
  std::string name = path;
  std::replace(name.begin(), name.end(), '\\', '/');
  if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  SceneBuilders()[key] = {name, std::move(builder)};
}

bool SceneManager::IsRegistered(const std::string& nameOrPath) { return SceneBuilders().count(Key(nameOrPath)) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> out;
  for (auto& [key, scene] : SceneBuilders()) out.push_back(scene.name);
  return out;
}

bool SceneManager::LoadScene(const std::string& nameOrPath) {
  if (!IsRegistered(nameOrPath)) {
    PlatformLog::Error("Scene '" + nameOrPath + "' is not registered; staying in '" + ActiveSceneName() + "'");
    return false;
  }
  // There is one slot, so a later request before the load is processed replaces an earlier one.
  TheManager().pending = Key(nameOrPath);
  return true;
}

bool SceneManager::HasPendingLoad() { return !TheManager().pending.empty(); }

void SceneManager::ProcessPendingLoad() {
  auto& state = TheManager();
  if (state.pending.empty()) return;
  // The slot is emptied before loading, so a request made by a builder or listener during this
  // load survives for the next call.
  std::string key = std::move(state.pending);
  state.pending.clear();
  LoadSceneNow(key);
}

bool SceneManager::LoadSceneNow(const std::string& nameOrPath) {
  auto& state = TheManager();
  auto it = SceneBuilders().find(Key(nameOrPath));
  if (it == SceneBuilders().end()) {
    PlatformLog::Error("Scene '" + nameOrPath + "' is not registered; staying in '" + ActiveSceneName() + "'");
    return false;
  }
  // Called for its side effect: the persistent scene exists before listeners or the builder run.
  PersistentScene();
  // The old scene goes first, so its behaviours' OnDestroy runs before the
  // new scene's Awake.
  if (state.active) {
    // Iterates over a copy, so a listener may add or remove listeners, itself included, without
    // upsetting the loop.
    auto unloading = state.unloadingListeners;
    for (auto& [id, listener] : unloading) listener(*state.active);
  }
  state.active.reset();
  // Nodes queued for destruction are dealt with here, before the new scene exists.
  Node::FlushDestroyed();
  // Installed before the builder runs, so code that asks for the active scene while building gets
  // this one.
  state.active = std::make_unique<Scene>(it->second.name);
  auto builder = it->second.builder;
  builder(*state.active);
  auto listeners = state.listeners;
  for (auto& [id, listener] : listeners) listener(*state.active);
  return true;
}

Scene* SceneManager::ActiveScene() {
  auto& state = TheManager();
  // Callers get a scene even before the first load. Asking for the name alone creates nothing and
  // gives an empty string instead.
  if (!state.active) state.active = std::make_unique<Scene>("untitled");
  return state.active.get();
}

Scene* SceneManager::PersistentScene() {
  auto& state = TheManager();
  if (!state.persistent) state.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  return state.persistent.get();
}

std::string SceneManager::ActiveSceneName() {
  auto& state = TheManager();
  return state.active ? state.active->name() : std::string();
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
  auto& state = TheManager();
  int id = state.nextListener++;
  state.listeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveLoadedListener(int id) {
  std::erase_if(TheManager().listeners, [id](auto& p) { return p.first == id; });
}

int SceneManager::AddUnloadingListener(UnloadingListener listener) {
  auto& state = TheManager();
  int id = state.nextListener++;
  state.unloadingListeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveUnloadingListener(int id) {
  std::erase_if(TheManager().unloadingListeners, [id](auto& p) { return p.first == id; });
}

void SceneManager::Shutdown() {
  auto& state = TheManager();
  // Dropping the request keeps a later processing call from loading a scene after shutdown.
  // Listeners and registered builders stay in place.
  state.pending.clear();
  state.active.reset();
  state.persistent.reset();
  Node::FlushDestroyed();
}

}  // namespace engine
