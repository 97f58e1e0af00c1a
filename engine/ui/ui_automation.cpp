#include "engine/ui/ui_automation.h"

#include <algorithm>
#include <vector>

#include "engine/app/script.h"
#include "engine/core/routine.h"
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
std::vector<Entry>& Locators() {
  static std::vector<Entry> locators;
  return locators;
}
int lastId = 0;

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
  co_await NextFrame();
  Input::PointerUp(at);
}

Routine DragTo(Vec2 from, Vec2 to, double seconds) {
  double elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
    float t = float(std::min(1.0, elapsed / seconds));
    Input::PointerMove(from + (to - from) * t);
  }
  co_await NextFrame();
  Input::PointerUp(to);
}

std::string ValidateDrag(const std::vector<std::string>& args) {
  double x, y, d;
  if (!Script::ParseNumber(args[1], x) || !Script::ParseNumber(args[2], y)) {
    return "expected window coordinates X Y after the node name, got '" + args[1] + " " + args[2] + "'";
  }
  if (args.size() > 3 && (!Script::ParseNumber(args[3], d) || d <= 0)) {
    return "expected a drag duration in seconds above 0, got '" + args[3] + "'";
  }
  return "";
}

}  // namespace

int UiAutomation::AddLocator(Locator locator) {
  Locators().push_back({++lastId, std::move(locator)});
  return lastId;
}

void UiAutomation::RemoveLocator(int id) {
  std::erase_if(Locators(), [id](const Entry& e) { return e.id == id; });
}

Node* UiAutomation::FindUiNode(const std::string& name) {
  for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
    if (!scene) continue;
    if (Node* n = FindActiveUi(*scene->root(), name)) return n;
  }
  return nullptr;
}

std::optional<Vec2> UiAutomation::Locate(const std::string& name) {
  auto locators = Locators();
  for (auto it = locators.rbegin(); it != locators.rend(); ++it) {
    if (auto p = it->locator(name)) return p;
  }
  Node* node = FindUiNode(name);
  if (!node) return std::nullopt;
  Canvas::UpdateAllLayouts();
  return node->GetBehaviour<RectTransform>()->ScreenCenter();
}

void UiAutomation::RegisterScriptCommands() {
  if (Script::FindCommand("tapnode")) return;
  Script::RegisterCommand("tapnode", {1, 1, nullptr, [](const ScriptEvent& e) {
                                        auto at = Locate(e.args[0]);
                                        if (!at) return NotFound(e.args[0]);
                                        Input::PointerDown(*at);
                                        Scheduler::Start(ReleaseNextFrame(*at));
                                        return std::string();
                                      }});
  Script::RegisterCommand("dragnode", {3, 4, ValidateDrag, [](const ScriptEvent& e) {
                                         auto from = Locate(e.args[0]);
                                         if (!from) return NotFound(e.args[0]);
                                         double x = 0, y = 0, seconds = kDefaultDragSeconds;
                                         Script::ParseNumber(e.args[1], x);
                                         Script::ParseNumber(e.args[2], y);
                                         if (e.args.size() > 3) Script::ParseNumber(e.args[3], seconds);
                                         Input::PointerDown(*from);
                                         Scheduler::Start(DragTo(*from, {float(x), float(y)}, seconds));
                                         return std::string();
                                       }});
}

}  // namespace engine
