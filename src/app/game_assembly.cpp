/*
 * Builds the game context and ties the separate parts of the game together with callbacks. NewGame
 * creates the context from a module list, then sets the default configuration records, the scene
 * listener and three sets of hooks. The hook lambdas capture nothing: they look up units, shop,
 * popups and progress when they are called, so installing them reads no game data.
 */
#include "src/app/game_assembly.h"

#include "src/app/default_config.h"
#include "src/app/module_registry.h"
#include "src/battle/units_config.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/lobby.h"
#include "src/cards/hero_popup.h"
#include "src/cards/units.h"
#include "src/economy/glory_path.h"
#include "src/economy/shop.h"
#include "src/framework/documents/config_data.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/scene_loader.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/tutorial_hooks.h"
#include "src/ui/popup_manager.h"
#include "src/ui/rewards/reward_view_hooks.h"
#include "src/ui/widgets/ui_anchors.h"

namespace drumfield {

namespace {

// The reward views sit below the card collection; they learn about cards here.
void InstallRewardViewHooks() {
  RewardViewHooks hooks;
  hooks.isCard = [](ResourceId id) { return UnitsConfigInUse().units.ContainsKey(id); };
  hooks.cardLevel = [](ResourceId id) { return Units::Data().GetLevel(id); };
  // The price is a table keyed by resource, and a card's copies are listed under the card's own
  // id. A price without that entry gives 0.
  hooks.copiesForNextLevel = [](ResourceId id) {
    const auto price = Units::GetUpgradePrice(id, Units::Data().GetLevel(id));
    const double* copies = price.Find(id);
    return copies ? *copies : 0.0;
  };
  hooks.rarityColor = [](ResourceId id) -> std::optional<engine::Rgba> {
    UnitsConfig& units = UnitsConfigInUse();
    // Tested first because the id may belong to something that is not a card, such as a currency,
    // and units.Get(id) is dereferenced right after. A card whose rarity has no colour also gives
    // nothing.
    if (!units.units.ContainsKey(id)) return std::nullopt;
    const engine::Rgba* color = units.rarityColor.Find(units.Get(id)->rarity);
    return color ? std::optional<engine::Rgba>(*color) : std::nullopt;
  };
  hooks.hasShopShortcut = [](ResourceId id) {
    // Both must hold: an unlocked shop without a section for this resource offers no shortcut.
    return Lobby::IsSectionUnlocked(MenuSection::Shop) && Shop::HasSectionFor(id);
  };
  hooks.openShop = [](ResourceId id) { BottomButton::Open({MenuSection::Shop, id}); };
  RewardViewHooks::Install(std::move(hooks));
}

// The shop and the glory track name their tiles for the tutorial and scripts.
void InstallUiAnchors() {
  UiAnchors anchors;
  anchors.claim = [](engine::Node* node, const std::string& name, bool forceRewrite) {
    Anchor::Add(node, name, forceRewrite);
  };
  anchors.locate = [](const std::string& name) { return Anchor::Locate(name); };
  UiAnchors::Install(std::move(anchors));
}

// The tutorial's steps read the reward track and the open card popup.
void InstallTutorialHooks() {
  TutorialHooks hooks;
  hooks.firstRewardFree = [] { return GloryPath::Data().FirstUntaken() == 0; };
  hooks.popupCard = []() -> std::optional<ResourceId> {
    PopupManager* manager = PopupManager::Instance();
    engine::Panel* popup = manager ? manager->CurrentPopup() : nullptr;
    // No manager, no open popup, a popup without a node, one that is not a HeroPopup and one
    // without a model yet all give nothing, so a tutorial step can ask at any moment.
    if (!popup || !popup->node()) return std::nullopt;
    auto* card = popup->node()->GetBehaviour<HeroPopup>();
    if (!card || !card->model()) return std::nullopt;
    return *card->model();
  };
  TutorialHooks::Install(std::move(hooks));
}

}  // namespace

std::unique_ptr<GameContext> NewGame() { return NewGame(GameModules()); }

std::unique_ptr<GameContext> NewGame(std::vector<ModuleFactory> registry) {
  auto game = std::make_unique<GameContext>(std::move(registry));
  // What a new configuration document holds is code, the same in every game.
  ConfigData::SetDefaultRecords(AddDefaultConfigRecords);
  // Anchors belong to the scene being left, so they are dropped before the next one adds its own.
  SceneLoader::AddSceneLeavingListener([] { Anchor::ResetAnchors(); });
  InstallRewardViewHooks();
  InstallUiAnchors();
  InstallTutorialHooks();
  return game;
}

}  // namespace drumfield
