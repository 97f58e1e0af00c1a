#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One line of a headless input script: "<seconds> <verb> [args...]".
struct ScriptEvent {
  double time = 0;
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

// The verbs a script understands. Engine layers add their own (UI automation
// adds "tapnode" and "dragnode").
struct ScriptCommand {
  size_t minArgs = 0;
  size_t maxArgs = 0;
  // Checks the arguments while parsing; returns an error text or "".
  std::function<std::string(const std::vector<std::string>&)> validate;
  // Performs the event; returns an error text or "".
  std::function<std::string(const ScriptEvent&)> run;
  // Runs after the frame was drawn instead of before its input (screenshots).
  bool afterFrame = false;
  // Reads the pixels of the frame it follows, so a headless run must draw that
  // frame (screenshots); other frames are laid out but not drawn.
  bool readsPicture = false;
};

class Script {
 public:
  // A script file larger than this is refused unread; scripts are a few
  // lines, and even the monkey's thousands of events come from one.
  static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024 * 1024;

  static void RegisterCommand(const std::string& verb, ScriptCommand command);
  static const ScriptCommand* FindCommand(const std::string& verb);
  // Parses a whole script. On failure `error` names the line and the reason.
  static bool Parse(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
  static bool ParseNumber(const std::string& text, double& value);
  // The built-in verbs: tap, down, move, up, key, focus, pause, resume,
  // screenshot, quit.
  static void RegisterBuiltins();
};

}  // namespace engine
