#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Node;

// UI automation for headless scripts, the way UI test tools find elements:
//   <seconds> tapnode NAME                 taps the centre of the active UI node NAME
//   <seconds> dragnode NAME X Y [DURATION] presses on it, moves to window point
//                                          X Y over DURATION seconds (0.3 by default), releases
// A NAME with spaces goes in double quotes ("Play Button"). A name nothing
// answers to fails the script line.
class UiAutomation {
 public:
  static constexpr double kDefaultDragSeconds = 0.3;

  // Answers a name with a window point, or nothing. Locators added later
  // are asked first (the game adds its tutorial anchors); the UI's own
  // lookup, by node name, is asked last.
  using Locator = std::function<std::optional<Vec2>(const std::string& name)>;
  static int AddLocator(Locator locator);
  static void RemoveLocator(int id);

  // The window point for a name, through the locators.
  static std::optional<Vec2> Locate(const std::string& name);
  // The first active node with this name that has a UI rectangle, in any loaded scene.
  static Node* FindUiNode(const std::string& name);

  // Adds "tapnode" and "dragnode" to the script verbs (idempotent).
  static void RegisterScriptCommands();
};

}  // namespace engine
