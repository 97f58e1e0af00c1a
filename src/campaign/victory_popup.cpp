/*
 * Builds and runs the popup that shows a battle's result. Build lays out the nodes and leaves weak
 * pointers to the parts that change; Populate sets the music and banner from the model, then
 * Actualize redraws the reward tiles and the double button from the settlement. Double pays the
 * settlement again after an advertisement and calls Actualize once more, while Claim settles it
 * and leaves for the lobby. The button callbacks reach the popup through weak pointers.
 */
#include "src/campaign/victory_popup.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/campaign/battle_finish.h"
#include "src/cards/brief_unit_thumb.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/scene_loader.h"
#include "src/services/monetization.h"
#include "src/ui/widgets/popup_buttons.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kResultWindowSize{860, 900};
constexpr float kResultThumbSpacing = 28;
constexpr float kBannerHeight = 96;
constexpr float kBannerWidth = 640;
constexpr engine::Rgba kBannerColor{0.85f, 0.25f, 0.22f, 1};
constexpr engine::Rgba kDefeatBannerColor{0.42f, 0.40f, 0.52f, 1};
constexpr engine::Rgba kRewardGlowColor{1, 0.88f, 0.42f, 0.75f};
constexpr engine::Vec2 kRewardGlowSize{760, 380};
constexpr int kResultFxPixels = 512;
// The claim button breathes: its glow swells and fades at this pace.
constexpr float kShinePeriod = 1.4f;
constexpr float kShineMinScale = 0.92f;
constexpr float kShineMaxScale = 1.12f;
constexpr float kShineMinAlpha = 0.35f;
constexpr float kShineMaxAlpha = 0.9f;
constexpr float kTwoPi = 6.2831853f;
// The reward rows stand above the claim and double buttons.
constexpr int kButtonRows = 2;

// The pulse of the glow behind "Claim".
class ClaimShinePulse : public engine::Behaviour {
 public:
  void Update() override {
    // The phase is a fraction of one period, wrapped to stay below 1: a frame of 0.35 s moves it
    // by 0.35 / 1.4 = 0.25.
    phase_ = std::fmod(phase_ + engine::Time::deltaTime() / kShinePeriod, 1.0f);
    // Maps the sine from -1..1 to 0..1, which then picks a point between the minimum and maximum
    // of both scale and alpha. At phase 0.25 the wave is 1, giving scale 1.12 and alpha 0.9; at
    // 0.75 it is 0, giving 0.92 and 0.35.
    const float wave = 0.5f + 0.5f * std::sin(phase_ * kTwoPi);
    const float scale = kShineMinScale + (kShineMaxScale - kShineMinScale) * wave;
    node()->transform.localScale = {scale, scale, 1};
    if (auto* image = node()->GetBehaviour<engine::Image>()) {
      image->color.a = kShineMinAlpha + (kShineMaxAlpha - kShineMinAlpha) * wave;
    }
  }

 private:
  float phase_ = 0;
};

engine::Image* ResultPicture(engine::Node* parent, const std::string& name, const std::string& path, int pixels) {
  engine::Node* node = Widgets::MakeNode(name, parent);
  auto* image = node->AddBehaviour<engine::Image>();
  image->sprite = UiSkin::Picture(path, pixels);
  image->preserveAspect = false;
  // The pictures made here are decoration and must not take the taps meant for the buttons they
  // overlap.
  image->raycastTarget = false;
  return image;
}

}  // namespace

BattleSettlement* VictoryPopup::Settlement() {
  FinishPopupModel* result = model();
  // The pointer is borrowed from the model; Double takes a shared copy instead, because its
  // payment may come after the popup is gone.
  return result ? result->settlement.get() : nullptr;
}

void VictoryPopup::Populate() {
  const FinishPopupModel* result = model();
  const bool won = result && result->won;
  // Without this reset, a popup filled again after a claim would ignore both its claim and close
  // buttons.
  leaving_ = false;
  Music::Play(won ? kVictoryMusic : kDefeatMusic, false);
  if (auto* banner = bannerColor.Get()) banner->color = won ? kBannerColor : kDefeatBannerColor;
  Actualize();
}

