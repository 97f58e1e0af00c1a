/*
 * Checks how a Text picks its font size when bestFit is on: it keeps fontSize if the laid-out text
 * fits the node's box, otherwise shrinks, but not below minFontSize. The fixture's fixed-width
 * measurer makes a character half the font size wide, so the fit can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using TextBestFitTest = testing::UiFixture;

TEST_F(TextBestFitTest, ALongTextShrinksIntoItsBoxAndAShortOneKeepsItsSize) {
  struct Case {
    const char* text;
    bool wrap;
    Vec2 box;
    bool shrinks;
  };
  const Case cases[] = {
      {"Claim", false, {400, 80}, false},
      {"Your leader has fallen", false, {400, 80}, true},
      {"Your leader has fallen", true, {400, 100}, true},
      {"Ваш вождь пал, но битва не окончена", true, {300, 120}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Node* n = Box("text", {270, 480}, c.box);
    auto* t = n->AddBehaviour<Text>();
    t->fontSize = 60;
    t->wrap = c.wrap;
    t->bestFit = true;
    t->SetText(c.text);
    Layout();
    const TextLayout& layout = t->CurrentLayout();
    EXPECT_LE(layout.width, c.box.x + 0.5f);
    EXPECT_LE(layout.height, c.box.y + 0.5f);
    // At size 60 a character is 30 wide: "Claim" needs 150 of 400, while the 22 characters of the
    // second case need 660. Wrapped, that text takes two lines of 72, too tall for 100.
    if (c.shrinks) {
      EXPECT_LT(t->ShownFontSize(), 60);
      EXPECT_GE(t->ShownFontSize(), t->minFontSize);
    } else {
      EXPECT_FLOAT_EQ(t->ShownFontSize(), 60);
    }
    // A steady frame finds the fitted layout in its cache.
    const int64_t layouts = Text::layoutCount();
    t->CurrentLayout();
    EXPECT_EQ(Text::layoutCount(), layouts);
    Node::Destroy(n);
  }
}

TEST_F(TextBestFitTest, WithoutBestFitTheTextKeepsItsSizeAndSpills) {
  Node* n = Box("text", {270, 480}, {200, 60});
  auto* t = n->AddBehaviour<Text>();
  t->fontSize = 60;
  t->wrap = false;
  t->SetText("Your leader has fallen");
  Layout();
  EXPECT_GT(t->CurrentLayout().width, 200);
  EXPECT_FLOAT_EQ(t->ShownFontSize(), 60);
}

TEST_F(TextBestFitTest, NeverGoesBelowTheSmallestSize) {
  Node* n = Box("text", {270, 480}, {40, 20});
  auto* t = n->AddBehaviour<Text>();
  t->fontSize = 60;
  t->minFontSize = 24;
  t->wrap = false;
  t->bestFit = true;
  t->SetText("Your leader has fallen");
  Layout();
  // Even at 24 the text needs 22 * 12 = 264 units against a box of 40, so the floor wins over
  // fitting.
  EXPECT_FLOAT_EQ(t->ShownFontSize(), 24);
}

}  // namespace
}  // namespace engine
