#include "engine/app/runner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/app/application.h"
#include "engine/app/persistent_storage.h"
#include "engine/app/script.h"
#include "engine/core/clock.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// Digits only, with an optional leading minus: no blanks, no "+", nothing after.
bool ParseInt(const std::string& text, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && stop == end;
}

std::string Formatted(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

bool ParseSize(const std::string& text, Int2& size) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int64_t w, h;
  if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  constexpr int64_t kMaxSide = 16384;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  size = {int32_t(w), int32_t(h)};
  return true;
}

// A run is refused above this many frames: the count stays exact in every
// integer and float it meets, and a mistyped --seconds does not run for days.
constexpr int64_t kMaxRunFrames = 1'000'000'000;
// Steps shorter than this vanish into the single-precision frame time and
// freeze the game clock; longer than a second no frame is meant to be.
constexpr double kShortestStep = 1e-4;
constexpr double kLongestStep = 1.0;

}  // namespace

bool TakeOption(std::vector<std::string>& args, std::string_view flag, std::optional<std::string>& value,
                std::string& error) {
  for (size_t i = 0; i < args.size();) {
    if (args[i] != flag) {
      ++i;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = std::string(flag) + " needs a value";
      return false;
    }
    value = args[i + 1];
    args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
  }
  return true;
}

std::string CommandLineUsage() {
  return "usage: drumfield [--headless] [--data-dir DIR] [--seed N] [--dev] [--scene NAME]\n"
         "                 [--frames N | --seconds S] [--dt SECONDS] [--script FILE]\n"
         "                 [--size WxH] [--screenshot FILE] [--log FILE] [--assets DIR]\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--dev") {
      o.dev = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return false;
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder, got an empty name";
        return false;
      }
    } else if (flag == "--scene") {
      if (!value(o.scene)) return false;
      if (o.scene.empty()) {
        error = "--scene needs a scene name, got an empty name";
        return false;
      }
    } else if (flag == "--script") {
      if (!value(o.script)) return false;
      if (o.script.empty()) {
        error = "--script needs a file, got an empty name";
        return false;
      }
    } else if (flag == "--screenshot") {
      if (!value(o.screenshot)) return false;
      if (o.screenshot.empty()) {
        error = "--screenshot needs a file, got an empty name";
        return false;
      }
    } else if (flag == "--log") {
      if (!value(o.log)) return false;
      if (o.log.empty()) {
        error = "--log needs a file, got an empty name";
        return false;
      }
    } else if (flag == "--assets") {
      if (!value(o.assets)) return false;
      if (o.assets.empty()) {
        error = "--assets needs a folder, got an empty name";
        return false;
      }
    } else if (flag == "--seed") {
      if (!value(v)) return false;
      int64_t n;
      if (!ParseInt(v, n) || n < 0) {
        error = "--seed needs a whole number of 0 or more, got '" + v + "'";
        return false;
      }
      o.seed = uint64_t(n);
    } else if (flag == "--frames") {
      if (!value(v)) return false;
      int64_t n;
      if (!ParseInt(v, n) || n < 0) {
        error = "--frames needs a whole number of 0 or more, got '" + v + "'";
        return false;
      }
      if (n > kMaxRunFrames) {
        error = "--frames " + v + " is more than the " + std::to_string(kMaxRunFrames) + " frames a run may take";
        return false;
      }
      o.frames = n;
    } else if (flag == "--seconds") {
      if (!value(v)) return false;
      double s;
      if (!Script::ParseNumber(v, s) || s < 0) {
        error = "--seconds needs a number of 0 or more, got '" + v + "'";
        return false;
      }
      o.seconds = s;
    } else if (flag == "--dt") {
      if (!value(v)) return false;
      double s;
      if (!Script::ParseNumber(v, s) || s < kShortestStep || s > kLongestStep) {
        error = "--dt needs a step in seconds from 0.0001 to 1, got '" + v + "'";
        return false;
      }
      o.dt = s;
    } else if (flag == "--size") {
      if (!value(v)) return false;
      if (!ParseSize(v, o.size)) {
        error = "--size needs WIDTHxHEIGHT in pixels, got '" + v + "'";
        return false;
      }
    } else {
      error = "unknown option '" + flag + "'";
      return false;
    }
  }
  if (o.frames && o.seconds) {
    error = "--frames and --seconds cannot be used together";
    return false;
  }
  // In floating point, so that no size of --seconds can overflow the count.
  if (o.seconds && std::ceil(*o.seconds / o.dt - 1e-9) > double(kMaxRunFrames)) {
    error = "--seconds at a step of " + Formatted(o.dt) + " s is more than the " + std::to_string(kMaxRunFrames) +
            " frames a run may take";
    return false;
  }
  return true;
}

