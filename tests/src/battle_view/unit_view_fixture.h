#pragma once
// A battle drawn by real unit views: the simulation's state with a host
// that takes its views from a UnitSystem pool in an engine scene, and unit
// frames served by a provider that counts how often each was asked for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "src/battle/headless_battle_host.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle_view/unit.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/unit_system.h"
#include "src/battle_view/unit_view_template.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/documents/local_profile.h"
#include "support/engine_fixture.h"

namespace drumfield::testing {

// Serves every "Sprites/..." frame except the ones listed as missing.
class FrameProvider : public engine::AssetProvider {
 public:
  engine::SpritePtr LoadSprite(const std::string& path, engine::Int2) override {
    if (!path.starts_with("Sprites/")) return nullptr;
    ++asked[path];
    if (missing.contains(path)) return nullptr;
    return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(4, 4, path), path);
  }
  std::map<std::string, int> asked;
  std::set<std::string> missing;
};

class PoolHost : public HeadlessBattleHost {
 public:
  UnitView* SpawnUnitView() override { return pool ? pool->SpawnUnit() : nullptr; }
  UnitSystem* pool = nullptr;
};

class UnitViewTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    location.pathFinder.Initialize(-4, -20, BattleHost::kFieldWidth, 60);
    engine::Random::Seed(20261230);
    engine::AssetStore::Reset();
    frames = std::make_shared<FrameProvider>();
    engine::AssetStore::AddProvider(frames);
    battle = engine::Node::Create("Battle");
    pool = battle->AddBehaviour<UnitSystem>();
    pool->unitTemplate = MakeUnitViewTemplate();
    host.pool = pool;
    location.Restore();
  }
  void TearDown() override {
    host.pool = nullptr;
    engine::AssetStore::Reset();
    EngineTest::TearDown();
  }

  UnitData& Place(ResourceId oid, engine::Int2 cell, int team, engine::Int2 direction = {0, 1}) {
    return location.Spawn(cell, oid, 1, team, direction);
  }
  static Unit& ViewOf(const UnitData& unit) { return *static_cast<Unit*>(unit.avatar); }
  // The sprite the asset service gives for a unit frame name.
  static engine::SpritePtr Frame(const std::string& name) { return AssetDB::LoadSprite(name); }
  static bool Near(engine::Rgba a, engine::Rgba b, float eps = 1e-5f) {
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps &&
           std::abs(a.a - b.a) < eps;
  }

  std::shared_ptr<FrameProvider> frames;
  engine::Node* battle = nullptr;
  UnitSystem* pool = nullptr;
  PoolHost host;
  LocationData location{host};
};

}  // namespace drumfield::testing
