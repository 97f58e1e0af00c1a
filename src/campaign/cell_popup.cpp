/*
 * Lays out, fills and runs the window that offers a map cell's battle. Build makes the rows and
 * buttons and ties their clicks to the popup; Populate writes the model cell's data into them and
 * picks the button to show; StartBattle checks the price again, takes it and passes the cell to
 * the lobby. The price shown and the price paid both come from PriceOf. The cell is held weakly,
 * and once it is gone Populate and StartBattle return without doing anything.
 */
#include "src/campaign/cell_popup.h"

#include "engine/ui/rect_transform.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/economy/player_resources.h"
#include "src/framework/audio/sound.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/tutorial/anchor.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kWindowSize{900, 1180};
constexpr float kRowHeight = 150;
constexpr float kLabelWidth = 280;
constexpr engine::Vec2 kButtonSize{520, 140};
constexpr float kButtonBottom = 20;

HashTable<ResourceId, double> PriceOf(const WorldCell& cell) {
  HashTable<ResourceId, double> price;
  price[ResourceId::Energy] = cell.energyCost;
  return price;
}

// Adds a label and its value side by side and returns the value, which Populate fills later. Rows
// count down from the top of the content, so row 3 starts at -450.
engine::Text* Row(engine::Node* content, const std::string& name, const std::string& key, int row) {
  const float top = -float(row) * kRowHeight;
  auto* label = Widgets::MakeLabel(content, name + "Label", key, UiSkin::kLabelSize, UiSkin::kInk,
                                   engine::TextAnchor::MiddleLeft);
  auto* labelRect = engine::RectTransform::Of(label->node());
  labelRect->SetAnchors({0, 1}, {0, 1});
  labelRect->pivot = {0, 1};
  labelRect->anchoredPosition = {0, top};
  labelRect->sizeDelta = {kLabelWidth, kRowHeight};
  auto* value = Widgets::MakeLabel(content, name, "", UiSkin::kLabelSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  auto* valueRect = engine::RectTransform::Of(value->node());
  valueRect->SetAnchors({0, 1}, {1, 1});
  valueRect->pivot = {0, 1};
  valueRect->anchoredPosition = {kLabelWidth, top};
  // The anchors span the content's width, so this size is relative to it: 280 less than the full
  // width, which together with the offset of 280 ends the value at the right edge.
  valueRect->sizeDelta = {-kLabelWidth, kRowHeight};
  return value;
}

}  // namespace

void CellPopup::Populate() {
  WorldCell* cell = model() ? model()->Get() : nullptr;
  if (!cell) return;
  const engine::Int2 pos = cell->GetPosition();
  if (auto* text = place.Get()) text->SetText(std::to_string(pos.x) + ", " + std::to_string(pos.y));
  if (auto* text = enemies.Get()) {
    std::string line;
    for (const auto& enemy : cell->enemies) {
      // The line break goes in front of each entry but the first, so the list has no empty line at
      // its end.
      line += (line.empty() ? "" : "\n") + EnumName(enemy.unit) + " \u00d7" + std::to_string(enemy.count) + "  " +
              Localization::Translate("battle.level") + " " + std::to_string(enemy.level);
    }
    text->SetText(line);
  }
  if (auto* text = reward.Get()) {
    HashTable<ResourceId, double> items;
    // Entries of one resource are summed, so it is listed once: 5 gold and 3 gold become 8 gold.
    for (const auto& item : cell->rewards) items[item.entity] += item.count;
    text->SetText(Formats::Resources(items));
  }
  const auto cost = PriceOf(*cell);
  const bool enough = PlayerResources::IsEnough(cost);
  if (auto* text = price.Get()) {
    text->SetText(Formats::Resources(PlayerResources::Data().resources, cost));
  }
  // The two buttons share one spot and size, so they take opposite states from the same check.
  if (auto* button = battleButton.Get()) button->SetActive(enough);
  if (auto* button = cantBattleButton.Get()) button->SetActive(!enough);
}

void CellPopup::StartBattle() {
  WorldCell* cell = model() ? model()->Get() : nullptr;
  if (!cell) return;
  const auto cost = PriceOf(*cell);
  // The button only shows when the price is met; a second look is cheap.
  if (!PlayerResources::IsEnough(cost)) return CantStartBattle();
  PlayerResources::SpendResources(cost);
  Sound::Play(kStartSound);
  if (Lobby* lobby = Lobby::Instance()) lobby->StartGame(*cell);
}

void CellPopup::CantStartBattle() { Sound::Play(kErrorSound); }

void CellPopup::Close() { PanelKitExtensions::CloseKitPopup(this); }

engine::Node* CellPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "battle.title", kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<CellPopup>();
  engine::Node* content = parts.content;
  popup->place = Row(content, "Place", "battle.cell", 0);
  popup->enemies = Row(content, "Enemies", "battle.enemies", 1);
  // Two rows for the list of enemies; the label stays level with its middle.
  engine::RectTransform::Of(popup->enemies->node())->sizeDelta.y = kRowHeight * 2;
  // Row names the label after its value, so this lookup depends on the "Enemies" passed above; if
  // the two differ, the label keeps its single height.
  if (engine::Node* label = content->Find("EnemiesLabel")) engine::RectTransform::Of(label)->sizeDelta.y = kRowHeight * 2;
  // The enemies fill rows 1 and 2, from 150 to 450 below the top, so the reward starts at row 3.
  popup->reward = Row(content, "Reward", "battle.reward", 3);
  popup->price = Row(content, "Price", "battle.price", 4);

  auto* start = Widgets::MakeBottomButton(content, "StartBattle", "battle.start", UiSkin::ButtonColor::Green,
                                          {0, kButtonBottom}, kButtonSize);
  Anchor::Add(start->node(), kStartAnchor);
  auto* cant = Widgets::MakeBottomButton(content, "CantStartBattle", "battle.noEnergy", UiSkin::ButtonColor::Disabled,
                                         {0, kButtonBottom}, kButtonSize);
  popup->battleButton = start->node();
  popup->cantBattleButton = cant->node();

  // The listeners hold the popup weakly, so a click that comes after it is gone does nothing.
  engine::Weak<CellPopup> self = popup;
  start->onClick.AddListener([self] { if (self) self->StartBattle(); });
  cant->onClick.AddListener([self] { if (self) self->CantStartBattle(); });
  parts.close->onClick.AddListener([self] { if (self) self->Close(); });
  return parts.panel->node();
}

}  // namespace drumfield
