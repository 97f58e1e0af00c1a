/*
 * Keeps one hand card in step with the battle core. Populate stores the id and fills in the fixed
 * parts, then Actualize redraws what depends on mana and cooldown, running each frame and again on
 * resource messages. Prices and cooldowns are read from the core each time, with fallbacks when no
 * battle is running. Refuse starts a timed flash that Update plays out, and Act hands a drop to
 * the core and turns its refusal into feedback.
 */
#include "src/battle_ui/spawn_thumb.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/battle/battle_core.h"
#include "src/battle_ui/battle_hand_host.h"
#include "src/battle_ui/card_refusal_text.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/ui/toast_event.h"
#include "src/framework/audio/sound.h"
#include "src/tutorial/anchor.h"

namespace drumfield {

void SpawnThumb::Start() {
  Subscribe(PlayerResources::MSG_RESOURCE_UPDATE, [this](const std::any&) { Actualize(); });
}

void SpawnThumb::Populate() {
  if (!model()) return;
  id_ = *model();
  const std::string name = ResourceIdName(id_);
  // Scripts and the tutorial find the card by the same name.
  node()->SetName("unit." + name);
  if (auto* own = GetBehaviour<Anchor>()) own->SetAnchor("unit." + name, false);
  if (manaPriceAnchor) manaPriceAnchor->SetAnchor("unit." + name + ".mana", false);
  UnitsData& cards = Units::Data();
  isLeader = cards.IsLeader(id_);
  if (icon) icon->sprite = AssetDB::LoadSprite("Avatars/" + name);
  if (price) price->SetText(Formats::General(ManaPrice()));
  // The battle's own card sets the level during a battle; elsewhere the unit data does.
  if (level) level->SetText(std::to_string(Card() ? Card()->level : cards.GetLevel(id_)));
  Actualize();
}

// Looked up on each call, so no pointer is kept across battles.
const BattleCard* SpawnThumb::Card() const {
  BattleCore* core = BattleHandHost::CurrentCore();
  return core ? core->Card(id_) : nullptr;
}

double SpawnThumb::ManaPrice() const {
  if (const BattleCard* card = Card()) return card->manaPrice;
  return BattleCore::PriceOf(id_);
}

float SpawnThumb::cooldown() const { return Card() ? Card()->cooldown : 0; }

float SpawnThumb::maxCooldown() const { return Card() ? Card()->maxCooldown : 0; }

float SpawnThumb::CurrentMana() {
  BattleCore* core = BattleHandHost::CurrentCore();
  return core ? core->GetMana() : 0;
}

void SpawnThumb::Actualize() {
  const float left = cooldown();
  const float target = left > 0 ? kCoolingScale : 1;
  // At 60 frames a second k is about 0.17 of the remaining gap; the clamp stops a frame longer
  // than 0.1 s from overshooting the target.
  const float k = engine::Clamp01(engine::Time::deltaTime() * kScaleEaseRate);
  engine::Vec3& scale = node()->transform.localScale;
  scale = engine::Vec3::Lerp(scale, {target, target, target}, k);

  const double priceValue = ManaPrice();
  // A free card is always affordable.
  const float missing = priceValue > 0 ? float(1 - CurrentMana() / priceValue) : 0;
  // A price of 4 with 3 mana leaves 0.25 missing; 6 mana gives -0.5, which the clamp turns into 0,
  // affordable.
  const float fillAmount = engine::Clamp01(missing);
  if (fill) fill->fillAmount = fillAmount;
  // The glow needs both mana and a finished cooldown, while the icon dims for lack of mana alone.
  if (glow) glow->SetActive(fillAmount <= 0 && left <= 0);
  if (icon) icon->color = fillAmount <= 0 ? engine::Rgba::White() : engine::Rgba{1, 1, 1, kUnaffordableIconAlpha};
}

void SpawnThumb::Update() {
  Actualize();
  if (refusedFor_ > 0) {
    refusedFor_ = std::max(0.0f, refusedFor_ - engine::Time::deltaTime());
    // A swing that dies down as the flash runs out.
    const float left = refusedFor_ / kShakeSeconds;
    // Runs from 0 to three full turns as left falls from 1 to 0. The angle is scaled by left, so
    // the final frame sets it to 0 and the card rests upright.
    const float phase = (1 - left) * kShakeSwings * 2 * 3.14159265f;
    node()->transform.localRotationZ = kShakeDegrees * left * std::sin(phase);
    if (price && priceColor_) price->color = refusedFor_ > 0 ? kRefusedPriceColor : *priceColor_;
  }
  // The battle keeps the cooldown, and holds it while a popup is open.
  if (fillCooldown) {
    const float left = cooldown();
    const float full = maxCooldown();
    fillCooldown->node()->SetActive(left > 0);
    fillCooldown->fillAmount = full > 0 ? engine::Clamp01(left / full) : 0;
  }
}

bool SpawnThumb::IsReady() const {
  BattleCore* core = BattleHandHost::CurrentCore();
  return core && core->CanAfford(id_) && cooldown() <= 0;
}

std::optional<CardRefusal> SpawnThumb::Refusal() const {
  BattleCore* core = BattleHandHost::CurrentCore();
  if (!core) return CardRefusal::NotRunning;
  return core->Refusal(id_);
}

void SpawnThumb::Refuse(CardRefusal why) {
  Sound::Play(kErrorSound, 1);
  // Saved once only: a second refusal during the flash would otherwise store the red as the normal
  // colour.
  if (price && !priceColor_) priceColor_ = price->color;
  if (price) price->color = kRefusedPriceColor;
  refusedFor_ = kShakeSeconds;
  if (const char* key = CardRefusalTextKey(why))
    Publish(ToastEvent::kMessageKey, ToastEvent{Localization::Translate(key), true, nullptr});
}

void SpawnThumb::Act(engine::Int2 position) {
  BattleCore* core = BattleHandHost::CurrentCore();
  if (!core) return;
  // The core checks and plays in one call; an empty result means the card was played.
  const std::optional<CardRefusal> refusal = core->Play(id_, position);
  if (!refusal) return;
  switch (*refusal) {
    // Mana that ran short since the press: the drop simply does nothing.
    case CardRefusal::NotEnoughMana: return;
    // Nothing under the spell could take it: say so.
    case CardRefusal::NoTarget: Refuse(CardRefusal::NoTarget); return;
    // A unit that cannot stand there says so by its sound alone.
    default: Sound::Play(kErrorSound, 1); return;
  }
}

}  // namespace drumfield
