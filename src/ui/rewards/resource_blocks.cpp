/*
 * Fills reward lines from the resource id and count in their model. Both kinds of block take
 * picture, title and count from the same RewardTexts helpers, so an id reads alike in either.
 * HeroResourceBlock also feeds an embedded ResourceBar, giving it the next level's price as
 * maximum, and watches a slider to decide when its upgrade note shows. Without a model, Populate
 * leaves the widgets untouched.
 */
#include "src/ui/rewards/resource_blocks.h"

#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/rewards/reward_view_hooks.h"
#include "src/ui/widgets/ui_skin.h"

namespace drumfield {
namespace {

constexpr int kBlockIconPixels = 256;

void Show(const engine::Weak<engine::Text>& text, const std::string& value) {
  if (auto* t = text.Get()) t->SetText(value);
}

void ShowIcon(const engine::Weak<engine::Image>& icon, ResourceId id) {
  if (auto* image = icon.Get()) image->sprite = UiSkin::Picture(RewardTexts::AvatarPath(id), kBlockIconPixels);
}

}  // namespace

namespace RewardTexts {
std::string AvatarPath(ResourceId id) { return "Avatars/" + ResourceIdName(id); }
std::string Title(ResourceId id) { return Localization::Translate("unit." + ResourceIdName(id)); }
std::string Count(double count) { return "x" + Formats::General(count); }
}  // namespace RewardTexts

void SimpleResourceBlock::Populate() {
  const auto* content = model();
  if (!content) return;
  ShowIcon(icon, content->entity);
  Show(title, RewardTexts::Title(content->entity));
  Show(count, RewardTexts::Count(content->count));
}

void HeroResourceBlock::Populate() {
  const auto* content = model();
  if (!content) return;
  ShowIcon(icon, content->entity);
  Show(title, RewardTexts::Title(content->entity));
  Show(count, RewardTexts::Count(content->count));
  // Level 0 means the card is not owned, which selects the summon text.
  const bool owned = RewardViewHooks::CardLevel(content->entity) != 0;
  Show(haveUpgradeText, Localization::Translate(owned ? kUpgradeKey : kSummonKey));
  if (auto* bar = heroPartsBar.Get()) {
    // Must come before the bar's Populate, which looks up its balance, refill and shortcut by this
    // id.
    bar->resource = content->entity;
    // The copies fly in as small pictures of the card.
    if (auto* barIcon = bar->icon.Get(); barIcon && icon) barIcon->sprite = icon->sprite;
    bar->Populate();
    // After the bar's own populate: a card has no refill, its maximum is the price.
    bar->max = RewardViewHooks::CopiesForNextLevel(content->entity);
    // Redraws with the new maximum: 30 copies against a price of 50 set the slider to 0.6, and a
    // price of 0 hides it.
    bar->UpdateValue();
  }
  // Settles the note's visibility now instead of waiting for the next frame.
  Update();
}

void HeroResourceBlock::Update() {
  auto* block = haveUpgradeBlock.Get();
  auto* slider = watchForSlider.Get();
  if (block && slider) {
    const bool full = slider->value() >= 1;
    if (block->activeSelf() != full) block->SetActive(full);
  }
}

}  // namespace drumfield
