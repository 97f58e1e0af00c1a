#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/platform.h"

namespace engine {

class Behaviour;

// The frame loop and the application's lifecycle.
//
// One frame, Step(realDt): input snapshot, Update, routines due, LateUpdate,
// fixed steps as time accumulates, render, end-of-frame routines, deferred
// destruction, then a requested scene change. Its settings and its platform
// belong to the running game (engine/core/runtime.h).
class Application {
 public:
  static void Step(float realDt);

  // Runs after the platform's events and before Update; headless scripts
  // inject their input here.
  static void SetInputInjector(std::function<void()> injector);

  static void SetPlatform(std::unique_ptr<Platform> platform);
  static Platform& platform();

  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);
  // The build's version, "1.0.0".
  static std::string version();
  // The device language as a locale tag from the environment ("ru-RU", "en-US").
  static std::string systemLanguage();
  static std::string LanguageFromLocale(const std::string& locale);

  // The folder for documents; created on first use.
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  static std::filesystem::path DefaultPersistentDataPath();

  // Asset folder given on the command line; empty when not set.
  static const std::filesystem::path& assetsOverride();
  static void SetAssetsOverride(std::filesystem::path path);

  // Lifecycle events, delivered to every active behaviour of every scene.
  static void NotifyFocus(bool focused);
  static void NotifyPause(bool paused);
  // Asks the run to end after this frame.
  static void Quit();
  static bool IsQuitRequested();
  // Sends the quit event to every behaviour; the runner calls it once.
  static void NotifyQuit();

  // Calls Start once, before the behaviour's first Update.
  static void StartBehaviour(Behaviour& behaviour);


 private:
  static void FixedSteps();
};

}  // namespace engine
