#pragma once
#include <any>
#include <string>

namespace engine {
class Panel;
}

namespace drumfield {

class Common;

// Shortcuts for scene behaviours to the scene's popup manager. The calling
// behaviour is taken for symmetry with its other helpers and not used.
class PanelKitExtensions {
 public:
  static constexpr const char* kClickSound = "quick";

  static bool IsPopupOpened(Common* caller);
  // Opens the popup, then hands `model` to the Common of the active node of that name.
  static void OpenKitPopup(Common* caller, const std::string& name, const std::any& model = {});
  static void OpenKitMenu(Common* caller, const std::string& name);
  static void OpenKitMenu(Common* caller, engine::Panel* menu);
  static void CloseKitPopup(Common* caller);
};

}  // namespace drumfield
