#include "src/campaign/level_map.h"

#include <climits>
#include <cstdio>
#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_automation.h"
#include "src/campaign/battle_popup.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/framework/audio/sound.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/ui/popup_manager.h"
#include "src/ui/toast_event.h"

namespace drumfield {
namespace {

std::string Text(engine::Vec3 v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
  return buffer;
}

std::string Text(engine::Int2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The force labels of development builds: under the cell's centre, above its
// picture and marker.
constexpr float kForceLabelDrop = 0.7f;
constexpr float kForceLabelDepth = -0.3f;
constexpr float kForceLabelHeight = 0.42f;
constexpr int kForceLabelOrder = 20;
constexpr engine::Rgba kForceShadow{0, 0, 0, 0.8f};

// Grid positions packed into one key for the water pass.
int64_t Key(engine::Int2 p) { return (int64_t(p.x) << 32) ^ uint32_t(p.y); }

}  // namespace

LevelMap::StatusLook LevelMap::LookOf(MapCellStatus status) {
  switch (status) {
    case MapCellStatus::Opened: return {LookMaterial::Color, {0.5f, 0.5f, 0.5f, 1}};
    case MapCellStatus::Owned: return {LookMaterial::Color, engine::Rgba::White()};
    case MapCellStatus::Wavy: return {LookMaterial::Wavy, engine::Rgba::White()};
    case MapCellStatus::None: break;
  }
  return {LookMaterial::Grey, {0.4f, 0.4f, 0.5f, 1}};
}

void LevelMap::Awake() {
  RegisterInstance();
  openBattle = [](WorldCell& cell) {
    if (auto* manager = PopupManager::Instance()) manager->Open<BattlePopup>(engine::Weak<WorldCell>(&cell));
  };
  // Scripts tap a cell by its marker's name; the tap then takes the same
  // road a finger does.
  engine::Weak<LevelMap> self = this;
  locatorId_ = engine::UiAutomation::AddLocator([self](const std::string& name) -> std::optional<engine::Vec2> {
    LevelMap* map = self.Get();
    if (!map || !map->node()->activeInHierarchy()) return std::nullopt;
    // Any battle cell answers to its marker's name, open or not, so a
    // script can tap a conquered cell as a finger would.
    for (WorldCell* cell : map->cells) {
      if (!cell->isDecor && WorldCell::MarkerName(cell->GetPosition()) == name) {
        return map->ScreenPointOf(cell->GetPosition());
      }
    }
    return std::nullopt;
  });
}

void LevelMap::Start() {
  engine::Weak<LevelMap> self = this;
  Game::Init()
      .Then([self] {
        if (LevelMap* map = self.Get()) map->Build();
      })
      .Catch([](const engine::Error& error) { Log::Problem("LevelMap: the game did not start: " + engine::ErrorText(error)); });
}

void LevelMap::OnDestroy() {
  engine::UiAutomation::RemoveLocator(locatorId_);
  ReleaseInstance();
}

void LevelMap::Build() {
  WorldMapData& campaign = WorldMap::Data();
  std::vector<engine::Node*> old;
  for (auto& child : node()->children()) old.push_back(child.get());
  for (engine::Node* child : old) {
    // Out of sight at once; freed at the end of the frame.
    child->SetActive(false);
    engine::Node::Destroy(child);
  }
  cells.clear();
  posToCell = Map<WorldCell*>();
  waterCount_ = 0;

  engine::ObjectTemplate world = worldTemplate;
  if (!world) world = AssetDB::LoadObjectTemplate("Worlds/" + EnumName(campaign.currentWorld));
  engine::Node* instance = world ? engine::Templates::Instantiate(world, node()) : nullptr;

  minX = minY = INT_MAX;
  maxX = maxY = INT_MIN;
  LevelMapData& progress = *campaign.Current();
  progress.totalCells = 0;
  if (instance) instance->CollectBehavioursInChildren(cells, true);
  for (WorldCell* cell : cells) {
    if (cell->isDecor) {
      cell->ActualizeStatus(MapCellStatus::None);
      continue;
    }
    progress.totalCells += 1;
    const engine::Int2 pos = cell->GetPosition();
    minX = std::min(minX, pos.x);
    minY = std::min(minY, pos.y);
    maxX = std::max(maxX, pos.x);
    maxY = std::max(maxY, pos.y);
    posToCell[pos] = cell;
    cell->node()->transform.localPosition = CellToWorld(pos);
    if (cell->alwaysOpened) progress.Open(pos);
    cell->Actualize();
  }
  if (minX > maxX) minX = minY = maxX = maxY = 0;  // a world without battle cells

  PlaceWater();
  if (Game::IsDebug()) LabelForces();
  if (progress.GetConqueredCount() > 0) MoveTarget(CellToWorld(campaign.currentCellPosition));
  const std::set<WorldId> unlockedBefore = campaign.unlockedWorlds;
  if (WorldMap::UnlockNextWorlds()) AnnounceNewWorlds(unlockedBefore);
  built_ = true;
  Rx::Publish(Lobby::MSG_GLOBAL_UPDATE);
}

void LevelMap::AnnounceNewWorlds(const std::set<WorldId>& before) {
  bool playable = false;
  for (WorldId world : WorldMap::Data().unlockedWorlds) {
    // A world without its map yet waits silently in the list as coming soon.
    if (before.contains(world) || !WorldMap::HasMap(world)) continue;
    playable = true;
    HashTable<std::string, std::string> values;
    values["world"] = Localization::Translate("world." + EnumName(world));
    Rx::Publish(ToastEvent::kMessageKey, ToastEvent{Localization::Translate(kNewWorldText, values), false, nullptr});
  }
  if (playable) StartRoutine(OfferWorldList());
}

engine::Routine LevelMap::OfferWorldList() {
  // The popup manager gathers its popups when it starts, which in the
  // lobby's first frame may come after this map's build.
  co_await engine::NextFrame();
  // The list waits in the queue behind the popups already there, such as a reward's.
  if (Lobby* lobby = Lobby::Instance()) lobby->OpenSeqPopup(Lobby::kWorldMapPopup, {});
}

void LevelMap::PlaceWater() {
  if (!waterTemplate) return;
  // World files past this span are refused as they are read; a template
  // made otherwise is still not drowned in millions of tiles.
  if (int64_t(maxX) - minX > InputLimits::kMaxMapSpan || int64_t(maxY) - minY > InputLimits::kMaxMapSpan ||
      gap < 0 || gap > InputLimits::kMaxMapSpan) {
    Log::Problem("LevelMap: the world's cells spread over more than " + std::to_string(InputLimits::kMaxMapSpan) +
                 " grid steps; no water is drawn");
    return;
  }
  std::unordered_set<int64_t> placed;
  for (int y = minY - gap; y <= maxY + gap; ++y) {
    for (int x = minX - gap; x <= maxX + gap; ++x) {
      // Positions with odd x + y snap to the real cell beside them.
      const engine::Int2 p = WorldToCell(CellToWorld({x, y}));
      if (posToCell.GetValue(p) || !placed.insert(Key(p)).second) continue;
      engine::Node* tile = engine::Templates::Instantiate(waterTemplate, node());
      tile->transform.localPosition = CellToWorld(p);
      ++waterCount_;
    }
  }
}

MapCellStatus LevelMap::GetCellStatus(engine::Int2 position) {
  return WorldMap::Data().Current()->GetStatus(position);
}

WorldCell* LevelMap::CellAt(engine::Int2 pos) { return posToCell.GetValue(pos); }

void LevelMap::Clicked(engine::Vec3 pos) {
  const engine::Int2 cell = WorldToCell(pos);
  Log::Message("CLICKED! " + Text(pos) + " cell: " + Text(cell));
  WorldCell* worldCell = CellAt(cell);
  if (!worldCell) return;
  const MapCellStatus status = GetCellStatus(cell);
  if (status == MapCellStatus::Owned) {
    Sound::Play(kClickSound);
    Rx::Publish(ToastEvent::kMessageKey, ToastEvent{ConqueredBrief(*worldCell), true, nullptr});
    return;
  }
  if (status != MapCellStatus::Opened) return;
  Sound::Play(kClickSound);
  if (openBattle) openBattle(*worldCell);
}

std::string LevelMap::ConqueredBrief(const WorldCell& cell) {
  std::string reward;
  for (const auto& item : cell.rewards) {
    if (!reward.empty()) reward += " ";
    reward += Formats::SpriteTag(ResourceIdName(item.entity)) + Formats::Number(item.count);
  }
  HashTable<std::string, std::string> values;
  values["reward"] = reward;
  return Localization::Translate(kConqueredText, values);
}

void LevelMap::LabelForces() {
  for (WorldCell* cell : cells) {
    if (cell->isDecor) continue;
    engine::Node* label = engine::Node::Create("Force", cell->node());
    label->transform.localPosition = {0, LevelMapGrid::kPictureLift - kForceLabelDrop, kForceLabelDepth};
    auto* text = label->AddBehaviour<engine::TextRenderer>();
    text->text = std::string(kForceLabel) + " " + Formats::General(cell->TOTAL_FORCE);
    text->lineHeight = kForceLabelHeight;
    text->shadowColor = kForceShadow;
    text->sortingOrder = kForceLabelOrder;
  }
}

engine::Vec3 LevelMap::KeepInBounds(engine::Vec3 pos) const {
  // The follow point may go as far as the centres of the outermost cells, so
  // a finger can bring every cell of a tall or wide world into view. (Grid
  // numbers taken as world units would stop it about halfway up a world of
  // ten rows, with its last cells out of reach.)
  const engine::Vec3 low = CellToWorld({minX, minY});
  const engine::Vec3 high = CellToWorld({maxX, maxY});
  pos.x = std::clamp(pos.x, low.x, high.x);
  pos.y = std::clamp(pos.y, low.y, high.y);
  return pos;
}

void LevelMap::FocusOn(engine::Int2 pos) { MoveTarget(KeepInBounds(CellToWorld(pos))); }

void LevelMap::MoveTarget(engine::Vec3 to) {
  engine::Node* point = target.Get();
  if (!point) return;
  // The follow point keeps to the map plane.
  point->transform.localPosition = {to.x, to.y, point->transform.localPosition.z};
  if (auto* rig = vc.Get()) rig->SnapToTarget();
}

engine::Node* LevelMap::GetAnyBattleCell() {
  for (WorldCell* cell : cells) {
    if (!cell->isDecor && GetCellStatus(cell->GetPosition()) == MapCellStatus::Opened) return cell->root;
  }
  return nullptr;
}

void LevelMap::ShiftCamera(float v) {
  if (auto* rig = vc.Get()) rig->screenY = v;
}

std::optional<engine::Vec2> LevelMap::ScreenPointOf(engine::Int2 pos) const {
  const engine::Camera* camera = vc ? vc->camera() : engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vec3 world = node()->LocalToWorld(CellToWorld(pos)) - correctionOffset;
  const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  const engine::Int2 size = camera->screenSize();
  if (screen.x < 0 || screen.y < 0 || screen.x >= float(size.x) || screen.y >= float(size.y)) return std::nullopt;
  return engine::Vec2{screen.x, screen.y};
}

}  // namespace drumfield
