#include "src/campaign/bottom_button.h"

#include "src/campaign/lobby.h"

namespace drumfield {

void BottomButton::Awake() {
  if (auto* screen = body.Get()) screen->SetActive(false);
  Subscribe(CHANGE_SECTION, [this](const std::any& data) {
    if (const auto* m = std::any_cast<MenuSectionOpening>(&data)) OnSectionChange(*m);
  });
}

void BottomButton::OnSectionChange(const MenuSectionOpening& m) {
  opened = m.section != MenuSection::None;
  currentSection = m.section;
  engine::Node* screen = body.Get();
  if (!screen) return;
  const bool mine = m.section == section;
  screen->SetActive(mine);
  if (!mine) return;
  for (auto* shown : screen->GetBehaviours<Common>()) shown->Populate(m);
}

void BottomButton::Actualize() {
  const bool unlocked = Lobby::IsSectionUnlocked(section);
  if (auto* frame = activeFrame.Get()) frame->SetActive(section == currentSection);
  if (auto* icon = lockedIcon.Get()) icon->SetActive(!unlocked);
  if (auto* icon = unlockedIcon.Get()) icon->SetActive(unlocked);
}

void BottomButton::Click() {
  if (!Lobby::IsSectionUnlocked(section)) return;
  Open({section, std::nullopt});
}

void BottomButton::Open(const MenuSectionOpening& m) { Rx::Publish(CHANGE_SECTION, m); }

}  // namespace drumfield
