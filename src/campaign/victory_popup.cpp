#include "src/campaign/victory_popup.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/campaign/battle_reward.h"
#include "src/campaign/world_map.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/text/formats.h"
#include "src/services/monetization.h"
#include "src/ui/widgets/popup_buttons.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kRewardRowHeight = 120;
constexpr float kRewardSpacing = 24;
// The reward rows stand above the claim and double buttons.
constexpr int kButtonRows = 2;

}  // namespace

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
  reward = BattleReward::For(campaign.currentReward, won);
  Actualize();
}

void VictoryPopup::Actualize() {
  const FinishPopupModel* result = model();
  const bool won = result && result->won;
  if (auto* button = doubleButton.Get()) button->SetActive(!doubled && won && Monetization::HaveRewarded());
  engine::Node* rows = list.Get();
  if (!rows) return;
  for (auto& child : rows->children()) {
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
  for (const ContentObject<ResourceId>& entry : reward) {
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
        if (!popup || popup->claimed) return;
        popup->doubled = true;
        for (ContentObject<ResourceId>& entry : popup->reward) entry.count *= 2;
        popup->Actualize();
      })
      .Catch([self](const engine::Error&) {
        Sound::Play(kErrorSound);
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
  for (const ContentObject<ResourceId>& entry : reward) balances[entry.entity] = balances[entry.entity] + entry.count;
  SceneLoader::LoadScene(kLobbyScene);
}

engine::Node* VictoryPopup::Build(engine::Node* canvas, const std::string& name, const std::string& titleKey) {
  auto parts = Widgets::MakePopup(canvas, name, titleKey, PopupButtons::kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<VictoryPopup>();

  engine::Node* rows = Widgets::MakeNode("Reward", parts.content);
  engine::RectTransform::Of(rows)->Stretch(0, PopupButtons::RowsHeight(kButtonRows), 0, 0);
  auto* layout = rows->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kRewardSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  popup->list = rows;

  engine::Weak<VictoryPopup> self = popup;
  auto* claim = PopupButtons::Add(parts.content, "Claim", "battle.claim", UiSkin::ButtonColor::Green, 0);
  claim->onClick.AddListener([self] {
    if (self) self->Claim();
  });
  auto* twice = PopupButtons::Add(parts.content, "Double", "battle.double", UiSkin::ButtonColor::Yellow, 1);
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

}  // namespace drumfield
