/*
 * Puts children into layout groups and compares their canvas rectangles with sizes worked out by
 * hand. Horizontal, vertical and grid groups are covered, then a fitter that sizes the container
 * itself, and text whose height depends on the width it is given. Tests change groups or sizes
 * first and call Layout before reading rectangles, which are not up to date until then.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine {
namespace {

class LayoutGroupTest : public testing::UiFixture {
 protected:
  // A 1000x400 container with its lower-left corner at canvas (0, 0).
  Node* Container() {
    Node* n = Node::Create("container", canvas_->node());
    RectTransform::Of(n)->Place({0, 0}, {0, 0}, {1000, 400});
    return n;
  }
  // Gives the same size twice: groups that control their children read the preferred size, while
  // the others keep sizeDelta. The default flexW of -1 leaves the child without a share of the
  // spare width.
  RectTransform* Child(Node* parent, const std::string& name, float prefW, float prefH, float flexW = -1) {
    Node* n = Node::Create(name, parent);
    auto* rt = RectTransform::Of(n);
    rt->sizeDelta = {prefW, prefH};
    auto* e = n->AddBehaviour<LayoutElement>();
    e->preferredWidth = prefW;
    e->preferredHeight = prefH;
    e->flexibleWidth = flexW;
    return rt;
  }
};

TEST_F(LayoutGroupTest, HorizontalGroupHandsSpareWidthToFlexibleChildren) {
  Node* c = Container();
  auto* g = c->AddBehaviour<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom, as the expected positions below show.
  g->padding = {10, 20, 30, 40};
  g->spacing = 10;
  g->childControlWidth = true;
  g->childControlHeight = true;
  // Off, so that spare width goes by flexibleWidth alone and the first child stays at its
  // preferred 100.
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  auto* a = Child(c, "a", 100, 50);
  auto* b = Child(c, "b", 200, 80, 1);  // takes all spare width
  auto* hidden = Child(c, "hidden", 500, 50);
  hidden->node()->SetActive(false);  // inactive children take no room
  Layout();
  // Inner width 1000 - 30 = 970; spare = 970 - 10 - 300 = 660, all to b.
  EXPECT_NEAR(a->CanvasRect().x, 10, 1e-3f);
  EXPECT_NEAR(a->CanvasRect().width, 100, 1e-3f);
  // Left padding 10, the first child's 100 and spacing 10 make 120; its width is the preferred 200
  // plus the spare 660.
  EXPECT_NEAR(b->CanvasRect().x, 120, 1e-3f);
  EXPECT_NEAR(b->CanvasRect().width, 860, 1e-3f);
  // Upper-left alignment: tops at 400 - padding.top.
  EXPECT_NEAR(a->CanvasRect().yMax(), 370, 1e-3f);
  EXPECT_NEAR(b->CanvasRect().height, 80, 1e-3f);
}

TEST_F(LayoutGroupTest, ShrinksFromPreferredTowardMinimumWhenShort) {
  Node* c = Container();
  RectTransform::Of(c)->sizeDelta = {250, 100};
  auto* g = c->AddBehaviour<HorizontalLayoutGroup>();
  g->childControlWidth = true;
  auto* a = Child(c, "a", 200, 50);
  auto* b = Child(c, "b", 200, 50);
  a->node()->GetBehaviour<LayoutElement>()->minWidth = 50;
  b->node()->GetBehaviour<LayoutElement>()->minWidth = 150;
  Layout();
  // 250 lies a quarter of the way from the minimums (200) to the preferred sizes (400).
  EXPECT_NEAR(a->CanvasRect().width, 50 + 150 * 0.25f, 1e-3f);
  EXPECT_NEAR(b->CanvasRect().width, 150 + 50 * 0.25f, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupAlignsUncontrolledChildrenInTheMiddle) {
  Node* c = Container();
  auto* g = c->AddBehaviour<VerticalLayoutGroup>();
  g->spacing = 20;
  g->childAlignment = TextAnchor::MiddleCenter;
  g->childForceExpandHeight = false;
  g->childForceExpandWidth = false;
  auto* a = Child(c, "a", 300, 100);
  auto* b = Child(c, "b", 100, 60);
  Layout();
  // Block height 180 centred in 400: top at 400 - 110 = 290.
  EXPECT_NEAR(a->CanvasRect().yMax(), 290, 1e-3f);
  // The second top lies below the first by that child's height of 100 and the spacing of 20. The
  // block is 100 + 20 + 60 = 180 high.
  EXPECT_NEAR(b->CanvasRect().yMax(), 290 - 120, 1e-3f);
  EXPECT_NEAR(a->CanvasRect().center().x, 500, 1e-3f);
  EXPECT_NEAR(b->CanvasRect().center().x, 500, 1e-3f);
  EXPECT_NEAR(b->CanvasRect().width, 100, 1e-3f);  // size kept
}

TEST_F(LayoutGroupTest, GridWrapsIntoRowsThatFitTheWidth) {
  Node* c = Container();
  auto* g = c->AddBehaviour<GridLayoutGroup>();
  g->cellSize = {200, 100};
  g->spacing = {50, 10};
  g->padding = {25, 0, 0, 0};
  // The children ask for 1 by 1, so the width of 200 checked below shows that cellSize decides.
  for (int i = 0; i < 5; ++i) Child(c, "cell" + std::to_string(i), 1, 1);
  Layout();
  // (1000 - 25 + 50) / 250 = 4 columns.
  EXPECT_EQ(g->GridShape(5, 1000).x, 4);
  EXPECT_EQ(g->GridShape(5, 1000).y, 2);
  auto rectOf = [&](int i) { return c->GetChild(size_t(i))->GetBehaviour<RectTransform>()->CanvasRect(); };
  EXPECT_NEAR(rectOf(0).x, 25, 1e-3f);
  EXPECT_NEAR(rectOf(3).x, 25 + 750, 1e-3f);
  EXPECT_NEAR(rectOf(4).x, 25, 1e-3f);
  // The fifth cell opens the second row, lower by one cell height of 100 and the spacing of 10.
  EXPECT_NEAR(rectOf(4).yMax(), 400 - 110, 1e-3f);
  EXPECT_NEAR(rectOf(4).width, 200, 1e-3f);

  g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  g->constraintCount = 1;
  // A fixed single row puts all five cells side by side, although their 1225 units no longer fit
  // into 1000.
  EXPECT_EQ(g->GridShape(5, 1000).x, 5);
  EXPECT_NEAR(g->GetLayoutSizes(0, -1).preferred, 25 + 5 * 200 + 4 * 50, 1e-3f);
}

TEST_F(LayoutGroupTest, FitterSizesAColumnToItsChildren) {
  Node* c = Container();
  auto* rt = RectTransform::Of(c);
  rt->pivot = {0, 1};
  auto* g = c->AddBehaviour<VerticalLayoutGroup>();
  g->padding = {0, 0, 10, 10};
  g->spacing = 5;
  g->childControlHeight = true;
  g->childForceExpandHeight = false;
  // Takes the group's preferred height, made of rows, spacing and padding, as the container's own
  // height: 150 for three rows, 195 for four.
  auto* f = c->AddBehaviour<ContentSizeFitter>();
  f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) Child(c, "row", 100, 40);
  Layout();
  EXPECT_NEAR(rt->CanvasRect().height, 10 + 3 * 40 + 2 * 5 + 10, 1e-3f);
  // Adding a row grows it on the next pass.
  Child(c, "row", 100, 40);
  Layout();
  EXPECT_NEAR(rt->CanvasRect().height, 10 + 4 * 40 + 3 * 5 + 10, 1e-3f);
}

TEST_F(LayoutGroupTest, WrappedTextGrowsWithItsAssignedWidth) {
  Node* c = Container();
  RectTransform::Of(c)->sizeDelta = {400, 10};
  auto* g = c->AddBehaviour<VerticalLayoutGroup>();
  g->childControlWidth = true;
  g->childControlHeight = true;
  g->childForceExpandHeight = false;
  auto* f = c->AddBehaviour<ContentSizeFitter>();
  f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Node* t = Node::Create("text", c);
  RectTransform::Of(t);
  auto* text = t->AddBehaviour<Text>();
  text->fontSize = 40;  // 20 units per character, 48 per line
  text->SetText("aaaa bbbb cccc dddd");  // 19 characters = 380 wide on one line
  Layout();
  EXPECT_NEAR(t->GetBehaviour<RectTransform>()->CanvasRect().height, 48, 1e-3f);
  RectTransform::Of(c)->sizeDelta = {200, 10};  // "aaaa bbbb" fits in 200 exactly
  // The height can be known only after the width is assigned: at 200 the text breaks into two
  // lines, 2 * 48 = 96.
  Layout();
  EXPECT_NEAR(t->GetBehaviour<RectTransform>()->CanvasRect().height, 96, 1e-3f);
  // The preferred width is that of the unwrapped text, 19 * 20 = 380, whatever width was assigned.
  EXPECT_NEAR(text->PreferredWidth(), 380, 1e-3f);
}

}  // namespace
}  // namespace engine
