/*
 * Runs the frame loop and holds the settings and lifecycle events of the running game. The static
 * methods all work on one ApplicationState fetched from the current Runtime, so switching the
 * runtime switches platform, paths and flags together. Step drives a frame in a fixed order, and
 * the behaviour passes visit the active scene before the persistent one. Destroyed nodes and scene
 * changes wait until the end of the frame, after the passes that could still be using them.
 */
#include "engine/app/application.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"

#ifndef DRUMFIELD_VERSION
#define DRUMFIELD_VERSION "1.0.0"
#endif

namespace engine {
namespace {

// The running game's application: its platform, settings and frame state.
struct ApplicationState {
  // Starts as a plain Platform and SetPlatform never stores null, so Step can call it without a
  // check.
  std::unique_ptr<Platform> platform = std::make_unique<Platform>();
  bool development = false;
  bool quitRequested = false;
  // Frame time not yet spent on fixed steps, carried to the next frame.
  float fixedAccumulator = 0;
  std::filesystem::path persistent;
  std::filesystem::path assetsOverride;
  std::function<void()> injector;
};

ApplicationState& App() { return Runtime::Current().Get<ApplicationState>(); }
std::unique_ptr<Platform>& PlatformSlot() { return App().platform; }

// Calls `hook` on every active behaviour: the active scene first, then the
// persistent one.
template <class Hook>
void ForEachBehaviour(Hook hook) {
  for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
    scene->ForEachActiveBehaviour(hook);
  }
}

// Start runs right before a behaviour's first Update; a behaviour created
// during this frame's Update waits for the next frame.
void RunUpdate() {
  // Both scenes are listed before any Update runs, as an Update may create or destroy behaviours.
  // The references are weak, so one destroyed meanwhile reads as null.
  std::vector<Weak<Behaviour>> all;
  for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
    auto part = scene->ActiveBehaviours();
    all.insert(all.end(), part.begin(), part.end());
  }
  for (auto& weak : all) {
    Behaviour* b = weak.Get();
    if (!b || !b->isActiveAndEnabled()) continue;
    Application::StartBehaviour(*b);
    // Checked again because Start may have disabled the behaviour.
    if (b->isActiveAndEnabled()) b->Update();
  }
}

}  // namespace

void Application::Step(float realDt) {
  // Comes before the events are polled, so that this frame's events land in the new frame's input.
  Input::BeginFrame();
  PlatformSlot()->PollEvents();
  if (auto& injector = App().injector) injector();
  // Must precede the updates and FixedSteps, which read this frame's delta.
  Time::Advance(realDt);

  RunUpdate();
  Scheduler::RunUpdatePass();
  ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
  FixedSteps();
  PlatformSlot()->Render();
  Scheduler::RunEndOfFramePass();
  Node::FlushDestroyed();
  SceneManager::ProcessPendingLoad();
}

void Application::StartBehaviour(Behaviour& behaviour) { behaviour.CallStartIfNeeded(); }

// Spends the gathered frame time in whole fixed steps and keeps the rest. With a step of 0.02 s,
// for example, a 0.05 s frame runs two steps and carries 0.01 s over.
void Application::FixedSteps() {
  float& accumulator = App().fixedAccumulator;
  accumulator += Time::deltaTime();
  // A long frame runs a bounded number of steps rather than spiralling.
  constexpr int kMaxStepsPerFrame = 8;
  int steps = 0;
  while (accumulator >= Time::kFixedDeltaTime && steps < kMaxStepsPerFrame) {
    accumulator -= Time::kFixedDeltaTime;
    ++steps;
    ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
  }
  // At the limit the remaining time is dropped, so a long frame slows the fixed steps down instead
  // of leaving a backlog for later frames.
  if (steps == kMaxStepsPerFrame) accumulator = 0;
}

// Null brings back the plain Platform. The previous platform is destroyed here, so references from
// platform() must not be kept across this call.
void Application::SetPlatform(std::unique_ptr<Platform> platform) {
  PlatformSlot() = platform ? std::move(platform) : std::make_unique<Platform>();
}

Platform& Application::platform() { return *PlatformSlot(); }

std::string Application::version() { return DRUMFIELD_VERSION; }

std::string Application::LanguageFromLocale(const std::string& locale) {
  // "ru_RU.UTF-8" -> "ru-RU"; "C" and "POSIX" mean no preference.
  std::string tag = locale.substr(0, locale.find_first_of(".@"));
  // The encoding is already cut off, so "C.UTF-8" counts as "C" too.
  if (tag.empty() || tag == "C" || tag == "POSIX") return "en-US";
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

// The first variable that is set and not empty decides, in the usual POSIX order. LC_ALL=C
// therefore gives "en-US" even when LANG is "ru_RU.UTF-8".
std::string Application::systemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return LanguageFromLocale(value);
  }
  return "en-US";
}

std::filesystem::path Application::DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "drumfield";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "drumfield";
  return std::filesystem::temp_directory_path() / "drumfield";
}

// Creates the folder on every call, so one deleted during the run comes back. A failure is only
// logged and the path is returned anyway, so callers must still handle failing file operations.
const std::filesystem::path& Application::persistentDataPath() {
  std::filesystem::path& persistent = App().persistent;
  if (persistent.empty()) persistent = DefaultPersistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(persistent, ec);
  if (ec) PlatformLog::Error("Cannot create the data folder " + persistent.string() + ": " + ec.message());
  return persistent;
}

// The folder is not created until persistentDataPath is next called; an empty path brings back the
// default.
void Application::SetPersistentDataPath(std::filesystem::path path) { App().persistent = std::move(path); }

void Application::SetInputInjector(std::function<void()> injector) { App().injector = std::move(injector); }
bool Application::isDevelopmentBuild() { return App().development; }
void Application::SetDevelopmentBuild(bool development) { App().development = development; }
const std::filesystem::path& Application::assetsOverride() { return App().assetsOverride; }
void Application::SetAssetsOverride(std::filesystem::path path) { App().assetsOverride = std::move(path); }
// Only sets a flag: the current Step runs to its end, and whoever drives the loop has to check
// IsQuitRequested.
void Application::Quit() { App().quitRequested = true; }
bool Application::IsQuitRequested() { return App().quitRequested; }

void Application::NotifyFocus(bool focused) {
  ForEachBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Application::NotifyPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Application::NotifyQuit() {
  ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace engine
