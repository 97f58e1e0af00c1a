/*
 * Lets scripts press and drag UI by node name. A command's arguments are split into a name and the
 * rest, Locate() turns the name into a screen point, and the pointer goes down at once while a
 * routine moves and releases it in later frames. Registered locators are asked before the UI tree,
 * so they can supply points for names that are not nodes or override ones that are. Locators live
 * in the current Runtime, and the commands report failure as a non-empty string.
 */
#include "engine/ui/ui_automation.h"

#include <algorithm>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/script.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct Entry {
  int id;
  UiAutomation::Locator locator;
};
// The running game's locators.
struct LocatorList {
  std::vector<Entry> locators;
  int lastId = 0;
};

std::vector<Entry>& Locators() { return Runtime::Current().Get<LocatorList>().locators; }

// Searches depth first, parents before children, and returns the first match. An inactive node
// hides its whole subtree, and a node with the right name but no RectTransform or canvas is passed
// over while its children are still searched.
Node* FindActiveUi(Node& node, const std::string& name) {
  if (!node.activeSelf()) return nullptr;
  if (node.name() == name && node.GetBehaviour<RectTransform>() && Canvas::Find(&node)) return &node;
  for (auto& child : node.children()) {
    if (Node* found = FindActiveUi(*child, name)) return found;
  }
  return nullptr;
}

std::string NotFound(const std::string& name) { return "no active UI node or anchor named '" + name + "'"; }

Routine ReleaseNextFrame(Vec2 at) {
  // Keeps press and release in separate frames, so the pointer is held across a frame boundary.
  co_await NextFrame();
  Input::PointerUp(at);
}

Routine DragTo(Vec2 from, Vec2 to, double seconds) {
  double elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    // Unscaled time lets the drag go on while game time is slowed or stopped.
    elapsed += Time::unscaledDeltaTime();
    // Capped at 1 so the last move ends on the target: 0.1 seconds with frames of 0.04 gives 0.4,
    // 0.8 and 1. The release follows one frame later.
    float t = float(std::min(1.0, elapsed / seconds));
    Input::PointerMove(from + (to - from) * t);
  }
  co_await NextFrame();
  Input::PointerUp(to);
}

// The node name at the start of the arguments: one word, or words in double
// quotes ("Play Button"). `rest` gets the arguments after it.
bool SplitName(const std::vector<std::string>& args, std::string& name, std::vector<std::string>& rest) {
  name.clear();
  rest.clear();
  if (args.empty()) return false;
  size_t i = 0;
  if (args[0].front() == '"') {
    // The arguments "Play and Button" are joined with one space until a closing quote appears, and
    // i stops at the last one used. The size test keeps a lone quote from counting as both opening
    // and closing.
    name = args[0];
    while (!(name.size() >= 2 && name.back() == '"') && ++i < args.size()) name += " " + args[i];
    // Reached with i past the end when no closing quote was found.
    if (name.size() < 2 || name.back() != '"') return false;
    name = name.substr(1, name.size() - 2);
  } else {
    name = args[0];
  }
  rest.assign(args.begin() + long(std::min(i + 1, args.size())), args.end());
  return !name.empty();
}

std::string ValidateTap(const std::vector<std::string>& args) {
  std::string name;
  std::vector<std::string> rest;
  if (!SplitName(args, name, rest)) return "expected a node name (in double quotes when it has spaces)";
  if (!rest.empty()) return "tapnode takes only a node name; put a name with spaces in double quotes";
  return "";
}

std::string ValidateDrag(const std::vector<std::string>& args) {
  std::string name;
  std::vector<std::string> rest;
  if (!SplitName(args, name, rest)) return "expected a node name (in double quotes when it has spaces)";
  if (rest.size() < 2 || rest.size() > 3) return "dragnode takes NAME X Y [DURATION]";
  double x, y, d;
  if (!Script::ParseNumber(rest[0], x) || !Script::ParseNumber(rest[1], y)) {
    return "expected window coordinates X Y after the node name, got '" + rest[0] + " " + rest[1] + "'";
  }
  // A missing duration is accepted; the length test comes first, so rest[2] is read only when it
  // exists.
  if (rest.size() > 2 && (!Script::ParseNumber(rest[2], d) || d <= 0)) {
    return "expected a drag duration in seconds above 0, got '" + rest[2] + "'";
  }
  return "";
}

