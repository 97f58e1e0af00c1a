#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "src/battle/map.h"
#include "src/campaign/level_map_grid.h"
#include "src/battle/world_id.h"
#include "src/campaign/map_cell_status.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace engine {
class CameraFollow;
}

namespace drumfield {

class WorldCell;

// The current world's map of hexagonal cells. When it starts it builds the
// world's template under itself, snaps every cell to the grid, rings the
// world with water and shows each cell's status; taps on open cells offer
// their battle.
class LevelMap : public Common, public SingleInstance<LevelMap> {
 public:
  static constexpr float dx = LevelMapGrid::dx;
  static constexpr float dy = LevelMapGrid::dy;
  static constexpr float hdx = LevelMapGrid::hdx;
  static constexpr float ccy = LevelMapGrid::ccy;
  static constexpr int kDefaultGap = 6;
  static constexpr const char* kClickSound = "click";
  static constexpr const char* kWaterNode = "Water";
  // The toast that tells of a world the last conquest opened ({world}: its title).
  static constexpr const char* kNewWorldText = "worldmap.unlocked";
  // The brief of a tapped conquered cell ({reward}: what its victory paid).
  static constexpr const char* kConqueredText = "lobby.conqueredBrief";
  static constexpr const char* kForceLabel = "Force";

  // The materials a status look uses.
  enum class LookMaterial { Grey, Color, Wavy };
  struct StatusLook {
    LookMaterial material;
    engine::Rgba color;
  };
  static StatusLook LookOf(MapCellStatus status);

  // The map created last, or null.

  engine::MaterialPtr greyMaterial, colorMaterial, wavyMeterial;
  std::vector<WorldCell*> cells;
  Map<WorldCell*> posToCell;
  int gap = kDefaultGap;
  engine::ObjectTemplate waterTemplate;
  // When set, built instead of "Worlds/" + the current world's name.
  engine::ObjectTemplate worldTemplate;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  engine::Vec3 correctionOffset{0, -LevelMapGrid::kPictureLift, 0};
  engine::Weak<engine::Node> target;
  engine::Weak<engine::CameraFollow> vc;
  // Opens the battle offer of a tapped open cell; by default the popup
  // "BattlePopup" with a weak link to the cell as its model.
  std::function<void(WorldCell&)> openBattle;

  static engine::Vec3 CellToWorld(engine::Int2 pos) { return LevelMapGrid::CellToWorld(pos); }
  static engine::Int2 WorldToCell(engine::Vec3 pos) { return LevelMapGrid::WorldToCell(pos); }

  void Awake() override;
  // Builds once the game has started (the profile holds the progress).
  void Start() override;
  void OnDestroy() override;

  // Throws away what was built and builds the current world afresh.
  void Build();
  MapCellStatus GetCellStatus(engine::Int2 position);
  // A tap at a world point of the map plane: an open cell offers its
  // battle, a conquered one tells what it paid.
  void Clicked(engine::Vec3 pos);
  // "Conquered! It paid: <sprite name=Gold>150 …".
  static std::string ConqueredBrief(const WorldCell& cell);
  // The point with x and y held between the centres of the world's outermost
  // cells; the depth is kept.
  engine::Vec3 KeepInBounds(engine::Vec3 pos) const;
  void FocusOn(engine::Int2 pos);
  // The hint node of the first cell that can be attacked, or null.
  engine::Node* GetAnyBattleCell();
  void ShiftCamera(float v);
  void ExecuteCell(engine::Int2, WorldCell*) {}

  WorldCell* CellAt(engine::Int2 pos);
  int WaterTileCount() const { return waterCount_; }
  bool IsBuilt() const { return built_; }
  // The window point a finger must touch to tap the cell `pos` (for the
  // marker names scripts tap); none while the cell is not on screen.
  std::optional<engine::Vec2> ScreenPointOf(engine::Int2 pos) const;

 private:
  void PlaceWater();
  // In development builds each battle cell shows its force, for designers.
  void LabelForces();
  void MoveTarget(engine::Vec3 to);
  // Tells of every playable world not in `before` and offers the world list.
  void AnnounceNewWorlds(const std::set<WorldId>& before);
  engine::Routine OfferWorldList();

  bool built_ = false;
  int waterCount_ = 0;
  int locatorId_ = 0;
};

}  // namespace drumfield
