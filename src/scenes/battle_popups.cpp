/*
 * Builds the popups that interrupt or end a battle and carries out the player's choices in them.
 * BuildAll creates them on the canvas, and Populate puts a popup into its starting state. A revive
 * offer that is declined or runs out opens the defeat popup, which shares its class with the
 * victory popup; claiming there pays the reward and loads the lobby. Button handlers and ad
 * callbacks hold weak references, so they do nothing to a popup that is already gone.
 */
#include "src/scenes/battle_popups.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/battle/world.h"
#include "src/campaign/world_map.h"
#include "src/economy/player_resources.h"
#include "src/framework/core/rounding.h"
#include "src/economy/statistics.h"
#include "src/framework/text/formats.h"
#include "src/framework/audio/music.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/audio/sound.h"
#include "src/services/monetization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kWindowSize{820, 640};
constexpr engine::Vec2 kButtonSize{420, 112};
constexpr float kButtonGap = 28;
constexpr float kRewardRowHeight = 120;
// Each reward label is 240 wide, so three of them take 3 * 240 + 2 * 24 = 768 units of the
// window's 820.
constexpr float kRewardSpacing = 24;
constexpr float kCountSize = 140;

engine::Button* AddButton(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color,
                          float bottom) {
  auto* button = Widgets::MakeButton(content, name, key, color);
  auto* rect = engine::RectTransform::Of(button->node());
  // The anchor and the pivot are both at the bottom centre, so `bottom` is the height of the
  // button's lower edge above that of the content.
  rect->Place({0.5f, 0}, {0, bottom}, kButtonSize);
  rect->pivot = {0.5f, 0};
  return button;
}

void ClosePopupOf(Common* popup) { PanelKitExtensions::CloseKitPopup(popup); }

}  // namespace

// ---- VictoryPopup ----

std::vector<ContentObject<ResourceId>> VictoryPopup::RewardFor(const std::vector<ContentObject<ResourceId>>& full,
                                                               bool won) {
  if (won) return full;
  std::vector<ContentObject<ResourceId>> share;
  for (const ContentObject<ResourceId>& entry : full) {
    // Amounts whose share would come to less than one are left out, so no row shows 0. With a
    // divisor of 4, 10 would give 2 and 3 would be dropped.
    if (std::trunc(entry.count) < kDefeatShareDivisor) continue;
    share.emplace_back(entry.entity, std::trunc(entry.count / kDefeatShareDivisor));
  }
  return share;
}

// Each call registers a win or a loss, so it must run once per battle. A missing model counts as a
// defeat.
void VictoryPopup::Populate() {
  const FinishPopupModel* result = model();
  const bool won = result && result->won;
  doubled = false;
  claimed = false;
  WorldMapData& campaign = WorldMap::Data();
  if (won) {
    Music::Play(kVictoryMusic, false);
    Statistics::Register(StatisticsType::Win, 1);
    // The conquest is kept even when the reward is never claimed.
    campaign.Current()->Conquer(campaign.currentCellPosition);
  } else {
    Statistics::Register(StatisticsType::Lose, 1);
    Music::Play(kDefeatMusic, false);
  }
  // RewardFor returns a copy, so doubling it later leaves the campaign's own reward unchanged.
  reward = RewardFor(campaign.currentReward, won);
  Actualize();
}

