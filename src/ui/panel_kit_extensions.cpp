/*
 * Passes menu and popup requests on to the scene's popup manager and then fills the opened panel,
 * which it finds again by node name. Opening comes before filling because the lookup is meant to
 * hit the panel that is now active. Without a manager nothing opens or closes, though the popup
 * calls still play their click.
 */
#include "src/ui/panel_kit_extensions.h"

#include "engine/scene/node.h"
#include "engine/ui/panel.h"
#include "src/framework/behaviours/common.h"
#include "src/ui/popup_manager.h"
#include "src/ui/ui_audio.h"

namespace drumfield {
namespace {

void PopulateActive(const std::string& name, const std::any& model) {
  engine::Node* node = engine::Node::FindAnywhere(name);
  if (!node) return;
  if (auto* common = node->GetBehaviour<Common>()) common->Populate(model);
}

}  // namespace

bool PanelKitExtensions::IsPopupOpened(Common*) {
  auto* manager = PopupManager::Instance();
  return manager && manager->CurrentPopup() != nullptr;
}

void PanelKitExtensions::OpenKitPopup(Common*, const std::string& name, const std::any& model) {
  UiAudio::Play(kClickSound);
  auto* manager = PopupManager::Instance();
  if (!manager) return;
  // The manager fills the popup with an empty model first; the real one follows in the next call,
  // so the popup's Populate runs twice.
  manager->OpenPopup(name, std::any{});
  PopulateActive(name, model);
}

void PanelKitExtensions::OpenKitMenu(Common*, const std::string& name) {
  auto* manager = PopupManager::Instance();
  if (!manager) return;
  manager->OpenMenu(name);
  PopulateActive(name, std::any{});
}

void PanelKitExtensions::OpenKitMenu(Common*, engine::Panel* menu) {
  auto* manager = PopupManager::Instance();
  if (!manager) return;
  manager->OpenMenu(menu);
  if (menu && menu->node()) PopulateActive(menu->name(), std::any{});
}

void PanelKitExtensions::CloseKitPopup(Common*) {
  UiAudio::Play(kClickSound);
  if (auto* manager = PopupManager::Instance()) manager->ClosePopup();
}

}  // namespace drumfield
