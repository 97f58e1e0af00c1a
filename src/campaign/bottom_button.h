#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/campaign/menu_section.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// One button of the lobby's bottom bar. It shows its section's screen while
// that section is current, and shows whether the section is unlocked yet.
class BottomButton : public Common {
 public:
  static constexpr const char* CHANGE_SECTION = "BottomMenu";

  MenuSection section = MenuSection::None;
  // The section's screen; shown only while its section is current.
  engine::Weak<engine::Node> body;
  engine::Weak<engine::Node> lockedIcon;
  engine::Weak<engine::Node> unlockedIcon;
  engine::Weak<engine::Node> activeFrame;

  void Awake() override;
  void FixedUpdate() override { Actualize(); }
  void Click();
  void Actualize();

  static void Open(const MenuSectionOpening& m);
  static bool IsSectionOpened() { return opened; }
  static MenuSection CurrentSection() { return currentSection; }

  static inline bool opened = false;
  static inline MenuSection currentSection = MenuSection::None;

 private:
  void OnSectionChange(const MenuSectionOpening& m);
};

}  // namespace drumfield
