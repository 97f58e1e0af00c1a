/*
 * Builds small scenes of real nodes and checks the quads a frame makes of them, without drawing
 * any pixels. A test adds sprites or a particle burst under one orthographic camera, calls Frame
 * to run the render passes, and reads positions, order, texture coordinates and colours from the
 * draw list. The material test instead asks a renderer for its style and shades single texels with
 * it. Expected positions follow from the camera and sprite sizes set up in the fixture, so
 * changing those changes the numbers in the tests.
 */
#include "engine/render/world_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class WorldRendererTest : public testing::RenderFixture {
 protected:
  // The base fixture is set up first, before nodes are created.
  void SetUp() override {
    RenderFixture::SetUp();
    Node* node = Node::Create("camera");
    node->transform.localPosition = {0, 0, -10};
    camera_ = node->AddBehaviour<Camera>();
    // The size is half the visible height: 8 units over 800 pixels give the scale.
    camera_->orthographicSize = 4;  // 100 px per unit on the 400x800 screen
    texture_ = std::make_shared<Texture>(100, 50, "box");
    sprite_ = Sprite::FromTexture(texture_, "box");  // 1 x 0.5 units, centred
  }
  // All renderers share one sprite, so quads differ by what a test sets on them. The order of
  // calls matters too, since it breaks ties in sorting.
  SpriteRenderer* AddSprite(const char* name, Vec3 position, int layer = 0, int order = 0) {
    Node* node = Node::Create(name);
    node->transform.localPosition = position;
    auto* sr = node->AddBehaviour<SpriteRenderer>();
    sr->sprite = sprite_;
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
  }
  // Rebuilds the one shared list and returns a reference to it, so a later call overwrites what an
  // earlier reference shows. Copy a quad to compare it across frames.
  const DrawList& Frame() {
    RenderPasses::BuildFrame(frame_, kScreen);
    return frame_;
  }
  Camera* camera_ = nullptr;
  TexturePtr texture_;
  SpritePtr sprite_;
  DrawList frame_;
};

TEST_F(WorldRendererTest, SpriteSitsOnItsPivotWithItsPixelsPerUnit) {
  AddSprite("a", {1, 1, 0});
  const DrawList& f = Frame();
  ASSERT_EQ(f.size(), 1u);
  const DrawQuad& q = f.quads()[0];
  EXPECT_EQ(q.texture, texture_);
  // World y points up and screen y down: (1, 1) lands at (200 + 100, 400 - 100) = (300, 300), and
  // the 100 x 50 pixel sprite reaches 50 and 25 pixels either side.
  EXPECT_EQ(q.corners[0], (Vec2{250, 275}));  // top-left
  EXPECT_EQ(q.corners[2], (Vec2{350, 325}));  // bottom-right
  EXPECT_EQ(f.clearColor, camera_->backgroundColor);
}

TEST_F(WorldRendererTest, SortsByLayerThenOrderThenDepth) {
  // Added in scrambled order; each one's red channel is its place in the drawing.
  struct Entry {
    float place;
    Vec3 position;
    int layer, order;
  };
  // The camera stands at z -10 looking towards larger z, so z 3 is farther than z 1 and is drawn
  // first. Depth counts only between entries with equal layer and order, which is why z 9 with
  // order 1 still comes after both sprites at z 1.
  const Entry entries[] = {
      {5, {0, 0, 5}, 1, 0},   // front layer beats everything
      {2, {0, 0, 1}, 0, 0},   // near
      {4, {0, 0, 9}, 0, 1},   // higher order in layer beats depth
      {1, {0, 0, 3}, 0, 0},   // far
      {3, {0, 0, 1}, 0, 0},   // same depth as "near": enabled later, drawn later
  };
  for (const Entry& e : entries) AddSprite("s", e.position, e.layer, e.order)->color = {e.place / 10, 0, 0, 1};
  const DrawList& f = Frame();
  ASSERT_EQ(f.size(), 5u);
  for (size_t i = 0; i < f.size(); ++i) EXPECT_FLOAT_EQ(f.quads()[i].style.color.r, float(i + 1) / 10) << i;
}

TEST_F(WorldRendererTest, NegativeScaleAndFlipMirrorTheQuad) {
  SpriteRenderer* plain = AddSprite("plain", {0, 0, 0});
  SpriteRenderer* mirrored = AddSprite("mirrored", {0, 0, 0});
  mirrored->node()->transform.localScale = {-1, 1, 1};
  SpriteRenderer* flipped = AddSprite("flipped", {0, 0, 0});
  flipped->flipX = true;
  // Distinct orders fix the quads' places in the list: plain is 0, mirrored 1 and flipped 2.
  mirrored->sortingOrder = 1;
  flipped->sortingOrder = 2;
  const DrawList& f = Frame();
  ASSERT_EQ(f.size(), 3u);
  (void)plain;
  for (size_t i : {1u, 2u}) {
    // The picture's left edge (uv 0) is now on the right.
    EXPECT_EQ(f.quads()[i].corners[0], f.quads()[0].corners[1]);
    // Mirroring swaps the corners and leaves the texture coordinates alone, so code that reads uvs
    // must not expect them to be reversed.
    EXPECT_EQ(f.quads()[i].uvs[0], f.quads()[0].uvs[0]);
  }
}

