// Every popup title and popup button caption, in every shipped language,
// stays inside its ribbon or button at a phone's and a tablet's window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/font.h"
#include "engine/render/null_platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/documents/json_serializer.h"
#include "src/ui/widgets/popup_buttons.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"

namespace drumfield::testing {
namespace {

class RibbonFitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Removes any substitute measurer, so widths come from the real font. Made-up widths would say
    // nothing about whether a text fits.
    engine::Text::SetMeasurerForTests(nullptr);
    // Skipping in SetUp also keeps the test body from running, so a machine without the font
    // reports a skip and not a failure.
    if (!engine::Font::Default(20)) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  // Reads the language file directly, without the localization module. A file that cannot be
  // opened leaves empty text, which does not parse as JSON.
  static Json Texts(const std::string& code) {
    std::ifstream in(std::string(DRUMFIELD_ASSETS_DIR) + "/Localization/" + code + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
  }
  // Height is checked as well as width, because a long text that wraps can be narrow enough and
  // still spill out below. Half a unit of tolerance absorbs rounding: a box 300 wide accepts up to
  // 300.5.
  static void ExpectInside(engine::Text* text, const std::string& what) {
    const engine::Rect box = text->rectTransform()->rect();
    const engine::TextLayout& layout = text->CurrentLayout();
    EXPECT_LE(layout.width, box.width + 0.5f) << what;
    EXPECT_LE(layout.height, box.height + 0.5f) << what;
  }
};

TEST_F(RibbonFitTest, TitlesAndCaptionsFitInEveryLanguageAndWindow) {
  const char* const titles[] = {"battle.leaderFell", "battle.pause", "battle.title", "settings.title",
                                "worldmap.title",    "battle.victory", "battle.defeat"};
  const char* const captions[] = {"battle.claim",  "battle.double", "battle.giveUp", "battle.resume",
                                  "battle.retreat", "battle.revive", "battle.start",  "settings.restart"};
  // A tall phone and a wide tablet. The window is set before the canvas is made, so the popup is
  // laid out for that size.
  for (engine::Int2 window : {engine::Int2{540, 960}, engine::Int2{1024, 768}}) {
    auto platform = std::make_unique<engine::NullPlatform>();
    platform->SetWindowSize(window);
    engine::Application::SetPlatform(std::move(platform));
    for (const char* code : {"en-US", "ru-RU"}) {
      const Json texts = Texts(code);
      engine::Node* canvas = Widgets::MakeCanvas("Canvas");
      // The title key here and the caption key below only get the texts created. The loops replace
      // them with each string under test.
      auto parts = Widgets::MakePopup(canvas, "Popup", "battle.pause", PopupButtons::kWindowSize);
      parts.panel->node()->SetActive(true);
      auto* title = parts.window->Find("Title")->GetBehaviour<engine::Text>();
      engine::Button* button = PopupButtons::Add(parts.content, "Button", "battle.revive", UiSkin::ButtonColor::Green, 0);
      auto* caption = button->node()->Find("Caption")->GetBehaviour<engine::Text>();
      // The boxes need their final sizes before any text is measured against them.
      engine::Canvas::UpdateAllLayouts();
      const std::string where = std::string(code) + " " + std::to_string(window.x) + "x" + std::to_string(window.y);
      for (const char* key : titles) {
        // Stops the test on a missing key, since the lookup on the next line needs the key to
        // exist in this constant object.
        ASSERT_TRUE(texts.contains(key)) << key;
        title->SetText(texts[key].get<std::string>());
        ExpectInside(title, where + " " + key);
      }
      for (const char* key : captions) {
        ASSERT_TRUE(texts.contains(key)) << key;
        caption->SetText(texts[key].get<std::string>());
        ExpectInside(caption, where + " " + key);
      }
      // Removed before the next language builds its own canvas, so that only one popup is laid out
      // at a time.
      engine::Node::Destroy(canvas);
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace drumfield::testing
