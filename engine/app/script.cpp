/*
 * Turns script text into timed events and keeps the table of verbs that carry them out. Parse
 * registers the built-in verbs, then holds each line against its command's argument count and
 * validator, so a bad line ends the parse before it yields an event. The runner later finds each
 * due event's command through FindCommand and calls its run function, where an empty string means
 * success and other text is the reason for failure. Verbs act through Input and Application; tap
 * and key start a routine that does their second half a frame later.
 */
#include "engine/app/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_automation.h"
#include "engine/ui/ui_monkey.h"

namespace engine {
namespace {

// Built on the first call, so a verb can be registered from static initialisers in any file order.
// Map nodes do not move, so pointers from FindCommand stay good as more verbs are added.
std::map<std::string, ScriptCommand>& Commands() {
  static std::map<std::string, ScriptCommand> commands;
  return commands;
}

std::string ValidatePoint(const std::vector<std::string>& args) {
  double x, y;
  if (!Script::ParseNumber(args[0], x) || !Script::ParseNumber(args[1], y)) {
    return "expected window coordinates X Y, got '" + args[0] + " " + args[1] + "'";
  }
  return "";
}

// Scripts give window pixels, as a player's pointer would; a letterboxed
// game sees them in its own screen.
Vec2 Point(const ScriptEvent& e) {
  // The parse results are ignored because ValidatePoint accepted these same strings when the
  // script was parsed.
  double x = 0, y = 0;
  Script::ParseNumber(e.args[0], x);
  Script::ParseNumber(e.args[1], y);
  // Converted when the event runs, not at parse, so the letterbox of that moment applies: with the
  // screen origin at (125, 0), window point 200 40 becomes 75 40.
  return Application::platform().WindowToScreen({float(x), float(y)});
}

// Key names as the input layer reports them: lower case, as SDL names them.
std::string LowerKeyName(const std::string& name) {
  std::string lower = name;
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Keys a script can press: any single printable character, or one of the
// named keys below. Names with a blank in them cannot be written in a script.
bool IsScriptKeyName(const std::string& lower) {
  static const std::set<std::string, std::less<>> kNamedKeys = {
      "escape", "space", "return", "tab",  "backspace", "delete", "insert", "home", "end",
      "left",   "right", "up",     "down", "f1",        "f2",     "f3",     "f4",   "f5",
      "f6",     "f7",    "f8",     "f9",   "f10",       "f11",    "f12"};
  if (lower.size() == 1) return std::isgraph(static_cast<unsigned char>(lower[0])) != 0;
  return kNamedKeys.contains(lower);
}

std::string ValidateKey(const std::vector<std::string>& args) {
  return IsScriptKeyName(LowerKeyName(args[0])) ? std::string() : "unknown key name '" + args[0] + "'";
}

// A tap releases on the following frame, so the press is seen on its own.
Routine ReleaseNextFrame(Vec2 at) {
  co_await NextFrame();
  Input::PointerUp(at);
}

// The key is taken by value so the coroutine owns its copy; the caller's local string is gone by
// the time this resumes.
Routine KeyUpNextFrame(std::string key) {
  co_await NextFrame();
  Input::KeyUp(key);
}

}  // namespace

// Registering a verb again replaces its earlier command.
void Script::RegisterCommand(const std::string& verb, ScriptCommand command) { Commands()[verb] = std::move(command); }

const ScriptCommand* Script::FindCommand(const std::string& verb) {
  auto it = Commands().find(verb);
  return it == Commands().end() ? nullptr : &it->second;
}

bool Script::ParseNumber(const std::string& text, double& value) {
  // The stream would skip blanks and take a "+"; a number is written plainly.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
    return false;
  std::istringstream in(text);
  // The classic locale keeps the dot as decimal point whatever the system's language.
  in.imbue(std::locale::classic());
  in >> value;
  // The whole text must be consumed: "1.5" ends at the last character and passes, "1.5s" stops at
  // the s and fails. On failure `value` may already have been overwritten.
  return in && in.eof() && std::isfinite(value);
}

// Events are appended to `events`, and those from earlier lines stay there when a later line
// fails.
bool Script::Parse(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  RegisterBuiltins();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  double lastTime = 0;
  while (std::getline(in, line)) {
    ++number;
    // Cut before the line is split into words, so a comment may follow an event on the same line.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string w; words >> w;) parts.push_back(w);
    // Blank and comment lines yield no event but have been counted, so reported line numbers match
    // the file.
    if (parts.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return false;
    };
    ScriptEvent event;
    event.line = number;
    if (!ParseNumber(parts[0], event.time) || event.time < 0) {
      return fail("expected a time in seconds first, got '" + parts[0] + "'");
    }
    // The runner stops at the first event not yet due, so the list must be in time order. Equal
    // times are fine: 2 after 2 passes, 1.5 after 2 fails.
    if (event.time < lastTime) return fail("times must not go backwards");
    lastTime = event.time;
    if (parts.size() < 2) return fail("missing the event after the time");
    event.verb = parts[1];
    event.args.assign(parts.begin() + 2, parts.end());
    const ScriptCommand* command = FindCommand(event.verb);
    if (!command) return fail("unknown event '" + event.verb + "'");
    // Checked before the validator, which indexes the arguments without looking at how many there
    // are.
    if (event.args.size() < command->minArgs || event.args.size() > command->maxArgs) {
      return fail("wrong number of arguments for '" + event.verb + "'");
    }
    if (command->validate) {
      std::string why = command->validate(event.args);
      if (!why.empty()) return fail(why);
    }
    events.push_back(std::move(event));
  }
  return true;
}

void Script::RegisterBuiltins() {
  UiAutomation::RegisterScriptCommands();
  UiMonkey::RegisterScriptCommands();
  // "tap" stands for the whole set below: once it is there, later calls to Parse skip these
  // registrations.
  if (FindCommand("tap")) return;
  RegisterCommand("tap", {2, 2, ValidatePoint, [](const ScriptEvent& e) {
                            Vec2 p = Point(e);
                            Input::PointerDown(p);
                            // The release reuses the point converted for the press, so both land
                            // on the same spot of the game's screen.
                            Scheduler::Start(ReleaseNextFrame(p));
                            return std::string();
                          }});
  RegisterCommand("down", {2, 2, ValidatePoint, [](const ScriptEvent& e) {
                             Input::PointerDown(Point(e));
                             return std::string();
                           }});
  RegisterCommand("move", {2, 2, ValidatePoint, [](const ScriptEvent& e) {
                             Input::PointerMove(Point(e));
                             return std::string();
                           }});
  RegisterCommand("up", {2, 2, ValidatePoint, [](const ScriptEvent& e) {
                           Input::PointerUp(Point(e));
                           return std::string();
                         }});
  RegisterCommand("key", {1, 1, ValidateKey, [](const ScriptEvent& e) {
                            const std::string key = LowerKeyName(e.args[0]);
                            Input::KeyDown(key);
                            Scheduler::Start(KeyUpNextFrame(key));
                            return std::string();
                          }});
  RegisterCommand("focus", {1, 1,
                            [](const std::vector<std::string>& a) {
                              return a[0] == "lost" || a[0] == "gained" ? std::string()
                                                                        : "focus takes 'lost' or 'gained'";
                            },
                            [](const ScriptEvent& e) {
                              // The validator lets only two words through, so whatever is not
                              // "gained" here is "lost".
                              Application::NotifyFocus(e.args[0] == "gained");
                              return std::string();
                            }});
  RegisterCommand("pause", {0, 0, nullptr, [](const ScriptEvent&) {
                              Application::NotifyPause(true);
                              return std::string();
                            }});
  RegisterCommand("resume", {0, 0, nullptr, [](const ScriptEvent&) {
                               Application::NotifyPause(false);
                               return std::string();
                             }});
  ScriptCommand screenshot{1, 1, nullptr, [](const ScriptEvent& e) {
                             // The platform has logged why.
                             if (!Application::platform().SaveScreenshot(e.args[0]))
                               return "the screenshot " + e.args[0] + " was not written";
                             return std::string();
                           }};
  // Moves the command to the runner's pass after Application::Step, so the picture includes the
  // frame in which the event came due.
  screenshot.afterFrame = true;
  // Makes the runner call WantPicture before that frame, for platforms that draw only on demand.
  screenshot.readsPicture = true;
  RegisterCommand("screenshot", screenshot);
  // The runner looks for a quit request at the start of a frame, so other events due in this one
  // still get their turn.
  RegisterCommand("quit", {0, 0, nullptr, [](const ScriptEvent&) {
                             Application::Quit();
                             return std::string();
                           }});
}

}  // namespace engine
