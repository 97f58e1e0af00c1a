/*
 * Pins down how a RectTransform turns anchors, pivot, position and size into a canvas rectangle,
 * and how the canvas maps that to window pixels. The tests build nodes under the fixture's canvas,
 * set the transform's fields, call Layout() and then read CanvasRect() or probe with screen
 * points. Expected values are in reference units, which the fixture's 540x960 window shows at half
 * size. The last test and the empty-window one cover shapes with no area, which must neither be
 * hit nor yield non-finite numbers.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

TEST(CanvasScaleTest, BlendsWidthAndHeightRatios) {
  struct Case {
    Vec2 window;
    float match;
    float scale;
  } cases[] = {
      {{540, 960}, 0.5f, 0.5f},     // the reference shape at half size
      {{1080, 1920}, 0, 1},         // the reference itself
      {{1080, 1080}, 0, 1},         // width matched
      {{1080, 1080}, 1, 0.5625f},   // height matched
      {{1080, 1080}, 0.5f, 0.75f},  // geometric mean of 1 and 0.5625
      {{0, 960}, 0.5f, 1},          // no area: a harmless scale
      {{-5, -5}, 0.5f, 1},
  };
  for (const auto& c : cases) {
    // With the reference 1080x1920, a match of 0 takes the width ratio and 1 the height ratio. In
    // between they blend as powers, so a square window at 0.5 gives sqrt(1 * 0.5625) = 0.75 rather
    // than the plain average 0.78.
    EXPECT_NEAR(Canvas::ScaleFor(c.window, Canvas::kReferenceResolution, c.match), c.scale, 1e-4f)
        << c.window.x << "x" << c.window.y << " match " << c.match;
  }
}

TEST_F(UiFixture, CanvasCoversTheWindowInReferenceUnits) {
  Layout();
  EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(canvas_->size().x, 1080);
  EXPECT_FLOAT_EQ(canvas_->size().y, 1920);
  // y runs up on the canvas and down in the window.
  Vec2 s = canvas_->CanvasToScreen({100, 200});
  EXPECT_FLOAT_EQ(s.x, 50);
  // The window is 960 pixels tall, so canvas y 200 lands at 960 - 200 * 0.5 = 860.
  EXPECT_FLOAT_EQ(s.y, 860);
  Vec2 back = canvas_->ScreenToCanvas(s);
  EXPECT_FLOAT_EQ(back.x, 100);
  EXPECT_FLOAT_EQ(back.y, 200);
}

TEST_F(UiFixture, ZeroSizeWindowLeavesAnEmptyCanvasAndNoHits) {
  Image* img = ImageBox("img", {540, 960}, {200, 200});
  // The window shrinks after the image exists, so Layout() has to cope with a node that already
  // has a size.
  platform_->SetWindowSize({0, 0});
  Layout();
  EXPECT_EQ(canvas_->size().x, 0);
  // A size or scale derived from an empty window could divide by zero; NaN or infinity would then
  // spread to every child rectangle.
  EXPECT_TRUE(std::isfinite(img->rectTransform()->CanvasRect().x));
  EXPECT_TRUE(EventSystem::RaycastAll({0, 0}).empty());
}

// A child of a 1000x500 parent whose lower-left corner is at canvas (0, 0).
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // canvas rectangle
};

// Size is the anchor span plus sizeDelta, and anchoredPosition moves the pivot from its reference
// point between the anchors. For "stretch inset" the span is 1000x500, so the size is 980x460; the
// pivot sits at 500 + 5 = 505 across and 250 up, which puts the lower-left corner at 505 - 490 =
// 15 and 250 - 230 = 20.
TEST_F(UiFixture, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
  const AnchorCase cases[] = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
      {"pivot at the lower-left corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {510, 270, 100, 50}},
      {"top-right anchor, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 440, 100, 50}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 500}},
      {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {15, 20, 980, 460}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 420, 1000, 80}},
      {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 500, 500}},
  };
  Node* parent = Node::Create("parent", canvas_->node());
  RectTransform::Of(parent)->Place({0, 0}, {0, 0}, {1000, 500});
  for (const auto& c : cases) {
    Node* child = Node::Create(c.name, parent);
    auto* rt = RectTransform::Of(child);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    // The rectangle is read only after a layout pass that follows the field changes.
    Layout();
    Rect r = rt->CanvasRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.name;
  }
}

TEST_F(UiFixture, StretchHelperInsetsEachEdgeWhateverThePivot) {
  // The pivots differ on purpose: anchoredPosition is measured to the pivot, so Stretch has to
  // allow for it to give the same four edges each time.
  for (Vec2 pivot : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0.25f}}) {
    Node* n = Node::Create("n", canvas_->node());
    auto* rt = RectTransform::Of(n);
    rt->pivot = pivot;
    // The insets run left, bottom, right, top, as the four checks below show.
    rt->Stretch(10, 20, 30, 40);
    Layout();
    Rect r = rt->CanvasRect();
    EXPECT_NEAR(r.x, 10, 1e-3f);
    EXPECT_NEAR(r.y, 20, 1e-3f);
    EXPECT_NEAR(r.xMax(), 1080 - 30, 1e-3f);
    EXPECT_NEAR(r.yMax(), 1920 - 40, 1e-3f);
  }
}

TEST_F(UiFixture, NodeScaleAndRotationApplyAboutThePivot) {
  Node* n = Box("box", {540, 960}, {100, 50});
  auto* rt = RectTransform::Of(n);
  rt->pivot = {0, 0};  // lower-left corner stays put
  rt->anchoredPosition = {500, 900};
  // Scaling about the lower-left pivot leaves x and y alone and turns 100x50 into 200x150.
  n->transform.localScale = {2, 3, 1};
  Layout();
  Rect r = rt->CanvasRect();
  EXPECT_NEAR(r.x, 500, 1e-3f);
  EXPECT_NEAR(r.y, 900, 1e-3f);
  EXPECT_NEAR(r.width, 200, 1e-3f);
  EXPECT_NEAR(r.height, 150, 1e-3f);

  n->transform.localScale = {1, 1, 1};
  n->transform.localRotationZ = 90;
  Layout();
  // For a turned box CanvasRect() is the upright rectangle around it. Turning 100x50 by 90 degrees
  // about (500, 900) covers x 450..500 and y 900..1000.
  r = rt->CanvasRect();
  EXPECT_NEAR(r.x, 450, 1e-3f);  // turned counter-clockwise about (500, 900)
  EXPECT_NEAR(r.width, 50, 1e-3f);
  EXPECT_NEAR(r.height, 100, 1e-3f);
  // The first point lies in the turned box; the second would be inside the unturned one, so hit
  // testing must follow the rotation and not the old rectangle.
  EXPECT_TRUE(rt->ContainsScreenPoint(Screen({475, 950})));
  EXPECT_FALSE(rt->ContainsScreenPoint(Screen({550, 910})));
}

TEST_F(UiFixture, ZeroScaleElementIsNeverHit) {
  Image* img = ImageBox("flat", {540, 960}, {100, 100});
  // Zero width scale flattens the box to a line, so no inverse exists to bring a screen point into
  // local space, and ScreenToLocal has to report failure.
  img->node()->transform.localScale = {0, 1, 1};
  Layout();
  Vec2 local;
  EXPECT_FALSE(img->rectTransform()->ScreenToLocal(Screen({540, 960}), local));
  EXPECT_TRUE(EventSystem::RaycastAll(Screen({540, 960})).empty());
}

}  // namespace
}  // namespace engine
