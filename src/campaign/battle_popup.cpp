/*
 * Builds and runs the popup from which the battle for one map cell is started. Build lays out the
 * window and keeps its nodes in the popup; Populate fills them from the cell in the model and can
 * run again, as it clears the thumbnail rows first. StartBattle checks the balance once more,
 * spends the price and hands the cell to the lobby, while the deck and story buttons close the
 * popup and lead elsewhere. Two start buttons take the same place, and Populate shows the one that
 * fits the balance.
 */
#include "src/campaign/battle_popup.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/cards/brief_unit_thumb.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/framework/audio/sound.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/cutscenes.h"
#include "src/tutorial/focus_shadow.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kBattleWindowSize{900, 1170};
// The content's width inside the window frame.
constexpr float kBattleContentWidth = 800;
constexpr engine::Vec2 kCellImageSize{420, 210};
constexpr float kCellImageTop = 0;
constexpr float kSectionLabelHeight = 56;
// Thumbnails are drawn smaller here so a whole deck fits on one line.
constexpr float kBattleThumbScale = 0.6f;
constexpr float kBattleThumbSpacing = 18;
constexpr float kSectionGap = 14;
constexpr engine::Vec2 kStartButtonSize{470, 140};
constexpr engine::Vec2 kDeckButtonSize{290, 140};
constexpr float kBattleButtonBottom = 20;
// Beside the deck button the start button covers -80 to 390 and the deck button -395 to -105, so
// they stand 25 apart and inside the 800 wide content.
constexpr float kStartButtonX = 155;
constexpr float kDeckButtonX = -250;
// The story button stands in the cell picture's top corner.
constexpr engine::Vec2 kStoryButtonSize{230, 96};
constexpr engine::Vec2 kStoryButtonOffset{20, -10};

// The check, the captions and the payment all take the price from here, so what the player reads
// is what is spent.
HashTable<ResourceId, double> BattlePriceOf(const WorldCell& cell) {
  HashTable<ResourceId, double> price;
  price[ResourceId::Energy] = cell.energyCost;
  return price;
}

// The step from one section's top to the next: thumbnails 200 high, for instance, would give 56 +
// 120 + 14 = 190.
float SectionHeight() { return kSectionLabelHeight + BriefUnitThumb::kSize.y * kBattleThumbScale + kSectionGap; }

// A titled line of thumbnails whose top edge is `top` below the content's top.
engine::Node* ThumbSection(engine::Node* content, const std::string& name, const std::string& key, float top) {
  auto* label = Widgets::MakeLabel(content, name + "Label", key, UiSkin::kLabelSize, UiSkin::kInk);
  engine::RectTransform::Of(label->node())->Place({0.5f, 1}, {0, -top}, {kBattleContentWidth, kSectionLabelHeight});
  engine::Node* list = Widgets::MakeNode(name, content);
  // Sized before scaling: 800 / 0.6 is about 1333, which the scale of 0.6 below brings back to the
  // content's 800. The spacing shrinks too, from 18 to about 11.
  engine::RectTransform::Of(list)->Place({0.5f, 1}, {0, -top - kSectionLabelHeight},
                                         {kBattleContentWidth / kBattleThumbScale, BriefUnitThumb::kSize.y});
  list->transform.localScale = {kBattleThumbScale, kBattleThumbScale, 1};
  auto* layout = list->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kBattleThumbSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return list;
}

void ClearThumbs(engine::Node* list) {
  if (!list) return;
  for (auto& child : list->children()) {
    // Hidden first, so an old thumbnail does not stand beside the new ones should its removal come
    // later.
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
}

// The cell's own renderer wins over those in its list. Null, when none of them has a picture,
// makes Populate hide the image.
engine::SpritePtr CellSprite(WorldCell& cell) {
  if (auto* own = cell.GetBehaviour<engine::SpriteRenderer>(); own && own->sprite) return own->sprite;
  // Cells are drawn by their children: the first picture is the cell's own.
  for (engine::SpriteRenderer* renderer : cell.renderers) {
    if (renderer && renderer->sprite) return renderer->sprite;
  }
  return nullptr;
}

}  // namespace

void BattlePopup::Populate() {
  // Arms the start button again, even when there is no cell and the rest of the popup stays as it
  // was.
  started = false;
  WorldCell* cell = model() ? model()->Get() : nullptr;
  if (!cell) return;
  const auto cost = BattlePriceOf(*cell);
  const bool enough = PlayerResources::IsEnough(cost);
  // The two conditions are opposites, so with both buttons built exactly one is active, and the
  // start button seems to change its look with the balance.
  if (auto* button = battleButton.Get()) button->SetActive(enough);
  if (auto* button = cantBattleButton.Get()) button->SetActive(!enough);
  const bool cardsOpen = Lobby::IsSectionUnlocked(MenuSection::Cards);
  if (auto* button = manageDeckButton.Get()) button->SetActive(cardsOpen);
  // Offers a replay only: the cell's cutscene must have been shown before.
  if (auto* button = storyButton.Get()) button->SetActive(Cutscenes::WasShown(cell->cutscene));
  // Alone, the battle button stands in the middle.
  for (auto* button : {battleButton.Get(), cantBattleButton.Get()}) {
    // With the cards section locked the deck button is hidden, so x goes from 155 to 0. Both
    // buttons are moved, whichever of them is showing.
    if (button) engine::RectTransform::Of(button)->anchoredPosition.x = cardsOpen ? kStartButtonX : 0;
  }
  if (auto* text = startCaption.Get()) text->SetText(Localization::Translate("battle.start") + "  " + Formats::Resources(cost));
  if (auto* text = cantStartCaption.Get()) {
    text->SetText(Localization::Translate("battle.noEnergy") + "  " +
                  Formats::Resources(PlayerResources::Data().resources, cost));
  }
  if (auto* image = cellImage.Get()) {
    image->sprite = CellSprite(*cell);
    image->node()->SetActive(image->sprite != nullptr);
  }

  UnitsData& cards = Units::Data();
  if (engine::Node* list = yourDeck.Get()) {
    ClearThumbs(list);
    // Units and spells share one row, units first.
    for (const auto* deck : {&cards.deck, &cards.spellDeck}) {
      for (ResourceId id : *deck) BriefUnitThumb::Make(list, {id, 0, cards.GetLevel(id)});
    }
  }
  if (engine::Node* list = enemyDeck.Get()) {
    ClearThumbs(list);
    for (const EnemySpawnInfo& enemy : cell->enemies) BriefUnitThumb::Make(list, {enemy.unit, double(enemy.count), enemy.level});
  }
  if (engine::Node* list = reward.Get()) {
    ClearThumbs(list);
    for (const auto& item : cell->rewards) BriefUnitThumb::Make(list, {item.entity, item.count, 0});
  }
}

