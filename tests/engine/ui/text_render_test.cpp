#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/render_passes.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Texts drawn with the real fonts.
class TextRenderTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Text::SetMeasurerForTests(nullptr);
    if (!Font::Default(20)) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  Text* AddText(const std::string& text) {
    Node* n = Box("text", {540, 960}, {1000, 200});
    auto* t = n->AddBehaviour<Text>();
    t->SetText(text);
    t->fontSize = 40;
    return t;
  }
  DrawList list_;
};

TEST_F(TextRenderTest, RunsBecomeTexturedQuadsInTheirColours) {
  AddText("Hello <color=#ff000080>Привет, мир!</color> <sprite name=missing>");
  RenderPasses::BuildFrame(list_, kWindow);
  // "Hello ", the red run, the space before the icon; the unknown icon takes room but draws nothing.
  ASSERT_EQ(list_.size(), 3u);
  for (auto& q : list_.quads()) {
    ASSERT_TRUE(q.texture);
    // 40 units at scale 0.5: a 20-pixel font, whose line is about 23 pixels tall.
    EXPECT_NEAR(q.corners[3].y - q.corners[0].y, float(Font::Default(20)->height()), 0.01f);
  }
  EXPECT_EQ(list_.quads()[1].style.color, (Rgba{1, 0, 0, 128 / 255.0f}));
  // Cyrillic is rasterised, not blank.
  const auto& pixels = list_.quads()[1].texture->pixels();
  bool inked = false;
  for (size_t i = 3; i < pixels.size(); i += 4) inked |= pixels[i] > 0;
  EXPECT_TRUE(inked);
}

TEST_F(TextRenderTest, SteadyFramesReuseLayoutAndTextures) {
  AddText("Gold <b>1 250</b>");
  RenderPasses::BuildFrame(list_, kWindow);
  TexturePtr first = list_.quads()[0].texture;
  int64_t layouts = Text::layoutCount();
  for (int i = 0; i < 3; ++i) RenderPasses::BuildFrame(list_, kWindow);
  EXPECT_EQ(Text::layoutCount(), layouts);
  EXPECT_EQ(list_.quads()[0].texture, first);
  // A change of text lays out again.
  canvas_->node()->GetChild(0)->GetBehaviour<Text>()->SetText("Gold <b>1 300</b>");
  RenderPasses::BuildFrame(list_, kWindow);
  EXPECT_EQ(Text::layoutCount(), layouts + 1);
}

}  // namespace
}  // namespace engine
