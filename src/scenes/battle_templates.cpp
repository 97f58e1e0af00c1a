#include "src/scenes/battle_templates.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/asset_store.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "src/battle_view/chunk.h"
#include "src/battle_view/decor.h"
#include "src/battle_view/floor_decor.h"
#include "src/battle_view/fx_animation.h"
#include "src/campaign/level_map_grid.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_data.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

using engine::Node;
using engine::Vec3;

// Floor and decor pictures are 128 px drawings at 100 px per unit.
constexpr float kArtCellSize = 1.28f;
// Floor tiles are laid in blocks of this many cells a side, so a piece
// needs a handful of renderers instead of one per cell.
constexpr int kFloorBlock = 3;
// Neighbouring blocks overlap by this much, so no seam of background shows
// where their edges meet between two pixels.
constexpr float kFloorOverlap = 0.04f;
// The floor reaches this many cells past the field's sides, so the edges
// of the screen never show the background.
constexpr int kFloorMargin = 3;
constexpr int kFloorSortingOrder = -100;
// Upright pictures hang from their centre; lift them so they stand on the cell.
constexpr float kUprightLift = 0.45f;

float ArtSize(const engine::SpritePtr& sprite) { return sprite ? sprite->WorldSize().x : kArtCellSize; }

struct DecorKind {
  const char* sprite;
  int size;  // 1: one cell; 2: a large obstacle that keeps a ring of cells around it clear
};

// The layout letters of the field pieces.
const std::map<char, DecorKind>& DecorKinds() {
  static const std::map<char, DecorKind> kinds = {
      {'t', {"Decor/Tree", 1}},  {'T', {"Decor/Tree2", 1}}, {'a', {"Decor/Rock1", 1}}, {'b', {"Decor/Rock2", 1}},
      {'c', {"Decor/Rock3", 1}}, {'W', {"Decor/Wagon", 2}}, {'H', {"Decor/OrcHouse", 2}},
      // The frozen north.
      {'p', {"Decor/Pine", 1}},  {'P', {"Decor/Pine2", 1}}, {'i', {"Decor/IceRock", 1}}, {'s', {"Decor/SnowRock", 1}},
      {'I', {"Decor/Igloo", 2}},
      // The southern dunes.
      {'k', {"Decor/Cactus", 1}},  {'K', {"Decor/Cactus2", 1}}, {'m', {"Decor/Palm", 1}}, {'M', {"Decor/Palm2", 1}},
      {'r', {"Decor/Sandstone", 1}}, {'z', {"Decor/Totem", 1}}, {'O', {"Decor/Pond", 2}}, {'C', {"Decor/Caravan", 2}},
      {'U', {"Decor/WarTent", 2}},
      // The burning pit.
      {'d', {"Decor/DeadTree", 1}}, {'o', {"Decor/Obsidian", 1}}, {'l', {"Decor/LavaPool", 1}},
      {'g', {"Decor/Tombstone", 1}}, {'x', {"Decor/Bones", 1}}, {'f', {"Decor/Brazier", 1}},
      {'B', {"Decor/Barricade", 1}}, {'S', {"Decor/Spire", 2}},
  };
  return kinds;
}

struct ChunkLayout {
  std::string name;
  const char* floor;
  // Row 0 first (nearest the player); nine columns, x from -4 to 4.
  std::vector<const char*> rows;
  // The row the floor starts at (the ground before the pieces starts below 0).
  int firstRow = 0;
  // Rows without layout letters (the ground before the pieces).
  int bareRows = 0;

  int height() const { return rows.empty() ? bareRows : int(rows.size()); }
};

// The ground the leader stands on, from the back of the path grid to the
// row where the battle starts stacking pieces; no obstacles.
const ChunkLayout& StartLayout() {
  static const ChunkLayout layout{"Field/start", "Field/grass", {}, -20, 24};
  return layout;
}