void VictoryPopup::Actualize() {
  const BattleSettlement* paid = Settlement();
  const bool canDouble = paid && paid->CanDouble() && Monetization::HaveRewarded();
  if (auto* button = doubleButton.Get()) button->SetActive(canDouble);
  engine::Node* tiles = list.Get();
  if (!tiles) return;
  // Without the double button the reward comes down to the claim button,
  // leaving no empty row between them.
  if (engine::Node* middle = tiles->parent()) {
    engine::RectTransform::Of(middle)->Stretch(0, PopupButtons::RowsHeight(canDouble ? kButtonRows : 1), 0, kBannerHeight);
  }
  for (auto& child : tiles->children()) {
    // Hidden first, so an old tile is out of the row from now on even if its removal comes later
    // in the frame.
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
  // Checked after the old tiles are cleared, so a result without a settlement shows an empty row,
  // not the previous reward.
  if (!paid) return;
  for (const ContentObject<ResourceId>& entry : paid->reward) BriefUnitThumb::Make(tiles, {entry.entity, entry.count, 0});
}

void VictoryPopup::Double() {
  FinishPopupModel* result = model();
  if (!result || !result->settlement || !result->settlement->CanDouble()) return;
  // The payment follows the watched advertisement even if this popup is gone by then.
  std::shared_ptr<BattleSettlement> settlement = result->settlement;
  engine::Weak<VictoryPopup> self = this;
  Monetization::ShowRewarded(kDoublePlacement)
      .Then([self, settlement] {
        DoubleBattleReward(*settlement);
        if (VictoryPopup* popup = self.Get()) popup->Actualize();
      })
      .Catch([self](const engine::Error&) {
        // Played outside the popup check, so a failed advertisement is heard even after the popup
        // is gone.
        Sound::Play(kErrorSound);
        if (VictoryPopup* popup = self.Get()) popup->Actualize();
      });
}

void VictoryPopup::Claim() {
  // A second tap (or the close button) before the lobby loads does nothing.
  if (leaving_) return;
  leaving_ = true;
  // Without a settlement there is nothing to pay, but the lobby still loads, so the popup can be
  // left.
  if (BattleSettlement* paid = Settlement()) ClaimBattleReward(*paid);
  SceneLoader::LoadScene(kLobbyScene);
}

engine::Node* VictoryPopup::Build(engine::Node* canvas, const std::string& name, const std::string& titleKey) {
  auto parts = Widgets::MakePopup(canvas, name, titleKey, kResultWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<VictoryPopup>();
  engine::Node* content = parts.content;

  auto* banner = ResultPicture(content, "Banner", "UI/tab_active", kResultFxPixels);
  engine::RectTransform::Of(banner->node())->Place({0.5f, 1}, {0, 0}, {kBannerWidth, kBannerHeight});
  popup->bannerColor = banner;
  auto* bannerText = Widgets::MakeLabel(banner->node(), "BannerText", "battle.rewardTitle", UiSkin::kLabelSize,
                                        UiSkin::kLightText);
  engine::RectTransform::Of(bannerText->node())->Stretch();

  engine::Node* middle = Widgets::MakeNode("RewardArea", content);
  engine::RectTransform::Of(middle)->Stretch(0, PopupButtons::RowsHeight(kButtonRows), 0, kBannerHeight);
  auto* glow = ResultPicture(middle, "RewardGlow", "UI/glow", kResultFxPixels);
  glow->color = kRewardGlowColor;
  engine::RectTransform::Of(glow->node())->Place({0.5f, 0.5f}, {0, 0}, kRewardGlowSize);

  engine::Node* tiles = Widgets::MakeNode("Reward", middle);
  engine::RectTransform::Of(tiles)->Stretch();
  auto* layout = tiles->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kResultThumbSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  popup->list = tiles;

  // The glow first, so it shines from behind the button.
  auto* shine = ResultPicture(content, "ClaimShine", "UI/glow", kResultFxPixels);
  auto* shineRect = engine::RectTransform::Of(shine->node());
  // Larger than the button so that a rim shows around it: at the smallest pulse, 0.92, it is still
  // 1.35 * 0.92 = 1.24 times as wide and 1.6 * 0.92 = 1.47 times as high.
  shineRect->Place({0.5f, 0}, {0, -PopupButtons::kButtonGap}, {PopupButtons::kButtonSize.x * 1.35f,
                                                                PopupButtons::kButtonSize.y * 1.6f});
  shine->color = kRewardGlowColor;
  shine->node()->AddBehaviour<ClaimShinePulse>();

  engine::Weak<VictoryPopup> self = popup;
  auto* claim = PopupButtons::Add(content, "Claim", "battle.claim", UiSkin::ButtonColor::Green, 0);
  claim->onClick.AddListener([self] {
    if (self) self->Claim();
  });
  // The last argument is the row, counted from the bottom. Claim holds row 0, so hiding this
  // button in row 1 leaves Claim where it is.
  auto* twice = PopupButtons::Add(content, "Double", "battle.double", UiSkin::ButtonColor::Yellow, 1);
  twice->onClick.AddListener([self] {
    if (self) self->Double();
  });
  // Doubling plays an advertisement.
  PopupButtons::AddAdMark(twice);
  popup->doubleButton = twice->node();
  // A result cannot be waved away: closing it claims.
  parts.close->onClick.AddListener([self] {
    if (self) self->Claim();
  });
  return parts.panel->node();
}

}  // namespace drumfield