void BattlePopup::StartBattle() {
  if (started) return;
  WorldCell* cell = model() ? model()->Get() : nullptr;
  if (!cell) return;
  const auto cost = BattlePriceOf(*cell);
  // The balance may have changed since the popup opened.
  if (!PlayerResources::IsEnough(cost)) return CantStartBattle();
  // Set before the payment: a second tap returns at the top, so the price is paid once until
  // Populate resets the flag.
  started = true;
  PlayerResources::SpendResources(cost);
  Sound::Play(kStartSound);
  if (Lobby* lobby = Lobby::Instance()) lobby->StartGame(*cell);
}

// Reached from the disabled-looking button and from StartBattle when the balance has fallen
// meanwhile; nothing is spent and the popup stays open.
void BattlePopup::CantStartBattle() { Sound::Play(kErrorSound); }

void BattlePopup::WatchStory() {
  WorldCell* cell = model() ? model()->Get() : nullptr;
  // A cell without a cutscene leaves the popup open.
  if (!cell || cell->cutscene == CutsceneId::None) return;
  Close();
  Cutscenes::Show(cell->cutscene, Lobby::kLobbyScene);
}

void BattlePopup::ManageDeck() {
  Close();
  BottomButton::Open({MenuSection::Cards, std::nullopt});
}

void BattlePopup::Close() { PanelKitExtensions::CloseKitPopup(this); }

// Makes the tree without any cell data: the picture, the start captions and the thumbnails are
// filled in by Populate, which needs the model.
engine::Node* BattlePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "battle.title", kBattleWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<BattlePopup>();
  engine::Node* content = parts.content;

  engine::Node* imageNode = Widgets::MakeNode("CellImage", content);
  engine::RectTransform::Of(imageNode)->Place({0.5f, 1}, {0, -kCellImageTop}, kCellImageSize);
  auto* image = imageNode->AddBehaviour<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  popup->cellImage = image;

  // The running top edge: 210 for the player's deck, then one SectionHeight further down for the
  // enemies and again for the reward.
  float top = kCellImageTop + kCellImageSize.y;
  popup->yourDeck = ThumbSection(content, "YourDeck", "battle.yourDeck", top);
  top += SectionHeight();
  popup->enemyDeck = ThumbSection(content, "Enemies", "battle.enemies", top);
  top += SectionHeight();
  popup->reward = ThumbSection(content, "Reward", "battle.reward", top);

  auto* start = Widgets::MakeBottomButton(content, "StartBattle", "", UiSkin::ButtonColor::Green,
                                          {kStartButtonX, kBattleButtonBottom}, kStartButtonSize);
  popup->startCaption = Widgets::AddButtonCaption(start);
  Anchor::Add(start->node(), kStartAnchor);
  auto* cant = Widgets::MakeBottomButton(content, "CantStartBattle", "", UiSkin::ButtonColor::Disabled,
                                         {kStartButtonX, kBattleButtonBottom}, kStartButtonSize);
  popup->cantStartCaption = Widgets::AddButtonCaption(cant);
  auto* deck = Widgets::MakeBottomButton(content, "ManageDeck", "battle.manageDeck", UiSkin::ButtonColor::Blue,
                                         {kDeckButtonX, kBattleButtonBottom}, kDeckButtonSize);
  auto* story = Widgets::MakeButton(content, "WatchStory", "battle.story", UiSkin::ButtonColor::Blue);
  engine::RectTransform::Of(story->node())->Place({0, 1}, kStoryButtonOffset, kStoryButtonSize);
  popup->storyButton = story->node();
  Anchor::Add(story->node(), FocusShadow::kStoryAnchor);
  // Stays hidden until Populate finds that the cell's story was shown.
  story->node()->SetActive(false);
  popup->battleButton = start->node();
  popup->cantBattleButton = cant->node();
  popup->manageDeckButton = deck->node();

  // The listeners hold a weak link, so a click that arrives after the popup is gone does nothing.
  engine::Weak<BattlePopup> self = popup;
  start->onClick.AddListener([self] { if (self) self->StartBattle(); });
  cant->onClick.AddListener([self] { if (self) self->CantStartBattle(); });
  deck->onClick.AddListener([self] { if (self) self->ManageDeck(); });
  story->onClick.AddListener([self] { if (self) self->WatchStory(); });
  parts.close->onClick.AddListener([self] { if (self) self->Close(); });
  return parts.panel->node();
}

}  // namespace drumfield
