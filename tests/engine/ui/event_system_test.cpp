/*
 * Feeds pointer positions into the event system and checks which elements are hit, which handlers
 * hear of it and in what order. Positions are written in canvas units and turned into screen
 * positions by Screen. Recorders on several nodes share one log of node and event names, which
 * TakeLog empties between steps. Buttons, sliders and scroll rects are then driven by the same
 * pointer input, with Layout bringing rectangles up to date and Step moving a scroll rect on in
 * time.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Records every pointer event it hears, in order.
class Recorder : public Behaviour,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }

 private:
  // The node's name goes in front, so that recorders sharing a log can be told apart.
  void Add(const std::string& what) { log_->push_back(node()->name() + ":" + what); }
  std::vector<std::string>* log_;
};

class EventSystemTest : public testing::UiFixture {
 protected:
  std::vector<std::string> log_;
  // Leaves the log empty, so each check sees only what happened since the one before.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
};

TEST_F(EventSystemTest, RaycastAllListsHitsTopMostFirst) {
  // A top-level box is centred on the given canvas point, a child box on an offset from its
  // parent's centre.
  Image* back = ImageBox("back", {500, 500}, {400, 400});
  Image* child = ImageBox("child", {0, 0}, {100, 100}, back->node());  // drawn over its parent
  Image* later = ImageBox("later", {500, 500}, {200, 200});            // later sibling: over both
  Image* passive = ImageBox("passive", {500, 500}, {50, 50});
  passive->raycastTarget = false;
  Node* world = Node::Create("world", canvas_->node());
  world->layer = Layers::Default;  // not on the UI layer: never hit
  RectTransform::Of(world)->Stretch();
  world->AddBehaviour<Image>();

  auto hits = EventSystem::RaycastAll(Screen({500, 500}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].graphic.Get(), later);
  EXPECT_EQ(hits[1].graphic.Get(), child);
  EXPECT_EQ(hits[2].graphic.Get(), back);
  // The back image reaches from 300 to 700, so it alone covers 680: the later one ends at 600 and
  // the child at 550.
  EXPECT_EQ(EventSystem::RaycastAll(Screen({680, 680})).size(), 1u);
  EXPECT_TRUE(EventSystem::RaycastAll(Screen({50, 50})).empty());

  // A canvas with a higher sorting order is over this one, whatever the tree order.
  Node* overlay = Node::Create("overlay");
  auto* top = overlay->AddBehaviour<Canvas>();
  Image* cover = ImageBox("cover", {500, 500}, {10, 10}, nullptr);
  cover->node()->SetParent(overlay);
  top->sortingOrder = 1;
  // The overlay canvas has order 1 against 2 here, so its cover comes last in the list although it
  // was created last.
  canvas_->sortingOrder = 2;
  EXPECT_EQ(EventSystem::RaycastAll(Screen({500, 500})).back().graphic.Get(), cover);
}

TEST_F(EventSystemTest, MasksGroupsAndInactiveNodesHideElementsFromThePointer) {
  Image* frame = ImageBox("frame", {500, 500}, {200, 200});
  frame->node()->AddBehaviour<RectMask>();
  Image* inside = ImageBox("spill", {150, 0}, {200, 200}, frame->node());  // half outside the mask
  // The spill covers x from 550 to 750 and the mask from 400 to 600, so 580 lies in both while 700
  // lies on the spill alone.
  auto hits = EventSystem::RaycastAll(Screen({580, 500}));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().graphic.Get(), inside);
  EXPECT_TRUE(EventSystem::RaycastAll(Screen({700, 500})).empty());  // the part outside is clipped

  auto* group = frame->node()->AddBehaviour<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_TRUE(EventSystem::RaycastAll(Screen({500, 500})).empty());
  // Allowed again first, so the next empty result comes from the inactive node alone.
  group->blocksRaycasts = true;
  frame->node()->SetActive(false);
  EXPECT_TRUE(EventSystem::RaycastAll(Screen({500, 500})).empty());
}

TEST_F(EventSystemTest, EventsGoToTheTopMostElementOrItsNearestHandlingAncestor) {
  Image* under = ImageBox("under", {500, 500}, {300, 300});
  under->node()->AddBehaviour<Recorder>(&log_);
  Image* panel = ImageBox("panel", {500, 500}, {300, 300});
  panel->node()->AddBehaviour<Recorder>(&log_);
  ImageBox("icon", {0, 0}, {50, 50}, panel->node());  // handles nothing itself

  // The icon is the topmost hit but has no handlers, so its parent panel hears everything. The
  // image under the panel covers the same point and hears nothing.
  Press({500, 500});
  Release({500, 500});
  // A lifted finger leaves: exit comes last.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"panel:down", "panel:enter", "panel:up", "panel:click", "panel:exit"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossTheTree) {
  Image* a = ImageBox("a", {300, 300}, {200, 200});
  a->node()->AddBehaviour<Recorder>(&log_);
  Image* a1 = ImageBox("a1", {0, 0}, {50, 50}, a->node());
  a1->node()->AddBehaviour<Recorder>(&log_);
  Image* b = ImageBox("b", {700, 300}, {200, 200});
  b->node()->AddBehaviour<Recorder>(&log_);
  // Moves the pointer without pressing, so only enter and exit are expected.
  auto mouse = [&](Vec2 p) { Events().ProcessPointer(PointerEventData::kMousePointerId, Screen(p), false, false, false); };
  mouse({300, 300});  // over a1 inside a
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a1:enter", "a:enter"}));
  // The inner box ends at 325 and the outer at 400, so 350 is still on the outer one, which hears
  // neither an exit nor a second enter.
  mouse({350, 350});  // a only: a1 exits, a stays entered
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a1:exit"}));
  mouse({700, 300});
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a:exit", "b:enter"}));
  mouse({50, 50});
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"b:exit"}));
}

TEST_F(EventSystemTest, MovingPastTheThresholdTurnsAPressIntoADragWithoutAClick) {
  // A button inside a scrolling list: small moves still click, a drag scrolls.
  Image* list = ImageBox("list", {500, 500}, {400, 400});
  list->node()->AddBehaviour<Recorder>(&log_);  // stands in for the scroll rect
  Image* item = ImageBox("item", {0, 0}, {100, 100}, list->node());
  auto* button = item->node()->AddBehaviour<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The moves below end 2 canvas units short of this distance and 2 units past it.
  const float threshold = EventSystem::kDefaultDragThreshold * 2;  // canvas units at scale 0.5

  Press({500, 500});
  Move({500 + threshold - 2, 500});
  Release({500 + threshold - 2, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"list:enter", "list:exit"}));  // the press went to the button

  Press({500, 500});
  Move({500 + threshold + 2, 500});
  Move({500 + threshold + 40, 500});
  Release({500 + threshold + 40, 500});
  EXPECT_EQ(clicks, 1);
  // Two moves past the threshold give one begin and two drags. The list gets them because the
  // button does not handle drags; there is no click, although the release is still the end of a
  // press on the button.
  EXPECT_EQ(TakeLog(),
            (std::vector<std::string>{"list:enter", "list:begin", "list:drag", "list:drag", "list:end", "list:exit"}));
  EXPECT_EQ(button->state(), Selectable::State::Normal);  // heard its release when the drag began
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressedButtonDoesNotClick) {
  auto* button = ImageBox("ok", {300, 300}, {100, 100})->node()->AddBehaviour<Button>();
  ImageBox("elsewhere", {800, 800}, {100, 100});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Press({300, 300});
  Release({800, 800});  // no drag handler, so no drag either: simply no click
  EXPECT_EQ(clicks, 0);
  // While this is off, a full press and release counts for nothing; turning it on again is enough
  // for the next one to click.
  button->interactable = false;
  Press({300, 300});
  Release({300, 300});
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  Press({300, 300});
  Release({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SliderFollowsPressAndDrag) {
  Image* track = ImageBox("slider", {540, 500}, {800, 60});
  auto* slider = track->node()->AddBehaviour<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  Node* fill = Node::Create("fill", track->node());
  // With no size of its own the fill gets its width from its anchors, so it shows the value as a
  // share of the track.
  RectTransform::Of(fill)->sizeDelta = {0, 0};
  slider->fillRect = RectTransform::Of(fill);

  Press({140 + 200, 500});  // a quarter along the 800-unit track starting at 140
  // (340 - 140) / 800 is 0.25 of the range from 0 to 10; the next move gives 600 / 800, or 7.5.
  EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
  Move({140 + 600, 500});  // no threshold for sliders: follows at once
  EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
  Move({2000, 500});  // past the end clamps
  Release({2000, 500});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  // One change for the press and one for each move; the release at the same clamped place adds
  // none.
  EXPECT_EQ(changes.size(), 3u);
  Layout();
  EXPECT_NEAR(RectTransform::Of(fill)->CanvasRect().width, 800, 1e-3f);

  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  // The listener last heard 3, the rounded 3.4, and is not told of 5. The fill follows all the
  // same: 5 / 10 of 800 is 400.
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(changes.back(), 3);
  Layout();
  EXPECT_NEAR(RectTransform::Of(fill)->CanvasRect().width, 400, 1e-3f);
}

class ScrollRectTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Image* view = ImageBox("view", {540, 960}, {400, 400});  // canvas y 760..1160
    view->node()->AddBehaviour<RectMask>();
    Node* c = Node::Create("content", view->node());
    content_ = RectTransform::Of(c);
    // The content hangs from the top edge of the view by its own top edge, so anchoredPosition.y
    // is 0 at the top of the list and grows as it scrolls towards the bottom.
    content_->SetAnchors({0, 1}, {1, 1});
    content_->pivot = {0.5f, 1};
    content_->sizeDelta = {0, 1000};  // 600 more than the view
    scroll_ = view->node()->AddBehaviour<ScrollRect>();
    scroll_->content = content_;
    scroll_->horizontal = false;
    Layout();
  }
  // Steps the scroll rect by hand, then lays out again so that the next input or check sees the
  // content where it has moved to.
  void Frame(float dt) {
    scroll_->Step(dt);
    Layout();
  }
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1, 1e-3f);  // top of the content showing
  scroll_->SetVerticalNormalizedPosition(0);
  Layout();
  // The range is the content height less the view, 1000 - 400 = 600, so position 0 lies at 600 and
  // 0.5 at 300.
  EXPECT_NEAR(content_->anchoredPosition.y, 600, 1e-3f);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-3f);
  scroll_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content_->anchoredPosition.y, 300, 1e-3f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
  Press({540, 900});
  Move({540, 940});  // past the threshold
  Frame(1 / 60.0f);
  // The drag began at 940, where the threshold was crossed, so the content moves 1040 - 940 = 100
  // and not the 140 since the press.
  Move({540, 1040});
  Frame(1 / 60.0f);
  // Follows the pointer one to one from where the drag began.
  EXPECT_NEAR(content_->anchoredPosition.y, 100, 1e-3f);
  Release({540, 1040});
  EXPECT_FALSE(scroll_->dragging());
  float speed = scroll_->velocity().y;
  EXPECT_GT(speed, 0);
  float before = content_->anchoredPosition.y;
  Frame(1 / 60.0f);
  EXPECT_GT(content_->anchoredPosition.y, before);
  // Ten seconds of frames. The speed is compared with exactly 0, so slowing down must end in a
  // real stop and not merely come close to one.
  for (int i = 0; i < 600; ++i) Frame(1 / 60.0f);
  EXPECT_EQ(scroll_->velocity().y, 0);  // slows to a stop
  EXPECT_LE(content_->anchoredPosition.y, 600.5f);  // and not past the bottom end
}

TEST_F(ScrollRectTest, ElasticOvershootSpringsBackAndClampedStopsAtTheEdge) {
  // Dragging down past the top resists, then springs back after the release.
  Press({540, 900});
  Move({540, 700});
  Move({540, 500});
  float dragged = content_->anchoredPosition.y;
  EXPECT_LT(dragged, 0);
  EXPECT_GT(dragged, -400);  // resisted: less than the pointer moved
  Release({540, 500});
  // Two seconds are enough for the spring to bring the content back to within half a unit of the
  // top.
  for (int i = 0; i < 120; ++i) Frame(1 / 60.0f);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 0.5f);

  scroll_->movementType = ScrollRect::MovementType::Clamped;
  Press({540, 900});
  Move({540, 880});
  // The content is already at the top, so a clamped drag downwards must leave it there even before
  // the release, with no overshoot.
  Move({540, 600});
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
  Release({540, 600});
}

}  // namespace
}  // namespace engine
