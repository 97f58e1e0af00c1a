/*
 * Turns a unit's frame description into a sprite through a map of names and sprites. Get asks
 * EntryFor for the entry, which is created with its name and no sprite on first use, and then
 * loads the sprite while the entry has none.
 */
#include "src/battle_view/sprite_name_cache.h"

#include <functional>

#include "src/battle_view/battle_atlas.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/core/enum_names.h"

namespace drumfield {

std::string SpriteNameCache::FrameName(ResourceId unit, int team, AnimationType animation, int step, int frame) {
  return "Sprites\\" + EnumName(unit) + "_" + std::to_string(team) + "_" + EnumName(animation) + "_" + std::to_string(step) + "_" +
         std::to_string(frame);
}

size_t SpriteNameCache::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<int>()(static_cast<int>(key.unit));
  // Each step multiplies before mixing in the next value, so order counts: step 1, frame 2 and
  // step 2, frame 1 hash differently.
  auto mix = [&hash](int value) { hash = hash * 1000003u ^ std::hash<int>()(value); };
  mix(key.team);
  mix(static_cast<int>(key.animation));
  mix(key.step);
  mix(key.frame);
  return hash;
}

SpriteNameCache::Entry& SpriteNameCache::EntryFor(ResourceId unit, int team, AnimationType animation, int step,
                                                  int frame) {
  const Key key{unit, team, animation, step, frame};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(key, Entry{FrameName(unit, team, animation, step, frame), nullptr}).first;
  }
  // References to unordered_map elements survive rehashing, so this one stays good when later
  // frames are added.
  return it->second;
}

const engine::SpritePtr& SpriteNameCache::Get(ResourceId unit, int team, AnimationType animation, int step,
                                              int frame) {
  Entry& entry = EntryFor(unit, team, animation, step, frame);
  if (!entry.sprite) entry.sprite = BattleAtlas::Frame(AssetDB::LoadSprite(entry.name));
  return entry.sprite;
}

}  // namespace drumfield