// The first and last row of every piece stay clear, so pieces join in any
// order without closing the way.
const std::vector<ChunkLayout>& ChunkLayouts() {
  static const std::vector<ChunkLayout> layouts = {
      {"Chunks/meadow",
       "Field/grass",
       {".........", ".t.......", "......a..", "..T......", "........t", "....b....", "t........", "........."}},
      {"Chunks/grove",
       "Field/grass2",
       {".........", "t.T...t.T", ".........", ".t..T..t.", ".........", "T..t...T.", ".........",
        ".T..t..t.", "t........", "........."}},
      {"Chunks/stones",
       "Field/meadow",
       {".........", "a.......b", "...c.....", "......a..", ".b.......", "....c....", "........a",
        "..a......", "......b..", ".c.......", "....a....", "........."}},
      {"Chunks/camp",
       "Field/grass",
       {".........", "...t.....", ".........", ".........", "..W......", ".........", "......W..",
        ".........", "........."}},
      {"Chunks/orchard",
       "Field/grass2",
       {".........", "t.t...t.t", ".........", ".t.t.t.t.", ".........", "T.T...T.T", ".........",
        "..H......", ".........", "......t.T", ".........", ".t.....t.", "....b....", "........."}},
      {"Chunks/orcVillage",
       "Field/meadow",
       {".........", "t.......t", "..H......", ".........", "......H..", ".........", "..W......",
        ".........", "......W..", "c.......a", "........."}},
      // The frozen north: open snow, a lake with rocky shores and wide ice
      // between them, a dense wood, and the raiders' igloos.
      {"Chunks/snowfield",
       "Field/snow",
       {".........", "..s......", "......p..", "p........", "....s....", "........P", ".P.......", ".....i...",
        "........."}},
      {"Chunks/frozenlake",
       "Field/ice",
       {".........", "s.......i", "i.......s", ".........", "...i.....", ".........", ".....s...", "i........",
        "........i", "s.......P", "P.......s", "........."}},
      {"Chunks/pinegrove",
       "Field/snow",
       {".........", "p.P...p.P", ".........", ".p..P..p.", ".........", "P..p...P.", ".........", ".P..p..p.",
        "p.......s", "........."}},
      {"Chunks/icecamp",
       "Field/frost",
       {".........", "p.......p", "..I......", ".........", "......I..", ".........", "..i......", "....s....",
        "......I..", "i.......P", "........."}},
      // The southern dunes: open sand, an oasis where the heroes' caravan
      // waters, a canyon pass between sandstone walls, and the horde's war camp.
      {"Chunks/dunes",
       "Field/sand",
       {".........", "..k......", "......r..", ".K.......", ".....k...", "........K", "..r......", "......k..",
        "........."}},
      {"Chunks/oasis",
       "Field/sand",
       {".........", "m.......m", "..O......", ".........", "......M..", ".........", ".....C...", ".........",
        ".m.....m.", "........."}},
      {"Chunks/canyon",
       "Field/canyon",
       {".........", "rr.....rr", "r.......r", "...r.....", ".........", "r.....r.r", "rr......r", ".....r...",
        "r........", "rr.....rr", "........."}},
      {"Chunks/warcamp",
       "Field/dirt",
       {".........", "z.......z", "..U......", ".........", "......U..", ".........", "z...k...z", "..U......",
        ".........", ".....z...", "........."}},
      // The burning pit: ash waste, a field of lava pools, the old graves and
      // the spires of its citadel.
      {"Chunks/ashfield",
       "Field/ash",
       {".........", ".d.....d.", "....o....", "d........", "......x.d", ".........", "..d......", ".....o...",
        "d.......x", "........."}},
      {"Chunks/lavaflow",
       "Field/basalt",
       {".........", "l.......l", "..l......", ".....o...", ".l.....l.", ".........", "....l....", "o.......o",
        "..l...l..", "........."}},
      {"Chunks/boneyard",
       "Field/cinder",
       {".........", "g.g...g.g", ".........", ".x..g..d.", ".........", "g..g...g.", ".........", ".g..x..g.",
        "d........", "........."}},
      {"Chunks/citadel",
       "Field/basalt",
       {".........", "f.......f", "..S......", ".........", "......S..", ".........", ".B.....f.", ".........",
        "f..S....f", ".........", "........."}},
  };
  return layouts;
}

Node* MakeSprite(Node* parent, const std::string& name, const engine::SpritePtr& sprite, float scale,
                 engine::SpriteFacing facing) {
  Node* node = Node::Create(name, parent);
  auto* renderer = node->AddBehaviour<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->facing = facing;
  node->transform.localScale = {scale, scale, 1};
  return node;
}

