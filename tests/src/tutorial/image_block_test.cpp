/*
 * Puts an ImageBlock on a node with one tinted quad and checks both ways of hiding: fading out and
 * switching the node off, or, with onlyDarken set, scaling the colour down to a floor.
 */
#include "src/tutorial/image_block.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"

namespace drumfield::testing {
namespace {

class ImageBlockTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Node* canvas = Widgets::MakeCanvas("Canvas");
    block = Widgets::MakeNode("Block", canvas);
    // The alpha is 0.8 so that a fade to the image's own alpha differs from a fade to 1.
    image = Widgets::MakeQuad(block, "Face", engine::Rgba{1, 0.5f, 0.25f, 0.8f});
  }
  engine::Node* block = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(ImageBlockTest, FadesInToItsOwnAlphaAndSwitchesItsNodeOffOnceFadedOut) {
  auto* fade = block->AddBehaviour<ImageBlock>();
  fade->SetVisibility(true, false);
  RunFor(1, 0.02f);
  EXPECT_NEAR(image->color.a, 0.8f, 0.01f);
  EXPECT_FLOAT_EQ(image->color.r, 1) << "fading keeps the colour";
  fade->SetVisibility(false, false);
  RunFor(1, 0.02f);
  EXPECT_FALSE(block->activeSelf());
}

TEST_F(ImageBlockTest, ADarkeningBlockDimsToATwoThirdsFloorInsteadOfVanishing) {
  auto* fade = block->AddBehaviour<ImageBlock>();
  fade->onlyDarken = true;
  fade->SetVisibility(false, true);
  // One step reaches the floor: red 1 becomes 0.6666 and green 0.5 becomes 0.3333.
  fade->FixedUpdate();
  EXPECT_NEAR(image->color.r, 0.6666f, 0.01f);
  EXPECT_NEAR(image->color.g, 0.5f * 0.6666f, 0.01f);
}

}  // namespace
}  // namespace drumfield::testing
