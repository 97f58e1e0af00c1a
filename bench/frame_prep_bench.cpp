// Preparing a frame without drawing it: traversal of the world drawables,
// sorting, and building the draw list that a backend would then draw.
#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/core/runtime.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/null_platform.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {
using namespace engine;

constexpr int kSprites = 500;
constexpr int kGroups = 50;
constexpr Int2 kScreen{1080, 1920};

// A battle-like world: a tilted camera and 500 sprites in groups (a unit
// with its shadow and parts), a few textures, mixed layers and tints.
struct World {
  // The world's own engine: its scene, cameras and drawables.
  Runtime runtime;
  World() {
    auto platform = std::make_unique<NullPlatform>();
    platform->SetWindowSize(kScreen);
    Application::SetPlatform(std::move(platform));
    Random::Seed(7);
    Node* cam = Node::Create("camera");
    cam->transform.localPosition = {0, 10, -10};
    auto* camera = cam->AddBehaviour<Camera>();
    camera->tilt = 45;
    camera->orthographicSize = 8;
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 8; ++i) sprites.push_back(Sprite::FromTexture(std::make_shared<Texture>(64, 64)));
    for (int g = 0; g < kGroups; ++g) {
      Node* group = Node::Create("unit");
      group->transform.localPosition = {Random::Range(-4.0f, 4.0f), 0, Random::Range(0.0f, 20.0f)};
      for (int i = 0; i < kSprites / kGroups; ++i) {
        Node* n = Node::Create("part", group);
        n->transform.localPosition = {Random::Range(-0.5f, 0.5f), Random::Range(0.0f, 1.0f), 0};
        if (i % 3 == 0) n->transform.localScale = {-1, 1, 1};
        if (i % 5 == 0) n->transform.localRotationZ = 15;
        auto* sr = n->AddBehaviour<SpriteRenderer>();
        sr->sprite = sprites[size_t(i) % sprites.size()];
        sr->sortingLayer = i % 2;
        if (i % 4 == 0) sr->tint = {1, 1, 1, 0.5f};
      }
    }
    Application::Step(1.0f / 60);  // Awake/Start everything
  }
};

void BM_PrepareWorldFrame500Sprites(benchmark::State& state) {
  World world;
  DrawList list;
  for (auto _ : state) {
    RenderPasses::BuildFrame(list, kScreen);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["quads"] = double(list.size());
}
BENCHMARK(BM_PrepareWorldFrame500Sprites)->Unit(benchmark::kMicrosecond);

// The whole frame the issue asks for: the 500 world sprites plus a canvas of
// 200 UI elements (a grid of 100 cards, each an image with a text label),
// with layout, text layout (warm) and the UI draw list.
constexpr int kUiCards = 100;
void BM_PrepareFrame500SpritesAnd200UiElements(benchmark::State& state) {
  World world;
  Node* root = Node::Create("Canvas");
  root->layer = Layers::UI;
  root->AddBehaviour<Canvas>();
  RectTransform::Of(root);
  Node* gridNode = Node::Create("grid", root);
  gridNode->layer = Layers::UI;
  RectTransform::Of(gridNode)->Stretch(20, 20, 20, 20);
  auto* grid = gridNode->AddBehaviour<GridLayoutGroup>();
  grid->cellSize = {190, 150};
  grid->spacing = {10, 10};
  auto icon = Sprite::FromTexture(std::make_shared<Texture>(32, 32));
  for (int i = 0; i < kUiCards; ++i) {
    Node* card = Node::Create("card", gridNode);
    card->layer = Layers::UI;
    RectTransform::Of(card);
    card->AddBehaviour<Image>()->sprite = icon;
    Node* label = Node::Create("label", card);
    label->layer = Layers::UI;
    RectTransform::Of(label)->Stretch(5, 5, 5, 80);
    auto* text = label->AddBehaviour<Text>();
    text->fontSize = 28;
    text->SetText(i % 2 ? "Lvl " + std::to_string(i) : "Ур. " + std::to_string(i));
  }
  Application::Step(1.0f / 60);
  DrawList list;
  RenderPasses::BuildFrame(list, kScreen);  // warms the text caches
  for (auto _ : state) {
    RenderPasses::BuildFrame(list, kScreen);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["quads"] = double(list.size());
}
BENCHMARK(BM_PrepareFrame500SpritesAnd200UiElements)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer (what a headless run pays;
// on a phone the GPU does this part).
void BM_DrawWorldFrameInSoftware(benchmark::State& state) {
  World world;
  DrawList list;
  RenderPasses::BuildFrame(list, kScreen);
  SurfaceRenderer surface;
  surface.Resize({540, 960});
  for (auto _ : state) surface.Draw(list);
}
BENCHMARK(BM_DrawWorldFrameInSoftware)->Unit(benchmark::kMillisecond);

void BM_TextLineCacheWarm(benchmark::State& state) {
  FontPtr font = Font::Default(32);
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  const char* lines[] = {"Battle", "Битва", "Gold 1 250", "Опыт 300/400", "Upgrade", "Колода"};
  for (const char* l : lines) font->RenderLineCached(l);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(font->RenderLineCached(lines[i++ % 6]));
  }
}
BENCHMARK(BM_TextLineCacheWarm);

void BM_TextLineCold(benchmark::State& state) {
  FontPtr font = Font::Default(32);
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(font->RenderLine("Опыт 300/400"));
}
BENCHMARK(BM_TextLineCold)->Unit(benchmark::kMicrosecond);

}  // namespace