void AddFloor(Node* chunkNode, const ChunkLayout& layout) {
  Node* floor = Node::Create("Floor", chunkNode);
  auto* floorDecor = floor->AddBehaviour<FloorDecor>();
  floorDecor->sprite = AssetDB::LoadSprite(layout.floor);
  const float scale = (kFloorBlock + kFloorOverlap) / ArtSize(floorDecor->sprite);
  const int half = Chunk::kWidth / 2 + kFloorMargin;
  // Block centres: each block covers kFloorBlock cells from its centre - 1.
  for (int z = layout.firstRow + kFloorBlock / 2; z - kFloorBlock / 2 < layout.firstRow + layout.height();
       z += kFloorBlock) {
    for (int x = -half + kFloorBlock / 2; x - kFloorBlock / 2 <= half; x += kFloorBlock) {
      Node* tile = MakeSprite(floor, "Tile", nullptr, scale, engine::SpriteFacing::Ground);
      tile->transform.localPosition = {float(x), 0, float(z)};
      tile->GetBehaviour<engine::SpriteRenderer>()->sortingOrder = kFloorSortingOrder;
    }
  }
  floorDecor->ApplySprite();
}

void AddDecor(Node* chunkNode, const DecorKind& kind, int x, int z) {
  Node* node = Node::Create(kind.sprite, chunkNode);
  node->transform.localPosition = {float(x), 0, float(z)};
  auto* decor = node->AddBehaviour<Decor>();
  decor->sprite = AssetDB::LoadSprite(kind.sprite);
  decor->width = decor->height = kind.size;
  const float scale = float(kind.size) / ArtSize(decor->sprite);
  Node* picture = MakeSprite(node, "Sprite", nullptr, scale, engine::SpriteFacing::Camera);
  picture->transform.localPosition = {0, kUprightLift * float(kind.size), 0};
  decor->ApplySprite();
  decor->SnapToCell();
}

Node* BuildStart(Node* parent) {
  Node* root = Node::Create("Start", parent);
  AddFloor(root, StartLayout());
  return root;
}

Node* BuildChunk(Node* parent, const ChunkLayout& layout) {
  Node* root = Node::Create(layout.name.substr(layout.name.find('/') + 1), parent);
  root->AddBehaviour<Chunk>()->height = int(layout.rows.size());
  AddFloor(root, layout);
  for (int z = 0; z < int(layout.rows.size()); ++z) {
    const std::string row = layout.rows[z];
    for (int column = 0; column < int(row.size()); ++column) {
      auto kind = DecorKinds().find(row[column]);
      if (kind != DecorKinds().end()) AddDecor(root, kind->second, column - Chunk::kWidth / 2, z);
    }
  }
  return root;
}

struct FxTiming {
  float duration, startScale, endScale, startAlpha, endAlpha, pulseAmplitude, pulsePeriod;
};

struct FxLook {
  const char* name;
  const char* sprite;
  // How high the picture's centre sits above the effect's point: effects on
  // the ground stand on it, the meteor in the sky and the unit's end (shown
  // above the unit already) stay centred.
  float lift;
  FxTiming animation;
  int particles;             // 0: no burst
  const char* particleSprite;
  engine::Rgba particleColor;
};

constexpr FxTiming Anim(float duration, float startScale, float endScale, float startAlpha, float endAlpha,
                        float pulseAmplitude = 0, float pulsePeriod = 1) {
  return {duration, startScale, endScale, startAlpha, endAlpha, pulseAmplitude, pulsePeriod};
}

Node* BuildFx(Node* parent, const FxLook& look) {
  Node* root = Node::Create(look.name, parent);
  auto sprite = AssetDB::LoadSprite(std::string("Fx/") + look.sprite);
  Node* picture = MakeSprite(root, "Sprite", sprite, 1, engine::SpriteFacing::Camera);
  picture->transform.localPosition = {0, look.lift, 0};
  auto* animation = picture->AddBehaviour<FxAnimation>();
  animation->duration = look.animation.duration;
  animation->startScale = look.animation.startScale;
  animation->endScale = look.animation.endScale;
  animation->startAlpha = look.animation.startAlpha;
  animation->endAlpha = look.animation.endAlpha;
  animation->pulseAmplitude = look.animation.pulseAmplitude;
  animation->pulsePeriod = look.animation.pulsePeriod;
  if (look.particles > 0) {
    auto* burst = root->AddBehaviour<engine::ParticleBurst>();
    burst->count = look.particles;
    burst->sprite = look.particleSprite ? AssetDB::LoadSprite(look.particleSprite) : nullptr;
    burst->startColor = look.particleColor;
    burst->endColor = {look.particleColor.r, look.particleColor.g, look.particleColor.b, 0};
  }
  return root;
}

