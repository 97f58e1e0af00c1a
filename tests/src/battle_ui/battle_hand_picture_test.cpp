// The hand drawn through the software renderer mid-drag, written as
// battle_hand.png in the test temporary folder so that it can be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/headless_platform.h"
#include "src/art/art_asset_provider.h"
#include "src/battle_ui/card_template.h"
#include "src/battle_ui/hand_fixture.h"

namespace drumfield::testing {
namespace {

using R = ResourceId;

class BattleHandPictureTest : public BattleHandTest {
 protected:
  std::unique_ptr<engine::Platform> MakePlatform() override {
    auto platform = std::make_unique<engine::HeadlessPlatform>(kWindow);
    headless = platform.get();
    return platform;
  }
  engine::HeadlessPlatform* headless = nullptr;
};

TEST_F(BattleHandPictureTest, ReadyCardsGlowAndOthersDoNot) {
  RegisterArtProvider();
  engine::Text::SetMeasurerForTests(nullptr);  // real letters on the price badges
  RecordActs(R::Peasant);
  host.Location().battleFront = 5;
  BuildHand();
  host.SetMana(3.5f);  // 2.5 left once the peasant is played
  Thumb("Peasant")->Act({0, 0});  // cooling down now
  const engine::Vec2 archer = CardScreen("Archer");
  PointerDown(archer);
  Frames(1);
  PointerMove(CellScreen({1, 7}));
  Frames(30);

  const auto path = std::filesystem::path(::testing::TempDir()) / "battle_hand.png";
  ASSERT_TRUE(headless->SaveScreenshot(path.string()));

  // Just outside a card's frame the glow shows for the ready archer only.
  const engine::SurfaceRenderer& s = headless->surface();
  auto glowAt = [&](const std::string& card) {
    // Half a pixel per canvas unit; the glow reaches 10 units past the frame.
    const engine::Vec2 center = CardScreen(card);
    const float top = center.y - CardTemplate::kCardSize.y / 4 * Card(card)->transform.localScale.y;
    // Left of the middle, clear of the drag line.
    const engine::Rgba c = s.PixelAt(int(center.x - CardTemplate::kCardSize.x / 8), int(top) - 2);
    return c.r > 0.9f && c.g > 0.75f && c.b < 0.45f;
  };
  EXPECT_TRUE(glowAt("Archer"));
  EXPECT_FALSE(glowAt("Peasant"));
  EXPECT_FALSE(glowAt("MeteorFall"));
  PointerUp(CellScreen({1, 7}));
  Frames(1);
}

}  // namespace
}  // namespace drumfield::testing
