// Tabs, toasts and the two slider helpers.
#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "engine/ui/slider.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/text/localization.h"
#include "src/ui/slider_value_text.h"
#include "src/ui/smooth_slider.h"
#include "src/ui/tab.h"
#include "src/ui/tab_group.h"
#include "src/ui/toast.h"
#include "src/ui/toast_place.h"
#include "src/ui/widgets/toggle_switch.h"
#include "ui_fixture.h"

using drumfield::Tab;
using drumfield::TabGroup;
using drumfield::Widgets::MakeNode;

namespace {

// Builds tabs by hand, each with an active look, a passive look and a page. The page hangs under
// the canvas and not under the tab, so the tab has to switch it separately.
class TabsTest : public ui_testing::UiTest {
 protected:
  Tab* AddTab(const std::string& name, engine::Node* parent) {
    engine::Node* node = MakeNode(name, parent);
    auto* tab = node->AddBehaviour<Tab>();
    tab->active = MakeNode("On", node);
    tab->passive = MakeNode("Off", node);
    tab->body = MakeNode(name + "Page", canvas);
    return tab;
  }
  static bool Shows(Tab* tab) {
    return tab->active->activeSelf() && !tab->passive->activeSelf() && tab->body->activeSelf();
  }
  // Not simply the opposite of Shows: a tab switched only halfway, such as one with both looks on,
  // satisfies neither.
  static bool ShowsPassive(Tab* tab) {
    return !tab->active->activeSelf() && tab->passive->activeSelf() && !tab->body->activeSelf();
  }
};

TEST_F(TabsTest, TheFirstTabIsSelectedAndOthersFollowByName) {
  engine::Node* groupNode = MakeNode("Tabs", canvas);
  auto* units = AddTab("Units", groupNode);
  engine::Node* hidden = MakeNode("Hidden", groupNode);
  auto* spells = AddTab("Spells", hidden);
  hidden->SetActive(false);  // tabs on inactive nodes still belong to the group
  // Added once its tabs are in place. The frame below lets it collect them and select the first.
  auto* group = groupNode->AddBehaviour<TabGroup>();
  std::vector<std::string> heard;
  group->onSelect.AddListener([&](const std::string& name) { heard.push_back(name); });
  Frames(1);
  ASSERT_EQ(group->tabs.size(), 2u);
  EXPECT_EQ(group->selected.Get(), units);
  EXPECT_TRUE(Shows(units));
  EXPECT_TRUE(ShowsPassive(spells));

  group->Select("Spells");
  EXPECT_EQ(group->selected.Get(), spells);
  EXPECT_TRUE(Shows(spells));
  EXPECT_TRUE(ShowsPassive(units));

  // A click on the tab goes through its group, so the selection changes and the listener hears the
  // name just as with Select.
  units->Click();
  EXPECT_EQ(group->selected.Get(), units);
  EXPECT_EQ(heard.back(), "Units");
}

TEST_F(TabsTest, AnUnknownNameDeselectsEveryTabAndIsStillReported) {
  engine::Node* groupNode = MakeNode("Tabs", canvas);
  auto* units = AddTab("Units", groupNode);
  auto* spells = AddTab("Spells", groupNode);
  auto* group = groupNode->AddBehaviour<TabGroup>();
  Frames(1);
  std::string heard;
  group->onSelect.AddListener([&](const std::string& name) { heard = name; });
  // No tab has this name, so nothing can be selected, but listeners still get the name that was
  // asked for.
  group->Select("Chests");
  EXPECT_TRUE(ShowsPassive(units));
  EXPECT_TRUE(ShowsPassive(spells));
  EXPECT_EQ(heard, "Chests");
}

TEST_F(TabsTest, ReenablingTheGroupReselectsItsTab) {
  engine::Node* groupNode = MakeNode("Tabs", canvas);
  auto* units = AddTab("Units", groupNode);
  auto* spells = AddTab("Spells", groupNode);
  auto* group = groupNode->AddBehaviour<TabGroup>();
  Frames(1);
  group->Select(spells);
  // This changes only the tab's own look. The group still has it as the selected one, which is
  // what it must restore.
  spells->Select(false);  // something else changed the look meanwhile
  groupNode->SetActive(false);
  // No frame follows, so the selection has to be applied again as part of enabling the group.
  groupNode->SetActive(true);
  EXPECT_TRUE(Shows(spells));
  EXPECT_TRUE(ShowsPassive(units));
}

TEST_F(TabsTest, ATabOutsideAGroupFailsWhenClicked) {
  auto* lonely = AddTab("Lonely", canvas);
  // The inner handler checks the message and throws on, so the outer check can also confirm the
  // type.
  EXPECT_THROW(
      {
        try {
          lonely->Click();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "No tab group");
          throw;
        }
      },
      std::runtime_error);
}

class ToastsTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    place = MakeNode("Toasts", canvas)->AddBehaviour<drumfield::ToastPlace>();
    // The builder makes a toast with its own text and icon nodes. Both fields must be set, as the
    // tests read them through the toast.
    place->toastTemplate = engine::Templates::Make("Toast", [](engine::Node* parent) {
      engine::Node* node = MakeNode("Toast", parent);
      auto* toast = node->AddBehaviour<drumfield::Toast>();
      toast->text = MakeNode("Text", node)->AddBehaviour<engine::Text>();
      toast->icon = MakeNode("Icon", node)->AddBehaviour<engine::Image>();
      return node;
    });
  }
  // Goes through the message and not the place itself, the way any sender would raise a toast.
  void Publish(const std::string& message, bool oneAtTime, engine::SpritePtr sprite = nullptr) {
    drumfield::Rx::Publish(drumfield::MessageKey(drumfield::ToastPlace::TOAST_EVENT),
                           drumfield::ToastEvent{message, oneAtTime, std::move(sprite)});
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (auto& child : place->node()->children()) {
      // Inactive children are passed over, so a toast that is kept but switched off does not count
      // as shown.
      if (child->activeSelf()) texts.push_back(child->GetBehaviour<drumfield::Toast>()->text->text());
    }
    return texts;
  }
  drumfield::ToastPlace* place = nullptr;
};

TEST_F(ToastsTest, ToastsStackUntilOneAtATimeClearsThem) {
  Publish("Not enough gold", false);
  Publish("Chest opened", false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Not enough gold", "Chest opened"}));
  Publish("Level up!", true);
  // The earlier toasts may need this frame to go away. Plain stacking above is checked without
  // one.
  Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Level up!"}));
}

TEST_F(ToastsTest, AFailedSaveIsShownAsAToast) {
  drumfield::Rx::Publish(drumfield::LocalProfile::MSG_SAVE_FAILED);
  // Compared with the translation of the place's own key, so the check does not depend on the
  // wording.
  EXPECT_EQ(Shown(),
            std::vector<std::string>{drumfield::Localization::Translate(drumfield::ToastPlace::kSaveFailedText)});
}

TEST_F(ToastsTest, EachToastLivesFourSeconds) {
  Publish("first", false);
  // The first toast lives from 0 to 4 s and the second from 2 to 6 s. The checks fall at 4.1 s,
  // when only the second is left, and at 6.1 s, when both are gone.
  RunFor(2);
  Publish("second", false);
  RunFor(2.1f);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"second"}));
  RunFor(2);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ToastsTest, TheIconShowsOnlyWithASprite) {
  Publish("plain", false);
  auto sprite = std::make_shared<engine::Sprite>();
  Publish("with icon", false, sprite);
  // Toasts are children in the order they were published, so index 0 is the plain one.
  auto* plain = place->node()->GetChild(0)->GetBehaviour<drumfield::Toast>();
  auto* iconic = place->node()->GetChild(1)->GetBehaviour<drumfield::Toast>();
  EXPECT_FALSE(plain->icon->node()->activeSelf());
  EXPECT_TRUE(iconic->icon->node()->activeSelf());
  EXPECT_EQ(iconic->icon->sprite, sprite);
}

TEST(SliderValueTextPercent, RoundsHalvesToEvenAndNeverGoesNegative) {
  struct Case {
    float value;
    const char* text;
  };
  // 12.5 goes to the even 12 and 37.5 to the even 38. Both fractions are exact in a float, so
  // these are true halves. Negative values are held at 0.
  for (const Case& c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.5f, "50%"}, Case{1, "100%"},
                        Case{0.004f, "0%"}, Case{-0.3f, "0%"}}) {
    EXPECT_EQ(drumfield::SliderValueText::Percent(c.value), c.text) << c.value;
  }
}

class SlidersTest : public ui_testing::UiTest {};

TEST_F(SlidersTest, TheValueTextFollowsTheSliderWithItsPrefix) {
  auto* slider = drumfield::Widgets::MakeSlider(canvas, "music");
  auto* label = MakeNode("Value", canvas)->AddBehaviour<engine::Text>();
  auto* text = slider->node()->AddBehaviour<drumfield::SliderValueText>();
  text->prefix = "Music ";
  text->text = label;
  // The label is checked without running a frame, so it has to change within this call.
  slider->SetValue(0.375f);
  EXPECT_EQ(label->text(), "Music 38%");
}

TEST_F(SlidersTest, TheSmoothSliderEasesTowardItsTarget) {
  auto* slider = drumfield::Widgets::MakeSlider(canvas, "bar");
  auto* smooth = slider->node()->AddBehaviour<drumfield::SmoothSlider>();
  smooth->value = 1;
  EXPECT_EQ(slider->value(), 0);  // setting the target moves nothing yet
  Frames(1, 0.1f);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);  // 0.1 s × speed 5 = half the way
  Frames(1, 0.1f);
  // Each step covers half of what remains: 0.5 and then half of the other 0.5 give 0.75.
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // One second at speed 5 would be five times the remaining way, so the step has to be capped at
  // the whole of it.
  Frames(1, 1.0f);  // a long frame lands on the target, never past it
  EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
}

TEST_F(SlidersTest, TheToggleFlipsOnEachPressAndReportsChangesOnly) {
  auto* toggle = drumfield::Widgets::MakeToggle(canvas, "vibration");
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  auto* button = toggle->node()->GetBehaviour<engine::Button>();
  button->Press();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->checkmark->activeSelf());
  button->Press();
  // The second press has already switched it off, so the list of reports must stay at two entries.
  toggle->SetIsOn(false);  // no change, no report
  EXPECT_FALSE(toggle->checkmark->activeSelf());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
