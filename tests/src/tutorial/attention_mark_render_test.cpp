// The badges drawn through the headless backend on a row of menu buttons,
// written as a PNG that can be looked at (attention_marks.png in the test
// temporary folder).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/render/headless_platform.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/modules/rx.h"
#include "src/tutorial/attention.h"
#include "src/tutorial/attention_mark.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

// What the window shows at a point of a badge, given in the badge picture's
// own 128 x 128 grid (y down, as drawn).
enum class Looks { Button, Green, White, Red };

class AttentionMarkRenderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Attention::ClearAttentions();
    auto owned = std::make_unique<engine::HeadlessPlatform>(engine::Int2{540, 960});
    platform = owned.get();
    engine::Application::SetPlatform(std::move(owned));
    engine::Node* canvas = Widgets::MakeCanvas("Canvas");
    Widgets::MakeQuad(canvas, "Backdrop", UiSkin::kLobbySky)->node()->GetBehaviour<engine::RectTransform>()->Stretch();
    const char* menus[] = {"shop", "cards", "battle", "spells"};
    for (int i = 0; i < 4; ++i) {
      engine::Button* button = Widgets::MakeButton(canvas, std::string("Menu_") + menus[i], "", UiSkin::ButtonColor::Blue);
      engine::RectTransform::Of(button->node())->Place({0, 0.5f}, {40 + i * 260.0f, 0}, {220, 220});
      marks.push_back(AttentionMark::Make(button->node(), menus[i]));
    }
  }
  void TearDown() override {
    EngineTest::TearDown();
  }

  engine::Rgba At(const AttentionMark* mark, float px, float py) const {
    engine::Rect r = engine::RectTransform::Of(mark->node())->ScreenRect();
    return platform->surface().PixelAt(int(r.x + r.width * px / 128), int(r.y + r.height * py / 128));
  }
  static Looks Classify(engine::Rgba c, engine::Rgba button) {
    auto near = [](engine::Rgba a, engine::Rgba b) {
      return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    };
    if (near(c, button)) return Looks::Button;
    if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) return Looks::White;
    if (c.g > c.r + 0.2f && c.g > c.b + 0.2f) return Looks::Green;
    if (c.r > c.g + 0.3f && c.r > c.b + 0.3f) return Looks::Red;
    return Looks::Button;  // anything else is no badge we know
  }

  engine::HeadlessPlatform* platform = nullptr;
  std::vector<AttentionMark*> marks;
};

TEST_F(AttentionMarkRenderTest, EachBadgeIsDrawnOnItsButtonAndGoesWhenThePathIsQuiet) {
  Frames(2);
  // The quiet window: what lies under every badge point.
  const float ring[2] = {34, 84};     // on the disc, clear of every glyph
  const float across[2] = {40, 64};   // the plus's bar; below the arrow's head
  std::vector<engine::Rgba> quietRing, quietAcross;
  for (auto* mark : marks) {
    quietRing.push_back(At(mark, ring[0], ring[1]));
    quietAcross.push_back(At(mark, across[0], across[1]));
  }

  Attention::MakeAttention("shop.chest", AttentionType::Warning);
  Attention::MakeAttention("cards.hero.Peasant", AttentionType::Upgrade);
  Attention::MakeAttention("spells.spell.MeteorFall", AttentionType::Unlock);
  Attention::MakeAttention("spells.spell.LionShield", AttentionType::Upgrade);
  Attention::UpdateAllMarks();
  Frames(1);
  auto path = std::filesystem::path(::testing::TempDir()) / "attention_marks.png";
  ASSERT_TRUE(platform->SaveScreenshot(path.string()));

  struct Case {
    const char* menu;
    Looks ring, across;
  };
  const Case shown[] = {
      {"shop", Looks::Red, Looks::Red},         // the warning sign
      {"cards", Looks::Green, Looks::Green},    // the upgrade arrow
      {"battle", Looks::Button, Looks::Button}, // nothing below it
      {"spells", Looks::Green, Looks::White},   // an unlock outranks an upgrade: the plus
  };
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(Classify(At(marks[i], ring[0], ring[1]), quietRing[i]), shown[i].ring) << shown[i].menu;
    EXPECT_EQ(Classify(At(marks[i], across[0], across[1]), quietAcross[i]), shown[i].across) << shown[i].menu;
  }

  Attention::ClearAttentions();
  Attention::UpdateAllMarks();
  Frames(1);
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(Classify(At(marks[i], ring[0], ring[1]), quietRing[i]), Looks::Button) << shown[i].menu;
  }
}

}  // namespace
}  // namespace drumfield