TEST_F(WorldRendererTest, CameraSkipsLayersOutsideItsMask) {
  SpriteRenderer* ui = AddSprite("ui", {0, 0, 0});
  ui->node()->layer = Layers::UI;
  AddSprite("world", {0, 0, 0});
  EXPECT_EQ(Frame().size(), 1u);
  // Moved to a layer the camera does draw, the node can now be left out only because it is
  // inactive; switching it back on brings the count to 2.
  ui->node()->SetActive(false);
  ui->node()->layer = Layers::Default;
  EXPECT_EQ(Frame().size(), 1u);  // inactive nodes draw nothing
  ui->node()->SetActive(true);
  EXPECT_EQ(Frame().size(), 2u);
}

TEST_F(WorldRendererTest, MaterialColourGrayscaleAndAddedTintColour) {
  auto material = std::make_shared<Material>();
  material->color = {0.5f, 0.5f, 0.5f, 1};
  material->grayscale = true;
  SpriteRenderer* sr = AddSprite("a", {0, 0, 0});
  sr->material = material;
  sr->color = {1, 0, 0, 0.5f};
  QuadStyle s = sr->Style();
  // Material and renderer colours multiply per channel: red 0.5 * 1, green and blue 0.5 * 0, alpha
  // 1 * 0.5.
  EXPECT_EQ(s.color, (Rgba{0.5f, 0, 0, 0.5f}));
  EXPECT_TRUE(s.grayscale);

  auto unitMaterial = std::make_shared<Material>();
  // With this flag the renderer's colour is added to the picture instead of multiplying it. Clear
  // then means "unchanged", where a multiplied clear would make the sprite vanish, and white
  // drives each channel to 1.
  unitMaterial->colorIsAddedTint = true;
  sr->material = unitMaterial;
  sr->color = Rgba::Clear();  // a unit's resting tint
  EXPECT_EQ(sr->Style().color, Rgba::White());
  EXPECT_EQ(ShadeTexel({0.2f, 0.3f, 0.4f, 1}, sr->Style()), (Rgba{0.2f, 0.3f, 0.4f, 1}));
  sr->color = Rgba::White();  // a hit flash
  EXPECT_EQ(ShadeTexel({0.2f, 0.3f, 0.4f, 1}, sr->Style()), Rgba::White());
}

TEST_F(WorldRendererTest, TextureOffsetWrapsTheTextureInsideTheQuad) {
  auto water = std::make_shared<Material>();
  water->mainTextureOffset = {1.25f, 0};  // a quarter turn, whole turns ignored
  AddSprite("water", {0, 0, 0})->material = water;
  const DrawList& f = Frame();
  // One sprite becomes two quads, because the texture coordinates jump from 1 back to 0 inside it.
  // The sprite spans x 150 to 250, so the cut falls at 150 + 0.75 * 100 = 225.
  ASSERT_EQ(f.size(), 2u);
  const DrawQuad& first = f.quads()[0];
  const DrawQuad& second = f.quads()[1];
  // The first three quarters of the quad show u 0.25..1, the rest u 0..0.25.
  EXPECT_FLOAT_EQ(first.uvs[0].x, 0.25f);
  EXPECT_FLOAT_EQ(first.uvs[1].x, 1.0f);
  EXPECT_FLOAT_EQ(first.corners[1].x, 225);
  EXPECT_FLOAT_EQ(second.corners[0].x, 225);
  EXPECT_FLOAT_EQ(second.uvs[0].x, 0.0f);
  EXPECT_FLOAT_EQ(second.uvs[1].x, 0.25f);
  EXPECT_FLOAT_EQ(second.corners[1].x, 250);
}

TEST_F(WorldRendererTest, GroundSpritesLieFlatUnderATiltedCamera) {
  camera_->tilt = 90;  // straight down
  // The camera moves above the origin because, looking straight down, it would no longer have the
  // sprite in view from its usual place at z -10.
  camera_->node()->transform.localPosition = {0, 10, 0};
  SpriteRenderer* floor = AddSprite("floor", {0, 0, 0});
  floor->facing = SpriteFacing::Ground;
  const DrawList& f = Frame();
  ASSERT_EQ(f.size(), 1u);
  // Seen from above the flat sprite keeps its full size.
  EXPECT_NEAR(f.quads()[0].corners[2].x - f.quads()[0].corners[0].x, 100, 1e-3f);
  // The height on screen now comes from the sprite's extent along the ground; a sprite left
  // standing upright would be seen edge-on.
  EXPECT_NEAR(f.quads()[0].corners[2].y - f.quads()[0].corners[0].y, 50, 1e-3f);
}

TEST_F(WorldRendererTest, ParticleBurstFadesAndEnds) {
  Node* node = Node::Create("burst");
  auto* burst = node->AddBehaviour<ParticleBurst>();
  burst->destroyWhenDone = true;
  EXPECT_EQ(burst->aliveCount(), size_t(burst->count));
  Application::Step(0.1f);
  EXPECT_EQ(Frame().size(), size_t(burst->count));
  EXPECT_LT(Frame().quads()[0].style.color.a, 1.0f);
  // The burst destroys its own node when done, so the raw node and burst pointers must not be used
  // after the loop. The weak handle can still be asked whether the node lives.
  Weak<Node> weak(node);
  // Ten more steps bring the total to 1.1 seconds, by which time the particles have ended and the
  // node is gone.
  for (int i = 0; i < 10; ++i) Application::Step(0.1f);
  EXPECT_FALSE(weak.IsAlive());
  EXPECT_EQ(Frame().size(), 0u);
}

}  // namespace
}  // namespace engine