const std::vector<FxLook>& FxLooks() {
  static const std::vector<FxLook> looks = {
      {"spawn2", "spawn2", 0.2f, Anim(0.5f, 0.5f, 1.4f, 1, 0), 10, "Fx/spark", {1, 1, 0.8f, 1}},
      {"meteor", "meteor", 0, Anim(0, 1, 1, 1, 1, 0.08f, 0.25f), 0, nullptr, {}},
      {"meteorFall", "meteorFall", 0.3f, Anim(0.6f, 0.6f, 1.8f, 1, 0), 16, "Fx/smoke", {1, 0.8f, 0.5f, 1}},
      {"icepeaks", "icepeaks", 0.4f, Anim(1.2f, 0.6f, 1.3f, 1, 0.2f), 8, "Fx/spark", {0.7f, 0.9f, 1, 1}},
      {"rage", "rage", 0.4f, Anim(0.8f, 0.8f, 1.5f, 1, 0), 8, "Fx/spark", {1, 0.4f, 0.3f, 1}},
      {"destroy", "destroy", 0, Anim(0.5f, 0.5f, 1.5f, 1, 0), 12, "Fx/smoke", {0.8f, 0.8f, 0.8f, 1}},
  };
  return looks;
}

// The shield floats around its unit and breathes gently.
constexpr float kShieldAlpha = 0.8f;
constexpr float kShieldPulse = 0.06f;
constexpr float kShieldPulsePeriod = 1.2f;

Node* BuildShield(Node* parent) {
  Node* root = Node::Create("shield", parent);
  Node* picture = MakeSprite(root, "Sprite", AssetDB::LoadSprite("Buffs/shield"), 1, engine::SpriteFacing::Camera);
  picture->transform.localPosition = {0, kUprightLift, 0};
  auto* pulse = picture->AddBehaviour<FxAnimation>();
  pulse->duration = 0;
  pulse->startAlpha = pulse->endAlpha = kShieldAlpha;
  pulse->pulseAmplitude = kShieldPulse;
  pulse->pulsePeriod = kShieldPulsePeriod;
  return root;
}

// One node per cell: battle and decoration cells alike, each with its picture.
Node* BuildWorld(Node* parent, WorldId world) {
  Node* root = Node::Create(EnumName(world), parent);
  std::optional<WorldData> data = WorldData::Load(world);
  if (!data) {
    Log::Error("No world file " + WorldData::AssetPath(world));
    return root;
  }
  for (const WorldCellData& cellData : data->cells) {
    const engine::Int2 grid = cellData.GridPosition();
    Node* node = Node::Create("Cell " + std::to_string(grid.x) + "," + std::to_string(grid.y), root);
    // A cell authored by scene position keeps it; the map snaps it when built.
    node->transform.localPosition = cellData.grid || !cellData.position ? LevelMapGrid::CellToWorld(grid)
                                                                       : *cellData.position;
    const std::string picture = cellData.sprite.empty() ? "World/hex_grass" : cellData.sprite;
    Node* drawn = MakeSprite(node, "Picture", AssetDB::LoadSprite(picture), 1, engine::SpriteFacing::Camera);
    drawn->transform.localPosition = {0, LevelMapGrid::kPictureLift, 0};
    auto* cell = node->AddBehaviour<WorldCell>();
    cell->Apply(cellData);
    cell->root = node;
    cell->CollectRenderers();
  }
  return root;
}

}  // namespace

const std::vector<std::string>& ChunkTemplateNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& layout : ChunkLayouts()) out.push_back(layout.name);
    return out;
  }();
  return names;
}

void RegisterBattleTemplates() {
  for (const ChunkLayout& layout : ChunkLayouts()) {
    engine::Templates::Register(
        layout.name, [&layout](Node* parent) { return BuildChunk(parent, layout); }, &typeid(Chunk));
  }
  for (const FxLook& look : FxLooks()) {
    engine::Templates::Register(std::string("Fx\\") + look.name,
                                [&look](Node* parent) { return BuildFx(parent, look); });
  }
  engine::Templates::Register("Buffs/shield", BuildShield);
  engine::Templates::Register(StartLayout().name, BuildStart);
  // Only worlds whose file is there, found by listing the folder, so the
  // start-up log does not list every world without a map as missing.
  const std::vector<std::string> files = engine::AssetStore::List("Worlds");
  for (const auto& entry : EnumEntries<WorldId>()) {
    const WorldId world = entry.value;
    const std::string path = WorldData::AssetPath(world);
    if (world == WorldId::None || std::find(files.begin(), files.end(), path) == files.end()) continue;
    engine::Templates::Register(path, [world](Node* parent) { return BuildWorld(parent, world); });
  }
}

}  // namespace drumfield