bool CheckRunPaths(const RunOptions& o, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!o.dataDir.empty() && !PrepareWritableFolder(o.dataDir, error)) {
    error = "--data-dir: " + error;
    return false;
  }
  if (!o.assets.empty()) {
    if (!fs::is_directory(o.assets, ec)) {
      error = "--assets: " + o.assets + " is not a folder";
      return false;
    }
    if (fs::is_empty(o.assets, ec) || ec) {
      error = "--assets: the folder " + o.assets + " is empty";
      return false;
    }
  }
  if (!o.screenshot.empty()) {
    const fs::path folder = fs::path(o.screenshot).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
      error = "--screenshot: the folder " + folder.string() + " does not exist";
      return false;
    }
    if (fs::is_directory(o.screenshot, ec)) {
      error = "--screenshot: " + o.screenshot + " is a folder";
      return false;
    }
  }
  return true;
}

int64_t FrameLimit(const RunOptions& o) {
  if (o.frames) return std::min(*o.frames, kMaxRunFrames);
  if (o.seconds) {
    const double frames = std::ceil(*o.seconds / o.dt - 1e-9);
    return frames > 0 ? int64_t(std::min(frames, double(kMaxRunFrames))) : 0;
  }
  return 0;
}

int RunMain(int argc, char** argv, const RunHooks& hooks) {
  std::vector<std::string> args(argv + 1, argv + argc);
  RunOptions options;
  std::string error;
  if (!ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "drumfield: %s\n%s", error.c_str(), CommandLineUsage().c_str());
    return kExitBadCommandLine;
  }
  if (options.help) {
    std::fputs(CommandLineUsage().c_str(), stdout);
    return kExitOk;
  }
  return Run(options, hooks);
}

namespace {

// One run of the game from its first scene to its quit: the frame loop's
// state, so the loop can be driven by a `while` on desktop or by the
// browser's frames, one call of Frame at a time.
class RunSession {
 public:
  RunSession(const RunOptions& options, std::vector<ScriptEvent> events)
      : options_(options), events_(std::move(events)) {}

  // Loads the first scene; an exit code when the run cannot start.
  std::optional<int> Start(const RunHooks& hooks) {
    keepAlive_ = hooks.keepAlive;
    if (hooks.setup) hooks.setup(options_);
    Application::SetPlatform(hooks.makePlatform ? hooks.makePlatform(options_) : nullptr);
    Application::platform().SetWindowSize(options_.size);
    std::string scene = options_.scene.empty() ? hooks.defaultScene : options_.scene;
    if (!SceneManager::LoadSceneNow(scene)) {
      std::fprintf(stderr, "drumfield: no scene called '%s'\n", scene.c_str());
      return kExitBadCommandLine;
    }
    Application::SetInputInjector([this] { RunDue(false); });
    last_ = Steady::now();
    return std::nullopt;
  }

  // One frame; false once the run is over.
  bool Frame() {
    if (Application::IsQuitRequested() || !scriptError_.empty()) return false;
    if (limited() && frame_ >= FrameLimit(options_)) return false;
    float dt = float(options_.dt);
    if (!options_.headless && !limited()) {
      auto now = Steady::now();
      dt = std::chrono::duration<float>(now - last_).count();
      last_ = now;
      constexpr float kLongestFrame = 0.25f;
      if (dt > kLongestFrame) dt = kLongestFrame;
    }
    if (PictureDue()) Application::platform().WantPicture();
    Application::Step(dt);
    RunDue(true);
    runTime_ += dt;
    ++frame_;
    if (!options_.headless) Application::platform().PaceFrame(Time::targetFrameRate());
    return true;
  }

  // The quit event, the last screenshot and the exit code.
  int Finish() {
    Application::SetInputInjector(nullptr);
    // The platform has logged why a screenshot was not written.
    const bool screenshotLost =
        !options_.screenshot.empty() && !Application::platform().SaveScreenshot(options_.screenshot);
    Application::NotifyQuit();
    SceneManager::Shutdown();
    PlatformLog::CloseFile();
    if (!scriptError_.empty()) {
      std::fprintf(stderr, "drumfield: %s: %s\n", options_.script.c_str(), scriptError_.c_str());
      return kExitScriptFailed;
    }
    if (screenshotLost) {
      std::fprintf(stderr, "drumfield: the screenshot %s was not written\n", options_.screenshot.c_str());
      return kExitFailure;
    }
    return kExitOk;
  }

 private:
  using Steady = std::chrono::steady_clock;

  bool limited() const { return options_.frames || options_.seconds; }

