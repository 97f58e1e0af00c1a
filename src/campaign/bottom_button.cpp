/*
 * Switches the lobby's sections by message: Click publishes CHANGE_SECTION through Open, and each
 * button that hears it notes the section, then shows or hides its own screen. The current section
 * lives in the game's context, so the buttons share one answer, and Actualize reads it to set the
 * frame. A tap on a locked section ends in a sound and a toast, with no message to switch.
 */
#include "src/campaign/bottom_button.h"

#include <cmath>
#include <numbers>

#include "src/campaign/lobby.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/ui/toast_event.h"

namespace drumfield {
namespace {

struct SectionState {
  bool opened = false;
  MenuSection currentSection = MenuSection::None;
};

SectionState& TheSection() { return GameContext::Current().Get<SectionState>(); }

}  // namespace

bool BottomButton::IsSectionOpened() { return TheSection().opened; }
MenuSection BottomButton::CurrentSection() { return TheSection().currentSection; }

void BottomButton::NoteSection(MenuSection section) {
  TheSection().opened = section != MenuSection::None;
  TheSection().currentSection = section;
}

void BottomButton::Awake() {
  if (auto* screen = body.Get()) screen->SetActive(false);
  Subscribe(CHANGE_SECTION, [this](const std::any& data) {
    if (const auto* m = std::any_cast<MenuSectionOpening>(&data)) OnSectionChange(*m);
  });
  // The pointer form of any_cast gives null for a payload of another type, so such a message is
  // ignored instead of throwing.
  Subscribe(Lobby::MSG_SECTION_OPENED, [this](const std::any& data) {
    if (const auto* opened = std::any_cast<MenuSection>(&data); opened && *opened == section) Pop();
  });
}

void BottomButton::Pop() {
  Actualize();
  Sound::Play(kOpenedSound);
  // The button may be gone before the tween ends, so each step looks it up again.
  engine::Weak<engine::Node> self = node();
  Tween(
      [self](float t) {
        engine::Node* button = self.Get();
        if (!button) return;
        // Half a sine wave: the scale is 1 at t = 0, 1.35 at t = 0.5 and 1 again at t = 1.
        const float scale = 1 + kPopScale * std::sin(std::numbers::pi_v<float> * t);
        button->transform.localScale = {scale, scale, 1};
      },
      kPopSeconds);
}

void BottomButton::OnSectionChange(const MenuSectionOpening& m) {
  // Noted before the early return, so a button without a screen still records the change; repeats
  // write the same values.
  NoteSection(m.section);
  engine::Node* screen = body.Get();
  if (!screen) return;
  const bool mine = m.section == section;
  screen->SetActive(mine);
  if (!mine) return;
  for (auto* shown : screen->GetBehaviours<Common>()) shown->Populate(m);
}

void BottomButton::Actualize() {
  const bool unlocked = Lobby::IsSectionUnlocked(section);
  if (auto* frame = activeFrame.Get()) frame->SetActive(section == CurrentSection());
  if (auto* icon = lockedIcon.Get()) icon->SetActive(!unlocked);
  if (auto* icon = unlockedIcon.Get()) icon->SetActive(unlocked);
}

void BottomButton::Click() {
  if (!Lobby::IsSectionUnlocked(section)) {
    Sound::Play(kErrorSound);
    const std::string text = Lobby::LockedSectionText(section);
    Log::Message("Locked section " + EnumName(section) + ": " + text);
    Publish(MessageKey(ToastEvent::kMessageKey), ToastEvent{text, true, nullptr});
    return;
  }
  Open({section, std::nullopt});
}

void BottomButton::Open(const MenuSectionOpening& m) { Rx::Publish(CHANGE_SECTION, m); }

}  // namespace drumfield