// Arguments a name in quotes may spread over.
constexpr size_t kMaxScriptArgs = 64;

}  // namespace

int UiAutomation::AddLocator(Locator locator) {
  // Ids start at 1 and count up, so removing a locator does not free its id for another.
  const int id = ++Runtime::Current().Get<LocatorList>().lastId;
  Locators().push_back({id, std::move(locator)});
  return id;
}

void UiAutomation::RemoveLocator(int id) {
  std::erase_if(Locators(), [id](const Entry& e) { return e.id == id; });
}

Node* UiAutomation::FindUiNode(const std::string& name) {
  // The active scene is searched first, so its node wins over one of the same name in the
  // persistent scene.
  for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
    if (!scene) continue;
    if (Node* n = FindActiveUi(*scene->root(), name)) return n;
  }
  return nullptr;
}

std::optional<Vec2> UiAutomation::Locate(const std::string& name) {
  // Works on a copy, so a locator that adds or removes locators while it runs does not invalidate
  // the iterators.
  auto locators = Locators();
  // Newest first: a later locator overrides earlier ones for the same name.
  for (auto it = locators.rbegin(); it != locators.rend(); ++it) {
    if (auto p = it->locator(name)) return p;
  }
  Node* node = FindUiNode(name);
  if (!node) return std::nullopt;
  // The node may have been created or moved since the last layout pass, and its centre is read
  // from the result.
  Canvas::UpdateAllLayouts();
  // The RectTransform is there because FindActiveUi() accepts only nodes that have one.
  return node->GetBehaviour<RectTransform>()->ScreenCenter();
}

void UiAutomation::RegisterScriptCommands() {
  // One lookup guards both commands, so a repeated call registers nothing twice.
  if (Script::FindCommand("tapnode")) return;
  Script::RegisterCommand("tapnode", {1, kMaxScriptArgs, ValidateTap, [](const ScriptEvent& e) {
                                        std::string name;
                                        std::vector<std::string> rest;
                                        SplitName(e.args, name, rest);
                                        // The name is looked up when the command runs, since the
                                        // node may not exist yet when the arguments are checked.
                                        auto at = Locate(name);
                                        if (!at) return NotFound(name);
                                        Input::PointerDown(*at);
                                        Scheduler::Start(ReleaseNextFrame(*at));
                                        return std::string();
                                      }});
  Script::RegisterCommand("dragnode", {3, kMaxScriptArgs, ValidateDrag, [](const ScriptEvent& e) {
                                         std::string name;
                                         std::vector<std::string> rest;
                                         // The result is ignored and rest[0] and rest[1] are read
                                         // directly, which relies on ValidateDrag() having
                                         // accepted these arguments.
                                         SplitName(e.args, name, rest);
                                         auto from = Locate(name);
                                         if (!from) return NotFound(name);
                                         // The default duration stays unless a third value follows
                                         // the name.
                                         double x = 0, y = 0, seconds = kDefaultDragSeconds;
                                         Script::ParseNumber(rest[0], x);
                                         Script::ParseNumber(rest[1], y);
                                         if (rest.size() > 2) Script::ParseNumber(rest[2], seconds);
                                         // The target is in window pixels, as for tap; the
                                         // game's screen may sit between letterbox bars.
                                         const Vec2 to = Application::platform().WindowToScreen({float(x), float(y)});
                                         Input::PointerDown(*from);
                                         Scheduler::Start(DragTo(*from, to, seconds));
                                         return std::string();
                                       }});
}

}  // namespace engine
