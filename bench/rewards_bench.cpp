// Rolling a chest against the whole card collection, and one frame of the
// interface with a full pick-up of fifty flyers under way.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/application.h"
#include "src/app/game_assembly.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/null_platform.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_renderer.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/rewards/resource_flyer.h"
#include "src/ui/rewards/reward_widgets.h"
#include "src/ui/widgets/widgets.h"

namespace {
using namespace drumfield;

constexpr engine::Int2 kScreen{1080, 1920};
constexpr float kFrame = 1.0f / 60;

void BM_RollChest(benchmark::State& state) {
  const auto game = NewGame();
  // Not the first chest: the real roll, every rarity, five kinds.
  Statistics::Register(StatisticsType::OpenChest, 1);
  engine::Random::Seed(3);
  for (auto _ : state) {
    ChestConfig chest = Chests::GenerateRandomChest(ResourceId::LegendaryChest);
    benchmark::DoNotOptimize(chest.resources.data());
  }
}
BENCHMARK(BM_RollChest)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFiftyFlyers(benchmark::State& state) {
  const auto game = NewGame();
  auto platform = std::make_unique<engine::NullPlatform>();
  platform->SetWindowSize(kScreen);
  engine::Application::SetPlatform(std::move(platform));
  engine::Node* canvas = Widgets::MakeCanvas("Canvas");
  ResourceBar* bar = RewardWidgets::MakeResourceBar(canvas, "Gold", ResourceId::Gold, {300, 96});
  engine::Application::Step(kFrame);
  PlayerResources::PickResources({{ResourceId::Gold, 500}}, engine::Vec3{}, PickResourceType::UI);
  std::vector<ResourceFlyer*> flyers;
  canvas->CollectBehavioursInChildren(flyers);
  engine::DrawList list;
  for (auto _ : state) {
    for (auto* flyer : flyers) {
      // One that arrives starts over, so fifty stay in the air.
      if (flyer->Step(kFrame)) {
        ++bar->flyed;
        flyer->Populate();
      }
    }
    engine::Canvas::UpdateAllLayouts();
    list.Clear(kScreen);
    engine::UiRenderer::BuildDrawList(list);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["flyers"] = double(flyers.size());
}
BENCHMARK(BM_FrameWithFiftyFlyers)->Unit(benchmark::kMicrosecond);

}  // namespace
