/*
 * Keeps a resource counter in step with the balance while picked-up icons fly towards it. A pick
 * message reaches Pick, which splits the amount over flyers and raises flyed by one for each;
 * every flyer later calls Arrived, which lowers flyed and adds its share to the shown number.
 * Update overwrites that number from getter only while flyed is zero or less, so the two sources
 * do not fight over prevValue. Start subscribes first and then populates.
 */
#include "src/ui/rewards/resource_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/player_resources.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/audio/sound.h"
#include "src/framework/text/formats.h"
#include "src/ui/rewards/resource_flyer.h"
#include "src/ui/rewards/reward_view_hooks.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {

// With 500 held and 80 of them still unshown this gives 420, so the counter does not jump ahead of
// the reward's display.
double ResourceBar::DefaultValue(ResourceId id) {
  return PlayerResources::Data()[id] - UnshownRewards::Amount(id);
}

void ResourceBar::Awake() {
  if (!getter) getter = &ResourceBar::DefaultValue;
  if (!canvas) {
    if (auto* found = engine::Canvas::Find(node())) canvas = found->node();
  }
}

void ResourceBar::Start() {
  // Half the canvas size; Pick subtracts it to turn canvas coordinates into the offsets from the
  // centre that flyers use.
  if (auto* c = canvas.Get() ? canvas->GetBehaviour<engine::Canvas>() : nullptr) canvasCentre_ = c->size() * 0.5f;
  Subscribe(MSG_PICK_RESOURCES, [this](const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing.
    if (const auto* pick = std::any_cast<PickResource>(&data)) Pick(*pick);
  });
  Populate();
}

void ResourceBar::Populate() {
  Common::Populate();
  const bool shortcut = RewardViewHooks::HasShopShortcut(resource);
  if (auto config = PlayerResources::Config()) {
    // Without a refill entry max keeps its earlier value, so a maximum set by the owner survives.
    if (const auto* refill = config->refills.Find(resource)) max = refill->max;
  }
  if (!getter) getter = &ResourceBar::DefaultValue;
  prevValue = getter(resource);
  UpdateValue();
  if (auto* plus = plusIcon.Get()) plus->SetActive(shortcut);
}

void ResourceBar::UpdateValue() {
  if (auto* label = text.Get()) {
    std::string shown = Formats::NumberFull(prevValue);
    if (max > 0) shown += "/" + Formats::General(max);
    label->SetText(shown);
  }
  if (auto* bar = slider.Get()) {
    // No maximum means no gauge, and the same test keeps the division below away from zero. A
    // value of 300 against 600 sets 0.5.
    if (bar->node()->activeSelf() != (max > 0)) bar->node()->SetActive(max > 0);
    if (max > 0) bar->value = float(prevValue / max);
  }
}

void ResourceBar::Update() {
  if (auto* image = icon.Get()) {
    engine::Vec3& scale = image->node()->transform.localScale;
    // Eases the arrival pop back to normal size: a frame of 0.02 s gives a step of 0.2, taking a
    // scale of 1.5 to 1.4. The clamp makes frames longer than 0.1 s land on 1 instead of
    // overshooting.
    const float step = engine::Clamp01(engine::Time::deltaTime() * kPopShrinkRate);
    scale = scale + (engine::Vec3::One() - scale) * step;
  }
  if (flyed <= 0) {
    prevValue = getter ? getter(resource) : 0;
    UpdateValue();
  }
}

void ResourceBar::Arrived(int64_t count) {
  --flyed;
  prevValue += double(count);
  if (auto* image = icon.Get()) image->node()->transform.localScale = engine::Vec3::One() * kArrivalPop;
  if (sounds.empty()) {
    Sound::Play(std::string(kCoinSound) + std::to_string(engine::Random::Range(1, kCoinSounds + 1)));
  } else {
    Sound::Play(sounds);
  }
  UpdateValue();
}

void ResourceBar::Click() {
  if (RewardViewHooks::HasShopShortcut(resource)) RewardViewHooks::OpenShop(resource);
}

void ResourceBar::Pick(const PickResource& pick) {
  engine::Vec3 start = pick.position;
  engine::Node* canvasNode = canvas.Get();
  auto* canvasBehaviour = canvasNode ? canvasNode->GetBehaviour<engine::Canvas>() : nullptr;
  // A world position goes through the screen to the canvas and is then made relative to its
  // centre. For other pick types the position is used as it came.
  if (pick.type == PickResourceType::World && canvasBehaviour) {
    if (engine::Camera* camera = engine::Camera::main()) {
      const engine::Vec3 screen = camera->WorldToScreenPoint(pick.position);
      const engine::Vec2 onCanvas = canvasBehaviour->ScreenToCanvas({screen.x, screen.y});
      start = {onCanvas.x - canvasCentre_.x, onCanvas.y - canvasCentre_.y, 0};
    }
  }
  // Every subscribed bar hears the message, so each drops the picks of other resources.
  if (pick.entity != resource) return;
  // Infinite or NaN amounts count as 0, and the clamp keeps the conversion inside the 64-bit
  // range, outside which it is undefined. Fractions are cut: 7.9 becomes 7.
  const int64_t total = std::isfinite(pick.value) ? int64_t(std::trunc(std::clamp(pick.value, -9e18, 9e18))) : 0;
  // One flyer per unit up to the cap: 7 sends 7 flyers, 120 sends 50 by default. Zero and negative
  // amounts stop at the next check.
  const int64_t n = std::min<int64_t>(total, maxMaxFlyers);
  if (n <= 0) return;
  engine::Image* image = icon.Get();
  if (!canvasNode || !image) return;
  // Whole-number shares: 120 over 50 flyers is 2 each, 100 in all. The other 20 show when the last
  // flyer has landed and Update reads getter again.
  const int64_t share = total / n;
  const engine::Vec2 iconCentre = engine::RectTransform::Of(image->node())->CanvasCenter();
  const engine::Vec3 end{iconCentre.x - canvasCentre_.x, iconCentre.y - canvasCentre_.y, 0};
  const engine::Rect iconRect = engine::RectTransform::Of(image->node())->rect();
  const engine::Vec2 size = iconRect.IsEmpty() ? engine::RectTransform::Of(image->node())->sizeDelta
                                               : engine::Vec2{iconRect.width, iconRect.height};
  const float width = canvasBehaviour ? canvasBehaviour->size().x : 0;
  int64_t left = total;
  for (int64_t i = 0; i < n; ++i) {
    ++flyed;
    engine::Node* made = Widgets::MakeNode("Flyer", canvasNode);
    engine::RectTransform::Of(made)->sizeDelta = size;
    auto* copy = made->AddBehaviour<engine::Image>();
    copy->sprite = image->sprite;
    copy->preserveAspect = true;
    copy->raycastTarget = false;
    auto* flyer = made->AddBehaviour<ResourceFlyer>();
    if (width > 0) flyer->screenWidth = width;
    flyer->Populate(ResourceFlyerModel{start, end, this, std::min(share, left)});
    made->SetAsLastSibling();
    left -= share;
  }
}

}  // namespace drumfield