  // Script events are due by the run's own clock, so a headless session is
  // the same on every machine.
  void RunDue(bool afterFrame) {
    for (size_t i = next_; i < events_.size() && events_[i].time <= runTime_ + 1e-9; ++i) {
      const ScriptCommand* command = Script::FindCommand(events_[i].verb);
      if (!command || command->afterFrame != afterFrame) continue;
      std::string why = command->run(events_[i]);
      if (!why.empty() && scriptError_.empty()) {
        scriptError_ = "script line " + std::to_string(events_[i].line) + ": " + why;
      }
    }
    if (afterFrame) {
      while (next_ < events_.size() && events_[next_].time <= runTime_ + 1e-9) ++next_;
    }
  }

  // Whether this frame's pixels will be read: a screenshot due right after
  // it, or the run's own screenshot after its last frame.
  bool PictureDue() const {
    if (!options_.screenshot.empty() && limited() && frame_ + 1 >= FrameLimit(options_)) return true;
    for (size_t i = next_; i < events_.size() && events_[i].time <= runTime_ + 1e-9; ++i) {
      const ScriptCommand* command = Script::FindCommand(events_[i].verb);
      if (command && command->readsPicture) return true;
    }
    return false;
  }

  RunOptions options_;
  std::shared_ptr<void> keepAlive_;
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  double runTime_ = 0;
  int64_t frame_ = 0;
  std::string scriptError_;
  Steady::time_point last_;
};

// Reads and parses --script; an exit code when it cannot be used. Only a
// regular file within the limit is read: a pipe or a device is refused at
// once, never waited on or read without end.
std::optional<int> ReadScript(const RunOptions& options, std::vector<ScriptEvent>& events) {
  if (options.script.empty()) return std::nullopt;
  FileContent script = ReadRegularFile(options.script, Script::kMaxFileBytes);
  if (!script.Ok()) {
    std::fprintf(stderr, "drumfield: the script %s cannot be used: %s\n", options.script.c_str(),
                 script.status == FileStatus::NotAFile ? "it is not a file" : script.error.c_str());
    return kExitBadScript;
  }
  std::string error;
  if (!Script::Parse(script.bytes, events, error)) {
    std::fprintf(stderr, "drumfield: %s: %s\n", options.script.c_str(), error.c_str());
    return kExitBadScript;
  }
  return std::nullopt;
}

#ifdef __EMSCRIPTEN__
// The browser calls this once per displayed frame; returning hands the page
// back, so nothing ever blocks it.
void BrowserFrame(void* session) {
  auto* run = static_cast<RunSession*>(session);
  if (run->Frame()) return;
  emscripten_cancel_main_loop();
  run->Finish();
  delete run;
}
#endif

}  // namespace

int Run(const RunOptions& options, const RunHooks& hooks) {
  std::string pathError;
  if (!CheckRunPaths(options, pathError)) {
    std::fprintf(stderr, "drumfield: %s\n", pathError.c_str());
    return kExitBadCommandLine;
  }
  if (!options.log.empty() && !PlatformLog::OpenFile(options.log)) {
    std::fprintf(stderr, "drumfield: cannot write the log file %s\n", options.log.c_str());
    return kExitBadCommandLine;
  }
  std::vector<ScriptEvent> events;
  if (auto failed = ReadScript(options, events)) return *failed;

  // Without --seed every run differs (saved ids must not repeat between
  // runs); the seed goes to the log so a session can be replayed.
  uint64_t seed = options.seed ? *options.seed : std::random_device{}() ^ uint64_t(Clock::UnixSecondsPrecise() * 1000);
  Random::Seed(seed);
  PlatformLog::Info("Random seed: " + std::to_string(seed));
  Application::SetDevelopmentBuild(options.dev);
  if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
  if (!options.assets.empty()) Application::SetAssetsOverride(options.assets);

  auto session = std::make_unique<RunSession>(options, std::move(events));
#ifdef __EMSCRIPTEN__
  // The saved documents come back from the browser's storage before any
  // module reads them; the game then runs on the browser's frames, and this
  // returns at once (main's return leaves the page running).
  PersistentStorage::Restore([session = session.release(), hooks] {
    if (auto failed = session->Start(hooks)) {
      PlatformLog::Error("The game cannot start (exit code " + std::to_string(*failed) + ")");
      delete session;
      return;
    }
    emscripten_set_main_loop_arg(BrowserFrame, session, 0, 0);
  });
  return kExitOk;
#else
  if (auto failed = session->Start(hooks)) return *failed;
  while (session->Frame()) {
  }
  return session->Finish();
#endif
}

}  // namespace engine
