#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// Scenes are builder functions registered under "Scenes/<name>". Loading
// replaces the active scene; nodes marked to survive live in the persistent
// scene, which is never unloaded.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using LoadedListener = std::function<void(Scene&)>;
  using UnloadingListener = std::function<void(Scene&)>;

  // `path` is "Scenes/<name>" (either slash); names match without regard to case.
  static void Register(const std::string& path, Builder builder);
  static bool IsRegistered(const std::string& nameOrPath);
  static std::vector<std::string> RegisteredNames();

  // Asks for a scene change at the end of the frame. An unknown name is
  // refused with a log line and the current scene stays.
  static bool LoadScene(const std::string& nameOrPath);
  // Changes scene at once (start-up, tests).
  static bool LoadSceneNow(const std::string& nameOrPath);
  static bool HasPendingLoad();
  static void ProcessPendingLoad();

  static Scene* ActiveScene();
  static Scene* PersistentScene();
  static std::string ActiveSceneName();

  static int AddLoadedListener(LoadedListener listener);
  static void RemoveLoadedListener(int id);
  // Told about the active scene right before a load replaces it.
  static int AddUnloadingListener(UnloadingListener listener);
  static void RemoveUnloadingListener(int id);

  // Unloads everything, persistent scene included (tests, shutdown).
  static void Shutdown();

 private:
  static std::string Key(const std::string& nameOrPath);
};

}  // namespace engine
