// The lobby's level map: building a 25-cell world with its ring of water,
// and one frame of panning it (pointer, camera, draw list) on a phone screen.
#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/null_platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "src/app/game_assembly.h"
#include "src/art/art_asset_provider.h"
#include "src/campaign/level_map.h"
#include "src/campaign/level_map_pointer.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/scenes/lobby_scene.h"

namespace {
using namespace drumfield;

constexpr engine::Int2 kPhoneScreen{1080, 1920};
// Five rows of five cells.
constexpr int kMapRows = 5;
constexpr int kMapRowCells = 5;
constexpr float kBenchMapViewHalfHeight = 11;

// A world of 25 battle cells with forest and grass pictures, (0, 0) open.
engine::ObjectTemplate TwentyFiveCellWorld() {
  return engine::Templates::Make("BenchWorld", [](engine::Node* parent) {
    engine::Node* root = engine::Node::Create("BenchWorld", parent);
    for (int y = 0; y < kMapRows; ++y) {
      for (int i = 0; i < kMapRowCells; ++i) {
        const engine::Int2 pos{2 * i + (y % 2), y};
        engine::Node* node = engine::Node::Create("Cell", root);
        node->transform.localPosition = LevelMap::CellToWorld(pos);
        engine::Node* picture = engine::Node::Create("Picture", node);
        picture->transform.localPosition = {0, LevelMapGrid::kPictureLift, 0};
        auto* renderer = picture->AddBehaviour<engine::SpriteRenderer>();
        renderer->sprite = AssetDB::LoadSprite((pos.x + pos.y) % 4 ? "World/hex_grass" : "World/hex_forest");
        auto* cell = node->AddBehaviour<WorldCell>();
        cell->alwaysOpened = pos == engine::Int2{0, 0};
      }
    }
    return root;
  });
}

// The map scene as the lobby has it: a follow camera with the map's pointer,
// the map with the lobby's water and marker templates.
struct MapScene {
  // A game with no modules of its own.
  std::unique_ptr<GameContext> game = NewGame({});
  MapScene() {
    auto platform = std::make_unique<engine::NullPlatform>();
    platform->SetWindowSize(kPhoneScreen);
    engine::Application::SetPlatform(std::move(platform));
    engine::PlatformLog::SetQuiet(true);
    RegisterArtProvider();
    RegisterLobbyTemplates();
    Game::Init();

    target = engine::Node::Create("MapTarget");
    target->transform.localPosition = {2.5f, 4, 0};
    engine::Node* rig = engine::Node::Create("MapCamera");
    auto* camera = rig->AddBehaviour<engine::Camera>();
    camera->orthographicSize = kBenchMapViewHalfHeight;
    auto* follow = rig->AddBehaviour<engine::CameraFollow>();
    follow->target = target;
    auto* pointer = rig->AddBehaviour<LevelMapPointer>();
    pointer->cam = camera;
    pointer->target = target;

    engine::Node* mapNode = engine::Node::Create("LevelMap");
    map = mapNode->AddBehaviour<LevelMap>();
    map->worldTemplate = TwentyFiveCellWorld();
    map->waterTemplate = engine::Templates::Find("World/water");
    map->greyMaterial = std::make_shared<engine::Material>();
    map->greyMaterial->grayscale = true;
    map->colorMaterial = std::make_shared<engine::Material>();
    map->wavyMeterial = std::make_shared<engine::Material>();
    map->target = target;
    map->vc = follow;
    rebuilds = Rx::Subscribe(Lobby::MSG_GLOBAL_UPDATE, [this](const std::any&) { ++builds; });
    engine::Application::Step(1.0f / 60);  // starts everything; the map builds
  }
  engine::Node* target = nullptr;
  LevelMap* map = nullptr;
  RxListenerPtr rebuilds;
  int builds = 0;
};

void BM_BuildLevelMap(benchmark::State& state) {
  MapScene scene;
  for (auto _ : state) {
    scene.map->Build();
    // What the rebuild threw away is freed at the end of a frame.
    engine::Node::FlushDestroyed();
  }
  state.counters["cells"] = double(scene.map->cells.size());
  state.counters["water"] = double(scene.map->WaterTileCount());
}
BENCHMARK(BM_BuildLevelMap)->Unit(benchmark::kMillisecond);

// A finger held on the map and moved a few pixels each frame: the pointer
// pans, the camera follows, the frame's draw list is built. The map is
// never rebuilt while panning.
void BM_PanLevelMapFrame(benchmark::State& state) {
  MapScene scene;
  const engine::Vec2 start{540, 1000};
  engine::Input::PointerDown(start);
  engine::Application::Step(1.0f / 60);
  const int builtBefore = scene.builds;
  int frame = 0;
  for (auto _ : state) {
    // Back and forth, so the follow point never rests against the bounds.
    const float shift = float((frame++ % 40) - 20);
    engine::Input::PointerMove(start + engine::Vec2{shift, shift});
    engine::Application::Step(1.0f / 60);
  }
  engine::Input::PointerUp(start);
  state.counters["rebuilds"] = double(scene.builds - builtBefore);
  state.counters["drawn"] = double(static_cast<engine::NullPlatform&>(engine::Application::platform()).lastFrame().size());
}
BENCHMARK(BM_PanLevelMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
