// The cards section with the whole collection (every unit and spell plus
// both deck rows): rebuilding it from the profile, and one frame of
// scrolling it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/app/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/null_platform.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_renderer.h"
#include "src/app/game_assembly.h"
#include "src/cards/hero_thumb.h"
#include "src/cards/heroes_menu.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/local_profile.h"
#include "src/ui/widgets/widgets.h"

namespace {
using namespace drumfield;

constexpr engine::Int2 kCardsScreen{1080, 1920};
constexpr float kCardsFrame = 1.0f / 60;
// Frames of one sweep down the list and back.
constexpr int kScrollSweep = 120;

// A lobby canvas with the cards section on a profile that owns half the
// collection and holds copies of the rest.
HeroesMenu* BuildCardsScreen() {
  auto platform = std::make_unique<engine::NullPlatform>();
  platform->SetWindowSize(kCardsScreen);
  engine::Application::SetPlatform(std::move(platform));
  UnitsData& cards = Units::Data();
  // A level of at least 1 makes a card owned here. The flag flips on each card and carries over
  // from the units into the spells, so after five units the first spell is an unowned one.
  bool owned = true;
  for (const auto* list : {&UnitsConfigInUse().playerUnits, &UnitsConfigInUse().playerSpells}) {
    for (ResourceId id : *list) {
      // max keeps a higher level the table may already hold; the copies set below go to owned and
      // unowned cards alike.
      if (owned) cards.levels[id] = std::max(1, cards.levels[id]);
      PlayerResources::Data()[id] = 7;
      owned = !owned;
    }
  }
  PlayerResources::Data()[ResourceId::Gold] = 500;
  engine::Node* canvas = Widgets::MakeCanvas("Canvas");
  engine::Node* body = Widgets::MakeNode("CardsSection", canvas);
  engine::RectTransform::Of(body)->Stretch(0, 250, 0, 210);
  HeroesMenu* menu = HeroesMenu::Build(body);
  menu->Populate();
  // One frame runs before the menu is handed back, which keeps its first-frame work out of the
  // timed loops.
  engine::Application::Step(kCardsFrame);
  return menu;
}

size_t CardCount(HeroesMenu* menu) {
  std::vector<HeroThumb*> thumbs;
  menu->node()->CollectBehavioursInChildren(thumbs);
  return thumbs.size();
}

void BM_CardsScreenBuild(benchmark::State& state) {
  // The menu lives in this game, so the game is held until the function ends although nothing
  // below names it.
  const auto game = NewGame();
  HeroesMenu* menu = BuildCardsScreen();
  engine::DrawList list;
  for (auto _ : state) {
    menu->Populate();
    // No Application::Step runs in this loop, so nodes marked for destruction are released here,
    // before layout and drawing, and do not pile up from pass to pass.
    engine::Node::FlushDestroyed();
    engine::Canvas::UpdateAllLayouts();
    list.Clear(kCardsScreen);
    engine::UiRenderer::BuildDrawList(list);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["cards"] = double(CardCount(menu));
}
BENCHMARK(BM_CardsScreenBuild)->Unit(benchmark::kMillisecond);

void BM_CardsScreenScrollFrame(benchmark::State& state) {
  const auto game = NewGame();
  HeroesMenu* menu = BuildCardsScreen();
  engine::ScrollRect* scroll = menu->node()->GetBehaviourInChildren<engine::ScrollRect>();
  int frame = 0;
  for (auto _ : state) {
    // The position sweeps from 1 to 0 and back: frame 0 gives 1, frame 30 gives 0.5, frame 60
    // gives 0, frame 90 gives 0.5, and frame 120 starts over at 1.
    const float phase = float(frame++ % kScrollSweep) / float(kScrollSweep);
    if (scroll) scroll->SetVerticalNormalizedPosition(std::abs(1 - 2 * phase));
    engine::Application::Step(kCardsFrame);
  }
  state.counters["cards"] = double(CardCount(menu));
}
BENCHMARK(BM_CardsScreenScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
