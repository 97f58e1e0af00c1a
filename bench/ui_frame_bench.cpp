// Preparing the interface of a frame without drawing it: canvas layout
// (rectangles, layout groups, fitters) and building the draw list, alone
// and on top of a 500-sprite world, and text with its caches warm.
#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/core/runtime.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/null_platform.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"

namespace {
using namespace engine;

constexpr int kSprites = 500;
constexpr int kCards = 40;         // five UI elements each: 200
constexpr int kTexts = 100;
constexpr Int2 kScreen{1080, 1920};

void Blank() {
  auto platform = std::make_unique<NullPlatform>();
  platform->SetWindowSize(kScreen);
  Application::SetPlatform(std::move(platform));
  Random::Seed(7);
}

void AddWorld() {
  Node* cam = Node::Create("camera");
  cam->transform.localPosition = {0, 10, -10};
  auto* camera = cam->AddBehaviour<Camera>();
  camera->tilt = 45;
  camera->orthographicSize = 8;
  std::vector<SpritePtr> sprites;
  for (int i = 0; i < 8; ++i) sprites.push_back(Sprite::FromTexture(std::make_shared<Texture>(64, 64)));
  for (int i = 0; i < kSprites; ++i) {
    Node* n = Node::Create("part");
    n->transform.localPosition = {Random::Range(-4.0f, 4.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 20.0f)};
    auto* sr = n->AddBehaviour<SpriteRenderer>();
    sr->sprite = sprites[size_t(i) % sprites.size()];
    sr->sortingLayer = i % 2;
  }
}

Node* UiNode(const char* name, Node* parent) {
  Node* n = Node::Create(name, parent);
  RectTransform::Of(n);
  return n;
}

// A card hand and deck screen: a grid of cards, each a sliced frame, a
// portrait, a filled cooldown veil, a name and a price (200 elements).
void AddCardScreen() {
  auto skin = Sprite::FromTexture(std::make_shared<Texture>(48, 48));
  skin->border = {16, 16, 16, 16};
  auto portrait = Sprite::FromTexture(std::make_shared<Texture>(128, 128));
  Node* canvas = Node::Create("canvas");
  canvas->AddBehaviour<Canvas>();
  Node* grid = UiNode("grid", canvas);
  RectTransform::Of(grid)->Stretch(20, 20, 20, 200);
  auto* g = grid->AddBehaviour<GridLayoutGroup>();
  g->cellSize = {200, 260};
  g->spacing = {10, 10};
  g->childAlignment = TextAnchor::UpperCenter;
  for (int i = 0; i < kCards; ++i) {
    Node* card = UiNode("card", grid);
    auto* frame = card->AddBehaviour<Image>();
    frame->sprite = skin;
    frame->type = Image::Type::Sliced;
    card->AddBehaviour<Button>();
    auto* column = card->AddBehaviour<VerticalLayoutGroup>();
    column->padding = {10, 10, 10, 10};
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandHeight = false;
    Node* pic = UiNode("portrait", card);
    pic->AddBehaviour<LayoutElement>()->preferredHeight = 150;
    auto* p = pic->AddBehaviour<Image>();
    p->sprite = portrait;
    p->preserveAspect = true;
    Node* veil = UiNode("veil", pic);
    RectTransform::Of(veil)->Stretch();
    auto* v = veil->AddBehaviour<Image>();
    v->type = Image::Type::Filled;
    v->fillMethod = Image::FillMethod::Radial360;
    v->fillAmount = float(i % 10) / 10;
    v->color = {0, 0, 0, 0.5f};
    Node* name = UiNode("name", card);
    auto* t = name->AddBehaviour<Text>();
    t->SetText(i % 2 ? "Рыцарь" : "<b>Archer</b>");
    t->fontSize = 30;
    t->alignment = TextAnchor::MiddleCenter;
    Node* price = UiNode("price", card);
    auto* pt = price->AddBehaviour<Text>();
    pt->SetText("<sprite name=mana> " + std::to_string(i % 9 + 1));
    pt->fontSize = 28;
    pt->alignment = TextAnchor::MiddleCenter;
  }
}

void AddTextColumn() {
  Node* canvas = Node::Create("canvas");
  canvas->AddBehaviour<Canvas>();
  Node* column = UiNode("column", canvas);
  RectTransform::Of(column)->Stretch();
  auto* v = column->AddBehaviour<VerticalLayoutGroup>();
  v->childControlWidth = v->childControlHeight = true;
  v->childForceExpandHeight = false;
  for (int i = 0; i < kTexts; ++i) {
    Node* line = UiNode("line", column);
    auto* t = line->AddBehaviour<Text>();
    t->fontSize = 28;
    t->SetText(std::string(i % 2 ? "Опыт <color=#ffcc00>" : "Gold <b>") + std::to_string(i * 37) +
               (i % 2 ? "</color> из 400, награда за бой" : "</b> won in battle, well done"));
  }
}

template <class Build>
void Run(benchmark::State& state, Build build, bool uiOnly) {
  // A blank engine of the benchmark's own.
  Runtime runtime;
  Blank();
  build();
  Application::Step(1.0f / 60);  // Awake/Start everything
  DrawList list;
  for (auto _ : state) {
    if (uiOnly) {
      list.Clear(kScreen);
      UiRenderer::BuildDrawList(list);
    } else {
      RenderPasses::BuildFrame(list, kScreen);
    }
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["quads"] = double(list.size());
}

void BM_PrepareUi200Elements(benchmark::State& state) {
  Run(state, AddCardScreen, true);
}
BENCHMARK(BM_PrepareUi200Elements)->Unit(benchmark::kMicrosecond);

void BM_PrepareFrame500SpritesAnd200Ui(benchmark::State& state) {
  Run(state, [] { AddWorld(); AddCardScreen(); }, false);
}
BENCHMARK(BM_PrepareFrame500SpritesAnd200Ui)->Unit(benchmark::kMicrosecond);

// 100 rich-text lines, laid out and rasterised on the first frame; every
// later frame reuses the layouts and the font's line cache.
void BM_UiText100LinesWarm(benchmark::State& state) {
  int64_t before = Text::layoutCount();
  Run(state, AddTextColumn, true);
  // Layouts computed per frame after the first: zero when the cache holds.
  state.counters["layouts"] = double(Text::layoutCount() - before) / double(state.iterations());
}
BENCHMARK(BM_UiText100LinesWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
