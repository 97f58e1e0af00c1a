#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class Node;
}

namespace drumfield {

// The GPU calls a busy battle frame may take (sixty units and their shadows,
// fifty projectiles and floating numbers, the field and the HUD).
inline constexpr size_t kBattleFrameDrawCallBudget = 40;

// The pictures a battle frame shows most, copied onto shared atlas pages
// while the loading curtain is up: every frame of the battle's units on
// both sides, the projectiles and the ground mark under the player's units.
// Sixty units then draw from one page, and their shadows from the same
// page, so the frame goes to the GPU in a few calls instead of one per unit.
//
// Unit frames are packed without their transparent margin; the unit views
// take the packed copy (Frame) and leave the asset store's frame as it is
// for the screens that show a whole frame. Projectiles and the mark keep
// their size, so their own sprites are moved onto the page.
class BattleAtlas {
 public:
  // Composes the frames of these units (each side in its colour) and packs
  // them with the battle's small pictures into a new atlas; the previous
  // battle's pages are let go once nothing shows them.
  static void Prepare(const std::vector<std::string>& playerUnits, const std::vector<std::string>& enemyUnits);

  // Moves the small pictures of the laid-out field under `root` (trees,
  // rocks, tents) onto this battle's atlas; the ground tiles, large and
  // opaque, keep their own textures. Call it before the field is first drawn.
  static void AdoptFieldPictures(const engine::Node& root);

  // The packed copy of a unit frame, or the frame itself when this
  // battle's atlas does not hold it (a unit nobody prepared).
  static engine::SpritePtr Frame(const engine::SpritePtr& frame);

  // The atlas pages (tests and benchmarks).
  static const std::vector<engine::TexturePtr>& Pages();
};

}  // namespace drumfield
