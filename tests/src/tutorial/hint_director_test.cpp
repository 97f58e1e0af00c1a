#include "src/tutorial/hint_director.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "src/tutorial/tutorial_fixture.h"

namespace drumfield::testing {
namespace {

class HintDirectorTest : public TutorialTest {
 protected:
  // Two steps, each held by its own switch; B points at a live element.
  void SetUp() override {
    TutorialTest::SetUp();
    Element("first", {0, 200});
    Element("second", {0, -200});
    Shadow();
    director = engine::Node::Create("Director")->AddBehaviour<HintDirector>();
    director->steps = {Step(holdsA, "first"), Step(holdsB, "second")};
  }
  static TutorialStep Step(bool& holds, const char* anchor) {
    TutorialStep step;
    step.condition = [&holds] { return holds; };
    step.focusModel = [anchor] {
      return HintDirector::MakeFocusModel(anchor, nullptr, "text", {1, 1}, FocusHintPosition::Bottom);
    };
    return step;
  }
  std::optional<size_t> Shown() const { return director->currentStep; }

  bool holdsA = false, holdsB = false;
  HintDirector* director = nullptr;
};

TEST_F(HintDirectorTest, ShowsTheFirstHoldingStepTakesItDownAndWaitsOneEmptyCallBeforeTheNext) {
  struct Call {
    bool a, b;
    std::optional<size_t> shown;
  };
  const std::vector<Call> calls = {
      {false, false, std::nullopt},  // nothing holds
      {true, true, 0},               // the first holding step in table order
      {true, true, 0},               // it stays while its condition holds
      {false, true, std::nullopt},   // its condition failed: down, and nothing else this call
      {false, true, 1},              // the next holding step comes up one call later
      {true, true, 1},               // an earlier step does not push the shown one away
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    holdsA = calls[i].a;
    holdsB = calls[i].b;
    director->CheckAlerts();
    EXPECT_EQ(Shown(), calls[i].shown) << "call " << i;
  }
}

TEST_F(HintDirectorTest, AStepWhoseElementIsMissingOrGoneDoesNotLeaveAShadowOverNothing) {
  holdsA = holdsB = true;
  // Not shown while its element is inactive: the next step comes up instead.
  Anchor::Locate("first")->node()->SetActive(false);
  director->CheckAlerts();
  EXPECT_EQ(Shown(), std::optional<size_t>{1});

  // Shown, then its element goes away (the popup under it closed): down at the next call.
  Anchor::Locate("second")->node()->SetActive(false);
  director->CheckAlerts();
  EXPECT_EQ(Shown(), std::nullopt);
  Frames(1, kFrame);
  EXPECT_FALSE(Shadow().IsVisible());
}

TEST_F(HintDirectorTest, ShowingAStepPopulatesTheShadowWithAModelThatHolds) {
  holdsA = true;
  director->CheckAlerts();
  Frames(1, kFrame);
  ASSERT_NE(Shadow().model(), nullptr);
  EXPECT_EQ(Shadow().model()->anchor, "first");
  EXPECT_TRUE(Shadow().IsVisible());
  holdsA = false;
  director->CheckAlerts();
  Frames(1, kFrame);
  EXPECT_FALSE(Shadow().IsVisible());
}

}  // namespace
}  // namespace drumfield::testing
