/*
 * Runs the opening of a chest one tap at a time. Populate resets the state and starts the lid's
 * drop, Click opens the lid, takes out the next item or closes, and Unlock lets taps through again
 * after a delay. index is -1 while the chest is shut and then the item on show; locked drops the
 * taps in between. Delayed steps keep a weak pointer and the generation they began in, so they do
 * nothing once the popup is gone, closed or refilled.
 */
#include "src/ui/rewards/chest_popup.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "src/economy/pick_resource.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/localization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/rewards/reward_view_hooks.h"
#include "src/ui/widgets/ui_skin.h"

namespace drumfield {
namespace {

constexpr int kChestPixels = 512;
constexpr float kHintPulseHz = 1.2f;
constexpr float kHintMinAlpha = 0.45f;
constexpr engine::Rgba kResourceGlow{1, 0.86f, 0.35f, 0.9f};

}  // namespace

int ChestPopup::ItemCount() {
  const ChestConfig* chest = model();
  return chest ? int(chest->resources.size()) : 0;
}

void ChestPopup::Populate(const std::any& chest) {
  // What the previous chest did not show yet must not hold its counters back.
  ReleaseUnshown();
  // ReleaseUnshown reads the old chest through model(), so it has to run before the new one is
  // stored here.
  Common::Populate(chest);
}

void ChestPopup::Populate() {
  const ChestConfig* chest = model();
  const int generation = ++generation_;
  index = -1;
  locked = true;
  const std::string name = chest ? ResourceIdName(chest->chest) : std::string();
  if (auto* t = title.Get()) t->SetText(chest ? Localization::Translate("unit." + name) : std::string());
  // Set before the lid is filled, as this sprite is the fallback when there is no closed chest
  // picture.
  if (auto* image = chestImage.Get()) image->sprite = UiSkin::Picture("Avatars/" + name, kChestPixels);
  if (auto* l = lid.Get()) {
    // The big chest is drawn from the chest pictures, closed and open.
    l->closedSprite = UiSkin::Picture("Chests/" + name, kChestPixels);
    l->openSprite = UiSkin::Picture("Chests/" + name + "_open", kChestPixels);
    if (!l->closedSprite) l->closedSprite = chestImage ? chestImage->sprite : nullptr;
    l->Arrive();
  }
  Sound::Play(kArrivalSound);
  if (auto* block = addingResource.Get()) {
    block->node()->transform.localScale = engine::Vec3{};
    block->node()->SetActive(false);
  }
  if (auto* glow = itemGlow.Get()) glow->node()->SetActive(false);
  ShowItemsLeft(ItemCount());
  ShowHint(nullptr);
  engine::Weak<ChestPopup> self = this;
  // The 0.75 s outlast the lid's drop of 0.6 s, so the chest has landed before a tap counts.
  Delay(kArrivalLock).Then([self, generation] {
    if (!self || self->generation_ != generation) return;
    self->locked = false;
    self->ShowHint(kTapToOpenKey);
  });
}

void ChestPopup::Click() {
  if (locked) return;
  locked = true;
  const int count = ItemCount();
  // With three items this closes at index 2. An empty chest compares -1 with -1, so its first tap
  // closes it without opening the lid.
  if (index >= count - 1) {
    ReleaseUnshown();
    ++generation_;
    PanelKitExtensions::CloseKitPopup(this);
    Publish(RewardMessages::MSG_GLOBAL_UPDATE);
    return;
  }
  const int generation = generation_;
  engine::Weak<ChestPopup> self = this;
  if (index == -1) {
    index = 0;
    if (auto* l = lid.Get()) l->SetTrigger(ChestLid::kOpenTrigger);
    Sound::Play(kOpenSound);
    ShowHint(nullptr);
    // One second covers the lid's shake of 0.45 s and its flash of 0.55 s, so the first item comes
    // as the flash ends.
    Delay(kLidSeconds)
        .Then([self, generation] {
          if (!self || self->generation_ != generation) return;
          Sound::Play(kItemSound);
          self->ShowItem(0);
          self->Unlock(kFirstItemLock);
        })
        .Catch([](const engine::Error& error) { Log::Error("Chest popup: " + engine::ErrorText(error)); });
    return;
  }
  ++index;
  Sound::Play(kItemSound);
  ShowItem(index);
  // Half a second is longer than the 0.25 s an item grows, so it is normally presented before the
  // next tap can replace it.
  Unlock(kItemLock);
}

void ChestPopup::ShowItem(int item) {
  const ChestConfig* chest = model();
  if (!chest || item < 0 || item >= int(chest->resources.size())) return;
  const ContentObject<ResourceId>& content = chest->resources[size_t(item)];
  if (auto* glow = itemGlow.Get()) {
    glow->node()->SetActive(true);
    glow->color = RewardViewHooks::RarityColor(content.entity).value_or(kResourceGlow);
  }
  if (auto* block = addingResource.Get()) {
    block->node()->SetActive(true);
    block->Populate(content);
  }
  ShowItemsLeft(int(chest->resources.size()) - item - 1);
}

void ChestPopup::ShowItemsLeft(int left) {
  engine::Text* text = itemsLeft.Get();
  if (!text) return;
  text->SetText(left > 0 ? "x" + std::to_string(left) : "");
  // The red badge goes with its number: an empty pill reads as a fault.
  if (engine::Node* badge = text->node()->parent()) badge->SetActive(left > 0);
}

void ChestPopup::Unlock(float afterSeconds) {
  const int generation = generation_;
  engine::Weak<ChestPopup> self = this;
  Delay(afterSeconds).Then([self, generation] {
    if (!self || self->generation_ != generation) return;
    self->locked = false;
    self->ShowHint(self->index >= self->ItemCount() - 1 ? kTapToCloseKey : kTapForMoreKey);
  });
}

void ChestPopup::ShowHint(const char* key) {
  auto* text = hint.Get();
  if (!text) return;
  text->node()->SetActive(key != nullptr);
  if (key) text->SetText(Localization::Translate(key));
  // Restarting the cosine at 0 makes a new hint begin at full alpha.
  hintTime_ = 0;
}

void ChestPopup::Update() {
  hintTime_ += engine::Time::deltaTime();
  if (auto* text = hint.Get()) {
    const float wave = 0.5f + 0.5f * std::cos(hintTime_ * 2 * 3.14159265f * kHintPulseHz);
    text->color.a = kHintMinAlpha + (1 - kHintMinAlpha) * wave;
  }
}

void ChestPopup::ReleaseUnshown() {
  const ChestConfig* chest = model();
  if (!chest) return;
  auto* block = addingResource.Get();
  // With three items and index 1, item 0 is passed over, item 1 is released only if the block has
  // not presented it, and item 2 is released.
  for (int i = std::max(0, index); i < int(chest->resources.size()); ++i) {
    // The item on show has flown in already, unless it is still growing.
    if (i == index && (!block || block->Presented())) continue;
    UnshownRewards::Release(chest->resources[size_t(i)]);
  }
  // Now past the end, so a further call, such as OnDestroy after a close, releases nothing twice.
  index = int(chest->resources.size());
}

void ChestPopup::OnDestroy() {
  ReleaseUnshown();
  CommonWithModel<ChestConfig>::OnDestroy();
}

}  // namespace drumfield
