#include "src/scenes/battle_popups.h"

#include "engine/ui/rect_transform.h"
#include "src/battle/world.h"
#include "src/framework/scene_loader.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kWindowSize{820, 560};
constexpr engine::Vec2 kButtonSize{480, 120};
constexpr float kButtonGap = 36;
constexpr const char* kToLobbyKey = "battle.toLobby";
constexpr const char* kReviveKey = "battle.revive";

struct PopupSpec {
  const char* name;
  const char* titleKey;
  bool offersRevive;
};

constexpr PopupSpec kPopups[] = {
    {World::kVictoryPopup, "battle.victory", false},
    {World::kDefeatPopup, "battle.defeat", false},
    {World::kRevivePopup, "battle.leaderFell", true},
    {BattleResultPopup::kPausePopup, "battle.pause", false},
};

engine::Button* AddButton(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color,
                          float bottom) {
  auto* button = Widgets::MakeButton(content, name, key, color);
  auto* rect = engine::RectTransform::Of(button->node());
  rect->Place({0.5f, 0}, {0, bottom}, kButtonSize);
  rect->pivot = {0.5f, 0};
  return button;
}

void Build(engine::Node* canvas, const PopupSpec& spec) {
  auto parts = Widgets::MakePopup(canvas, spec.name, spec.titleKey, kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<BattleResultPopup>();
  engine::Weak<BattleResultPopup> self = popup;
  auto* lobby = AddButton(parts.content, "ToLobby", kToLobbyKey, UiSkin::ButtonColor::Green, 0);
  lobby->onClick.AddListener([self] {
    if (self) self->BackToLobby();
  });
  if (spec.offersRevive) {
    auto* revive = AddButton(parts.content, "Revive", kReviveKey, UiSkin::ButtonColor::Yellow,
                             kButtonSize.y + kButtonGap);
    revive->onClick.AddListener([self] {
      if (self) self->Revive();
    });
  }
  // A result cannot be waved away: its close button also leads to the lobby,
  // except on the pause popup, where it simply resumes.
  const bool pause = std::string(spec.name) == BattleResultPopup::kPausePopup;
  parts.close->onClick.AddListener([self, pause] {
    if (!self) return;
    if (pause) {
      PanelKitExtensions::CloseKitPopup(self.Get());
    } else {
      self->BackToLobby();
    }
  });
}

}  // namespace

void BattleResultPopup::BackToLobby() { SceneLoader::LoadScene(kLobbyScene); }

void BattleResultPopup::Revive() {
  if (World::Instance) World::Instance->Revive();
  PanelKitExtensions::CloseKitPopup(this);
}

void BattleResultPopup::BuildAll(engine::Node* canvas) {
  for (const PopupSpec& spec : kPopups) Build(canvas, spec);
}

}  // namespace drumfield
