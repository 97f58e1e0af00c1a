/*
 * Shows one chest item as a card block or a plain block and grows it from nothing. Populate
 * restarts the growth each time, and when the tween ends Present passes the item to UnshownRewards
 * once. An empty model leaves the old item untouched.
 */
#include "src/ui/rewards/adding_resource.h"

#include "engine/scene/node.h"
#include "src/economy/unshown_rewards.h"
#include "src/ui/rewards/reward_view_hooks.h"

namespace drumfield {

void AddingResource::Populate() {
  Common::Populate();
  const auto* content = model();
  if (!content) return;
  const bool card = RewardViewHooks::IsCard(content->entity);
  if (auto* hero = heroPartBlock.Get()) {
    hero->node()->SetActive(card);
    if (card) hero->Populate(*content);
  }
  if (auto* simple = simpleResourceBlock.Get()) {
    simple->node()->SetActive(!card);
    if (!card) simple->Populate(*content);
  }
  presented_ = false;
  const int generation = ++generation_;
  engine::Weak<AddingResource> self = this;
  node()->transform.localScale = engine::Vec3{};
  Tween(
      [self](float t) {
        if (self) self->node()->transform.localScale = engine::Vec3::One() * t;
      },
      kGrowSeconds, [](float t) { return engine::Clamp01(t * t); })
      .Then([self, generation] {
        // A newer item shown meanwhile presents itself.
        if (self && self->generation_ == generation) self->Present();
      });
}

void AddingResource::Present() {
  if (presented_) return;
  presented_ = true;
  if (const auto* content = model()) UnshownRewards::Show(*content, engine::Vec3{}, PickResourceType::UI);
}

}  // namespace drumfield
