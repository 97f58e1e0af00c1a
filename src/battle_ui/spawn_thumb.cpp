#include "src/battle_ui/spawn_thumb.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/units_config.h"
#include "src/battle/location_data.h"
#include "src/battle_ui/battle_hand_host.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/ui/toast_event.h"
#include "src/framework/audio/sound.h"
#include "src/tutorial/anchor.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/popup_manager.h"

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
  if (level) level->SetText(std::to_string(cards.GetLevel(id_)));
  const auto stats = UnitsConfigInUse().Get(id_)->stats.Calculate(cards.GetLevel(id_));
  const double* seconds = stats.Find(StatId::Cooldown);
  maxCooldown = seconds ? float(*seconds) : 0;
  Actualize();
}

double SpawnThumb::ManaPrice() const {
  auto definition = ObjectsConfigLibrary::Find(id_);
  return definition ? definition->manaPrice : UnitConfig::kDefaultManaPrice;
}

float SpawnThumb::CurrentMana() {
  BattleHandHost* battle = BattleHandHost::Current();
  return battle ? battle->GetMana() : 0;
}

void SpawnThumb::Actualize() {
  const float target = cooldown > 0 ? kCoolingScale : 1;
  const float k = engine::Clamp01(engine::Time::deltaTime() * kScaleEaseRate);
  engine::Vec3& scale = node()->transform.localScale;
  scale = engine::Vec3::Lerp(scale, {target, target, target}, k);

  const double priceValue = ManaPrice();
  // A free card is always affordable.
  const float missing = priceValue > 0 ? float(1 - CurrentMana() / priceValue) : 0;
  const float fillAmount = engine::Clamp01(missing);
  if (fill) fill->fillAmount = fillAmount;
  if (glow) glow->SetActive(fillAmount <= 0 && cooldown <= 0);
  if (icon) icon->color = fillAmount <= 0 ? engine::Rgba::White() : engine::Rgba{1, 1, 1, kUnaffordableIconAlpha};
}

void SpawnThumb::Update() {
  Actualize();
  if (refusedFor_ > 0) {
    refusedFor_ = std::max(0.0f, refusedFor_ - engine::Time::deltaTime());
    // A swing that dies down as the flash runs out.
    const float left = refusedFor_ / kShakeSeconds;
    const float phase = (1 - left) * kShakeSwings * 2 * 3.14159265f;
    node()->transform.localRotationZ = kShakeDegrees * left * std::sin(phase);
    if (price && priceColor_) price->color = refusedFor_ > 0 ? kRefusedPriceColor : *priceColor_;
  }
  if (PanelKitExtensions::IsPopupOpened(this)) return;
  cooldown = std::max(0.0f, cooldown - engine::Time::deltaTime());
  if (fillCooldown) {
    fillCooldown->node()->SetActive(cooldown > 0);
    fillCooldown->fillAmount = maxCooldown > 0 ? engine::Clamp01(cooldown / maxCooldown) : 0;
  }
}

bool SpawnThumb::IsReady() const { return ManaPrice() <= CurrentMana() && cooldown <= 0; }

std::optional<CardRefusal> SpawnThumb::Refusal() const {
  if (cooldown > 0) return CardRefusal::Recharging;
  if (ManaPrice() > CurrentMana()) return CardRefusal::NotEnoughMana;
  return std::nullopt;
}

void SpawnThumb::Refuse(CardRefusal why) {
  Sound::Play(kErrorSound, 1);
  if (price && !priceColor_) priceColor_ = price->color;
  if (price) price->color = kRefusedPriceColor;
  refusedFor_ = kShakeSeconds;
  Publish(ToastEvent::kMessageKey, ToastEvent{Localization::Translate(CardRefusalTextKey(why)), true, nullptr});
}

void SpawnThumb::Act(engine::Int2 position) {
  const double priceValue = ManaPrice();
  if (priceValue > CurrentMana()) return;
  if (!TryAct(id_, position)) {
    // A unit that cannot stand there says so by its sound alone; a spell
    // names the reason, as nothing under it could take it.
    if (IsSpell()) {
      Refuse(CardRefusal::NoTarget);
    } else {
      Sound::Play(kErrorSound, 1);
    }
    return;
  }
  Statistics::RegisterSpawn(id_);
  BattleHandHost::Current()->SpendMana(float(priceValue));
  cooldown = maxCooldown;
}

bool SpawnThumb::TryAct(ResourceId oid, engine::Int2 position) {
  BattleHandHost* battle = BattleHandHost::Current();
  if (!battle) return false;
  auto definition = UnitsConfigInUse().Get(oid);
  if (!definition->act) return false;
  return definition->act(battle->Location(), oid, Units::Data().GetLevel(oid), position);
}

}  // namespace drumfield
