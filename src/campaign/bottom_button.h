#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/campaign/menu_section.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// One button of the lobby's bottom bar. It shows its section's screen while
// that section is current, and shows whether the section is unlocked yet; a
// tap on a locked one says what opens it, and a section that has just
// opened makes its button pop.
class BottomButton : public Common {
 public:
  static constexpr const char* CHANGE_SECTION = "BottomMenu";
  static constexpr const char* kErrorSound = "error";
  static constexpr const char* kOpenedSound = "upgrade";
  static constexpr float kPopSeconds = 0.6f;
  static constexpr float kPopScale = 0.35f;

  MenuSection section = MenuSection::None;
  // The section's screen; shown only while its section is current.
  engine::Weak<engine::Node> body;
  engine::Weak<engine::Node> lockedIcon;
  engine::Weak<engine::Node> unlockedIcon;
  engine::Weak<engine::Node> activeFrame;

  void Awake() override;
  // Shows the lock as it is from the first frame, before any fixed step, so
  // nothing (the tutorial's copy of a button, say) sees a stale padlock.
  void Start() override { Actualize(); }
  void FixedUpdate() override { Actualize(); }
  void Click();
  void Actualize();

  static void Open(const MenuSectionOpening& m);
  // `opened` and `currentSection`: the last section opened in the current
  // game, shared by all buttons.
  static bool IsSectionOpened();
  static MenuSection CurrentSection();
  // Takes `section` as the last one opened, as every button does when the bar switches.
  static void NoteSection(MenuSection section);

 private:
  void OnSectionChange(const MenuSectionOpening& m);
  void Pop();
};

}  // namespace drumfield
