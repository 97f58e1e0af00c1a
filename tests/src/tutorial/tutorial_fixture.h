#pragma once
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/focus_shadow.h"
#include "src/tutorial/tutorial_hooks.h"
#include "src/tutorial/tutorial_step.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"

namespace drumfield::testing {

// A blank profile, one canvas for anchored elements and the tutorial's
// overlay; no scene loading.
class TutorialTest : public testing_support::EngineTest {
 protected:
  static constexpr float kFrame = 0.05f;

  void SetUp() override {
    EngineTest::SetUp();
    canvas = Widgets::MakeCanvas("Canvas");
  }
  // A new player's profile.
  static void FreshProfile() {
    LocalProfile{}.Reset();
    Statistics::ResetDataLink();
  }
  // A UI element of `size` at `position` from the canvas centre, claimed as `anchor`.
  engine::Node* Element(const std::string& anchor, engine::Vec2 position, engine::Vec2 size = {200, 120}) {
    engine::Node* node = Widgets::MakeNode(anchor, canvas);
    engine::RectTransform::Of(node)->Place({0.5f, 0.5f}, position, size);
    Anchor::Add(node, anchor);
    return node;
  }
  // The numbers (from 1) of the steps of `set` that would show now.
  static std::vector<int> Holding(int set) {
    std::vector<int> holding;
    const auto steps = TutorialConfig::StepsOf(set);
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].Holds()) holding.push_back(int(i) + 1);
    }
    return holding;
  }
  FocusShadow& Shadow() {
    if (!shadow) shadow = FocusShadow::Build();
    return *shadow;
  }

  engine::Node* canvas = nullptr;
  FocusShadow* shadow = nullptr;
};

}  // namespace drumfield::testing
