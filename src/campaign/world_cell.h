#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "src/battle/enemy_spawn_info.h"
#include "src/campaign/map_cell_status.h"
#include "src/campaign/world_data.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"
#include "src/tutorial/cutscene_id.h"

namespace drumfield {

// One cell of a world's map: where it is, whether it starts open, and the
// battle it offers (enemies, field pieces, price, reward).
class WorldCell : public Common {
 public:
  bool alwaysOpened = false;
  bool wavy = false;
  // The node a hint points at.
  engine::Node* root = nullptr;
  int totalChunks = WorldCellData::kDefaultTotalChunks;
  // Field piece template names.
  std::vector<std::string> chunks;
  int energyCost = WorldCellData::kDefaultEnergyCost;
  bool isDecor = false;
  CutsceneId cutscene = CutsceneId::None;
  // The open-cell marker, present only while the cell is open.
  engine::Node* canvas = nullptr;
  // Every sprite under the cell, collected when it is created.
  std::vector<engine::SpriteRenderer*> renderers;
  std::vector<EnemySpawnInfo> enemies;
  std::vector<ContentObject<ResourceId>> rewards;
  int commonMight = 0;
  std::vector<std::string> lastEnemyStandsUntil;
  // A design aid (CellForce): computed when the cell takes its values, never
  // read by play.
  double TOTAL_FORCE = 0;

  void Awake() override;

  // Takes the authored values (not the position).
  void Apply(const WorldCellData& data);
  // The grid position under the cell's scene position.
  engine::Int2 GetPosition() const;
  // Snaps the cell onto its grid position.
  void FitPosition();
  void CollectRenderers();
  // Shows the cell's status on the current map and keeps the open-cell
  // marker only while the cell can be attacked.
  void Actualize();
  // Gives every sprite of the cell the material and colour of `status`.
  void ActualizeStatus(MapCellStatus status);
  // The marker's node name, "cell.<x>,<y>", which scripts tap.
  static std::string MarkerName(engine::Int2 pos);
};

}  // namespace drumfield
