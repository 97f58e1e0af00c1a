/*
 * Checks two conversions between UI rectangles: a point in one rectangle's space into the anchored
 * position that lands another's pivot on it, and a rectangle into a screen one. Positions come
 * from laid-out transforms, so both tests call Layout before they convert.
 */
#include "src/framework/behaviours/ui_space.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"  // the UI tests' fixture

namespace engine {
namespace {

class UiSpaceTest : public testing::UiFixture {};

TEST_F(UiSpaceTest, TheConvertedPositionPutsTheTargetsPivotOnThePoint) {
  struct Case {
    Vec2 targetPivot;
    Vec2 point;  // in the source's own space
  };
  const Case cases[] = {{{0.5f, 0.5f}, {0, 0}}, {{0, 0}, {10, -20}}, {{1, 1}, {-30, 5}}};
  for (const auto& c : cases) {
    Node* source = Box("source", {300, 400}, {120, 80});
    Node* holder = Box("holder", {700, 1200}, {400, 400});
    Node* target = Node::Create("target", holder);
    auto* t = RectTransform::Of(target);
    t->Place({0.5f, 0.5f}, {15, 25}, {60, 60});
    t->pivot = c.targetPivot;
    Layout();
    auto* s = RectTransform::Of(source);
    t->anchoredPosition = drumfield::UiSpace::ConvertPosToTargetPivotSpace(c.point, *s, *t);
    // A second layout carries the new anchored position into the canvas transform. The comparison
    // is made in canvas space because target hangs under holder and shares no local space with
    // source.
    Layout();
    Vec2 wanted = s->LocalToCanvas().Apply(c.point);
    Vec2 pivotAt = t->LocalToCanvas().Apply({0, 0});
    EXPECT_NEAR(pivotAt.x, wanted.x, 0.01f);
    EXPECT_NEAR(pivotAt.y, wanted.y, 0.01f);
    Node::Destroy(source);
    Node::Destroy(holder);
    Node::FlushDestroyed();
  }
}

TEST_F(UiSpaceTest, UiRectToScreenSpaceAddsTheAnchoredPositionToTheNodes) {
  Node* n = Box("n", {200, 200}, {50, 70});
  Layout();
  auto* rt = RectTransform::Of(n);
  Vec3 at = n->WorldPosition();
  Rect r = drumfield::UiSpace::UiRectToScreenSpace(*rt);
  EXPECT_FLOAT_EQ(r.x, at.x + rt->anchoredPosition.x);
  EXPECT_FLOAT_EQ(r.y, at.y + rt->anchoredPosition.y);
  EXPECT_FLOAT_EQ(r.width, 50);
  EXPECT_FLOAT_EQ(r.height, 70);
}

}  // namespace
}  // namespace engine
