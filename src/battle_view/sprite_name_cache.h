#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "src/battle/unit_enums.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// Unit frame sprites by unit, side, animation, facing step and frame. Each frame's
// name is built once and a found sprite is kept, so drawing a frame builds no
// text; a sprite the asset service does not have is asked for again on every
// call (the asset service reports each miss).
class SpriteNameCache {
 public:
  // "Sprites\<unit>_<team>_<animation>_<step>_<frame>": the player's units
  // (team 1) and the enemy's (team 0) are drawn in their side's colour.
  static std::string FrameName(ResourceId unit, int team, AnimationType animation, int step, int frame);

  // The frame's sprite; null while the asset service has none.
  const engine::SpritePtr& Get(ResourceId unit, int team, AnimationType animation, int step, int frame);

 private:
  struct Key {
    ResourceId unit;
    int team;
    AnimationType animation;
    int step;
    int frame;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    std::string name;
    engine::SpritePtr sprite;
  };

  Entry& EntryFor(ResourceId unit, int team, AnimationType animation, int step, int frame);

  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace drumfield