void VictoryPopup::Actualize() {
  const FinishPopupModel* result = model();
  const bool won = result && result->won;
  if (auto* button = doubleButton.Get()) button->SetActive(!doubled && won && Monetization::HaveRewarded());
  engine::Node* rows = list.Get();
  if (!rows) return;
  for (auto& child : rows->children()) {
    // Hiding takes the old row out of view even if the node itself goes later.
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
  for (const ContentObject<ResourceId>& entry : reward) {
    // A table of one entry makes Formats write a single icon and amount for each row.
    HashTable<ResourceId, double> one;
    one.Set(entry.entity, entry.count);
    auto* label = Widgets::MakeLabel(rows, EnumName(entry.entity), "", UiSkin::kTitleSize);
    label->SetText(Formats::Resources(one));
    engine::RectTransform::Of(label->node())->Place({0, 1}, {0, 0}, {kRewardRowHeight * 2, kRewardRowHeight});
  }
}

void VictoryPopup::Double() {
  engine::Weak<VictoryPopup> self = this;
  Monetization::ShowRewarded(kDoublePlacement)
      .Then([self] {
        VictoryPopup* popup = self.Get();
        // An ad that finishes after the claim changes nothing, as the reward has been paid
        // already.
        if (!popup || popup->claimed) return;
        popup->doubled = true;
        for (ContentObject<ResourceId>& entry : popup->reward) entry.count *= 2;
        popup->Actualize();
      })
      .Catch([self](const engine::Error&) {
        Sound::Play(kErrorSound);
        // The double button is worked out again, since the availability of ads may have changed.
        if (VictoryPopup* popup = self.Get()) popup->Actualize();
      });
}

void VictoryPopup::Claim() {
  // The lobby loads at the end of the frame: a second tap (or the close
  // button) before then must not pay the reward again.
  if (claimed) return;
  claimed = true;
  // Straight into the balances, whatever the item: cards and chests too.
  PlayerResourcesData& balances = PlayerResources::Data();
  // Gold at 120 with an entry of 50 ends at 170; a resource listed twice is added twice.
  for (const ContentObject<ResourceId>& entry : reward) balances[entry.entity] = balances[entry.entity] + entry.count;
  SceneLoader::LoadScene(kLobbyScene);
}

engine::Node* VictoryPopup::Build(engine::Node* canvas, const std::string& name, const std::string& titleKey) {
  auto parts = Widgets::MakePopup(canvas, name, titleKey, kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<VictoryPopup>();

  engine::Node* rows = Widgets::MakeNode("Reward", parts.content);
  // The two buttons reserve 2 * (112 + 28) = 280 units at the bottom: the upper one starts at 140
  // and ends at 252, which leaves a gap of 28 below the rewards.
  engine::RectTransform::Of(rows)->Stretch(0, 2 * (kButtonSize.y + kButtonGap), 0, 0);
  auto* layout = rows->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kRewardSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  popup->list = rows;

  engine::Weak<VictoryPopup> self = popup;
  auto* claim = AddButton(parts.content, "Claim", "battle.claim", UiSkin::ButtonColor::Green, 0);
  claim->onClick.AddListener([self] {
    if (self) self->Claim();
  });
  auto* twice = AddButton(parts.content, "Double", "battle.double", UiSkin::ButtonColor::Yellow,
                          kButtonSize.y + kButtonGap);
  twice->onClick.AddListener([self] {
    if (self) self->Double();
  });
  popup->doubleButton = twice->node();
  // A result cannot be waved away: closing it claims.
  parts.close->onClick.AddListener([self] {
    if (self) self->Claim();
  });
  return parts.panel->node();
}

// ---- RevivePopup ----

std::string RevivePopup::CountText(float secondsLeft) { return std::to_string(int(RoundHalfToEven(secondsLeft))); }

void RevivePopup::Populate() {
  finished = false;
  count = kCountdownSeconds;
  ShowCount();
}

void RevivePopup::ShowCount() {
  if (auto* node = countText.Get()) {
    if (auto* text = node->GetBehaviour<engine::Text>()) text->SetText(CountText(count));
  }
}

void RevivePopup::Update() {
  if (finished) return;
  // Clamping makes the comparison with 0 below exact: with 0.01 left and a frame of 0.02, the
  // count becomes 0 and not -0.01.
  count = std::max(0.0f, count - engine::Time::deltaTime());
  ShowCount();
  if (count == 0) Cancel();
}

void RevivePopup::Revive() {
  if (finished) return;
  // Set first, so that a late tap or the countdown cannot also lead to defeat.
  finished = true;
  if (World::Instance()) World::Instance()->Revive();
  ClosePopupOf(this);
}

void RevivePopup::Cancel() {
  if (finished) return;
  finished = true;
  ClosePopupOf(this);
  // The false model sends VictoryPopup through its defeat branch, which registers the loss and
  // works out the smaller reward.
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(World::kDefeatPopup, FinishPopupModel{false});
}

engine::Node* RevivePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, World::kRevivePopup, "battle.leaderFell", kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<RevivePopup>();

  auto* seconds = Widgets::MakeLabel(parts.content, "Count", "", kCountSize);
  engine::RectTransform::Of(seconds->node())->Stretch(0, 2 * (kButtonSize.y + kButtonGap), 0, 0);
  popup->countText = seconds->node();

  engine::Weak<RevivePopup> self = popup;
  auto* revive = AddButton(parts.content, "Revive", "battle.revive", UiSkin::ButtonColor::Yellow,
                           kButtonSize.y + kButtonGap);
  revive->onClick.AddListener([self] {
    if (self) self->Revive();
  });
  auto* giveUp = AddButton(parts.content, "GiveUp", "battle.giveUp", UiSkin::ButtonColor::Red, 0);
  giveUp->onClick.AddListener([self] {
    if (self) self->Cancel();
  });
  parts.close->onClick.AddListener([self] {
    if (self) self->Cancel();
  });
  return parts.panel->node();
}

// ---- PausePopup ----

void PausePopup::Resume() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ClosePopup();
}

// Leaves without opening a result popup, so nothing here registers a loss or pays a share.
void PausePopup::Retreat() { SceneLoader::LoadScene(kRetreatScene); }

engine::Node* PausePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "battle.pause", kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<PausePopup>();
  engine::Weak<PausePopup> self = popup;
  auto* resume = AddButton(parts.content, "Resume", "battle.resume", UiSkin::ButtonColor::Green,
                           kButtonSize.y + kButtonGap);
  resume->onClick.AddListener([self] {
    if (self) self->Resume();
  });
  auto* retreat = AddButton(parts.content, "Retreat", "battle.retreat", UiSkin::ButtonColor::Red, 0);
  retreat->onClick.AddListener([self] {
    if (self) self->Retreat();
  });
  parts.close->onClick.AddListener([self] {
    if (self) self->Resume();
  });
  return parts.panel->node();
}

void PauseKey::Update() {
  if (!engine::Input::GetKeyDown(kKey)) return;
  PopupManager* popups = PopupManager::Instance();
  // The key does nothing while another popup is open, so the pause window cannot cover a result or
  // the revive offer.
  if (!popups || popups->CurrentPopup() || !World::Instance()) return;
  popups->OpenPopup(PausePopup::kName);
}

namespace BattlePopups {

void BuildAll(engine::Node* canvas) {
  // One class serves both results: the names and titles differ, while the model decides what is
  // paid.
  VictoryPopup::Build(canvas, World::kVictoryPopup, "battle.victory");
  VictoryPopup::Build(canvas, World::kDefeatPopup, "battle.defeat");
  RevivePopup::Build(canvas);
  PausePopup::Build(canvas);
  // The key listener sits on the canvas because it has to run while the pause popup is closed.
  canvas->AddBehaviour<PauseKey>();
}

}  // namespace BattlePopups

}  // namespace drumfield
