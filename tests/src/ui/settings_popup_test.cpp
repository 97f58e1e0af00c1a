/*
 * Checks the settings popup from the saved volumes and language, through its controls, to the
 * confirmed start of a new profile. Build starts the real modules first and then creates the
 * canvas, the popup manager and both popups, so a test calls it before using manager or popup.
 * Tests that care about the kind of build set that flag before Build. They press the popup's own
 * buttons and read back saved settings, texts and rectangles, while a null audio backend records
 * the sounds played.
 */
#include "src/ui/settings_popup.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_backend.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/documents/documents_fixture.h"
#include "support/game_state.h"
#include "support/silent_clip_provider.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/text/localization.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/ui/confirm_popup.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using Op = engine::NullAudioBackend::Call::Op;

// The lobby's settings corner on a canvas, with the real language files.
class SettingsPopupTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // Fixed before any module starts, so the expected texts do not depend on the machine's
    // language.
    Localization::OverrideDeviceLanguage(SystemLanguage::English);
    engine::AssetStore::Reset();
    engine::AssetStore::AddProvider(std::make_shared<testing_support::SilentClipProvider>(std::vector<std::string>{"Sounds/"}, 4410));
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // Ownership moves to engine::Audio on the next line, so this plain pointer is good only until
    // TearDown replaces the backend.
    backend_ = backend.get();
    engine::Audio::SetBackend(std::move(backend));
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: backend, then assets, then the documents.
    engine::Audio::SetBackend(nullptr);
    engine::AssetStore::Reset();
    DocumentsFixture::TearDown();
  }
  void Build() {
    // The modules must run before the popups are built, since these read localization, sound and
    // music.
    StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
               ModuleFactory::Of<Localization>(), ModuleFactory::Of<Sound>(), ModuleFactory::Of<Music>()});
    ASSERT_TRUE(Game::IsActivated<Localization>());
    engine::Node* canvas = Widgets::MakeCanvas("Canvas");
    manager = canvas->AddBehaviour<PopupManager>();
    popup = SettingsPopup::Build(canvas)->GetBehaviour<SettingsPopup>();
    ConfirmPopup::Build(canvas);
    Frames(1);
  }
  void Frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
  }
  // Names of the clips played so far, in order. Other backend calls are skipped.
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& call : backend_->calls())
      if (call.op == Op::Play) clips.push_back(call.clip);
    return clips;
  }
  static engine::Text* TextOf(engine::Node* node) { return node->GetBehaviour<engine::Text>(); }

  engine::NullAudioBackend* backend_ = nullptr;
  PopupManager* manager = nullptr;
  SettingsPopup* popup = nullptr;
};

TEST_F(SettingsPopupTest, OpensWithTheSavedVolumesAndOneButtonPerLanguage) {
  Build();
  // Set after Build but before opening, so the popup passes only if it reads the saved values when
  // it opens.
  Sound::Data().volume = 0.25f;
  Music::Data().volume = 0.5f;
  Game::Meta() = "beta";
  manager->OpenPopup(SettingsPopup::kName);
  Frames(1);
  EXPECT_FLOAT_EQ(popup->sound->value(), 0.25f);
  EXPECT_FLOAT_EQ(popup->music->value(), 0.5f);
  EXPECT_EQ(TextOf(popup->node()->Find("soundValue"))->text(), "25%");
  std::vector<std::string> buttons;
  for (auto& child : popup->languages->children()) buttons.push_back(child->name());
  // Compared as a list, so the order of the language buttons matters as well as their number.
  EXPECT_EQ(buttons, (std::vector<std::string>{"ru-RU", "en-US"}));
  EXPECT_EQ(TextOf(popup->languages->Find("ru-RU")->Find("Name"))->text(), "Русский");
  EXPECT_TRUE(popup->resetButton->activeSelf());  // a development build
  EXPECT_EQ(popup->version->text(), "Version: " + LocalConfig::Data()->version + " beta");
}

TEST_F(SettingsPopupTest, TheResetButtonIsOnlyInDevelopmentBuilds) {
  engine::Application::SetDevelopmentBuild(false);
  Build();
  manager->OpenPopup(SettingsPopup::kName);
  // No frame runs after opening, so the button has to be hidden by then without waiting for an
  // update.
  EXPECT_FALSE(popup->resetButton->activeSelf());
}

TEST_F(SettingsPopupTest, ControlsChangeTheSavedSettings) {
  Build();
  manager->OpenPopup(SettingsPopup::kName);
  Frames(2);
  popup->languages->Find("ru-RU")->GetBehaviour<engine::Button>()->Press();
  EXPECT_EQ(Localization::CurrentLanguage(), "ru-RU");
  // The popup stays open through the change, so its title has to follow the language live.
  EXPECT_EQ(TextOf(popup->node()->Find("Title"))->text(), "Настройки");
  popup->music->SetValue(0.375f);
  popup->sound->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Music::Data().volume, 0.375f);
  EXPECT_FLOAT_EQ(Sound::Data().volume, 0.5f);
  // 0.375 is 37.5 percent, which is shown rounded as 38.
  EXPECT_EQ(TextOf(popup->node()->Find("musicValue"))->text(), "38%");
  popup->node()->Find("Close")->GetBehaviour<engine::Button>()->Press();
  EXPECT_EQ(manager->CurrentPopup(), nullptr);
}

TEST_F(SettingsPopupTest, ClosingWithNothingOpenStillPlaysTheCloseSound) {
  Build();
  manager->ClosePopup();
  auto clips = PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/close"), clips.end());
  EXPECT_EQ(manager->CurrentPopup(), nullptr);
}

TEST_F(SettingsPopupTest, StartingOverAsksFirst) {
  Build();
  manager->OpenPopup(SettingsPopup::kName);
  Frames(2);
  // The device language is English, so a saved ru-RU marks the old profile: it must survive Cancel
  // and be gone after OK.
  Localization::SetCurrentLanguage("ru-RU");
  popup->music->SetValue(0.25f);
  popup->resetButton->GetBehaviour<engine::Button>()->Press();
  ASSERT_NE(manager->CurrentPopup(), nullptr);
  EXPECT_EQ(manager->CurrentPopup()->name(), ConfirmPopup::kName);
  // Cancel keeps the profile.
  manager->CurrentPopup()->node()->Find("Cancel")->GetBehaviour<engine::Button>()->Press();
  EXPECT_EQ(LocalProfile::Data().GetDataFor<LocalizationSettings>()->currentLanguage, "ru-RU");
  popup->resetButton->GetBehaviour<engine::Button>()->Press();
  Frames(2);
  manager->CurrentPopup()->node()->Find("OK")->GetBehaviour<engine::Button>()->Press();
  EXPECT_TRUE(LocalProfile::Data().GetDataFor<LocalizationSettings>()->currentLanguage.empty());
  // The slider stood at 0.25 and the popup was not reopened by the test, so this shows that it was
  // refreshed from the new profile.
  EXPECT_FLOAT_EQ(popup->music->value(), 1.0f);
  // The question closes back onto the settings popup it was asked from.
  EXPECT_EQ(manager->CurrentPopup()->name(), SettingsPopup::kName);
}


// Canvas rectangles of the popup's rows, top and bottom edges.
struct SettingsRowEdges {
  float top, bottom;
};
// Canvas y grows upwards, so the top edge is the larger y. Taking max and min keeps that true even
// for a rectangle with a negative height.
SettingsRowEdges SettingsEdgesOf(engine::Node* node) {
  const engine::Rect r = engine::RectTransform::Of(node)->CanvasRect();
  return {std::max(r.y, r.yMax()), std::min(r.y, r.yMax())};
}

TEST_F(SettingsPopupTest, TheWindowClosesUpWhereTheResetButtonIsHidden) {
  struct Case {
    bool development;
    const char* lowestRow;
  };
  std::vector<float> gaps, heights;
  // The development build comes first, so index 0 of gaps and heights is the window with the
  // button and index 1 the one without. The comparisons after the loop rely on this order.
  for (const Case& c : {Case{true, "Reset"}, Case{false, "Languages"}}) {
    SCOPED_TRACE(c.development ? "development build" : "release build");
    engine::Application::SetDevelopmentBuild(c.development);
    Build();
    manager->OpenPopup(SettingsPopup::kName);
    // Lets the layout settle before the rectangles are read.
    Frames(2);
    EXPECT_EQ(popup->resetButton->activeSelf(), c.development);
    const SettingsRowEdges lowest = SettingsEdgesOf(popup->node()->Find(c.lowestRow));
    const SettingsRowEdges version = SettingsEdgesOf(popup->version->node());
    const SettingsRowEdges window = SettingsEdgesOf(popup->node()->Find("Window"));
    // Positive when the version line is lower: a row ending at y 100 over a line starting at y 90
    // gives 10.
    gaps.push_back(lowest.bottom - version.top);
    heights.push_back(window.top - window.bottom);
    EXPECT_GE(gaps.back(), 0) << "the version line stays below the last row";
    // The next build gets the screen to itself.
    engine::Node::Destroy(popup->node()->parent());
    Frames(1);
  }
  EXPECT_NEAR(gaps[1], gaps[0], 0.5f) << "the version line sits as close below the languages as below the button";
  // With equal gaps, a lower window means that the hidden button's space was really given up and
  // not just left blank.
  EXPECT_LT(heights[1], heights[0]);
}

TEST_F(SettingsPopupTest, StartingOverBeginsAFreshGameFromTheSplash) {
  // Being static, the counter needs no capture in the loader below and stays valid even if the
  // registration outlives the test.
  static int freshStarts = 0;
  // The initializer above runs once per process, so a repeated run of this test needs its own
  // reset.
  freshStarts = 0;
  // Registered with the Scenes/ prefix, while the popup is given the bare scene name.
  engine::SceneManager::Register("Scenes/settings-fresh-start", [](engine::Scene&) {
    ++freshStarts;
    engine::Node::Create("Splash");
  });
  Build();
  popup->freshStartScene = "settings-fresh-start";
  // What the game fills into the new profile sees the new profile.
  std::vector<std::string> languagesSeen;
  popup->onStartedOver = [&] {
    languagesSeen.push_back(LocalProfile::Data().GetDataFor<LocalizationSettings>()->currentLanguage);
  };
  Localization::SetCurrentLanguage("ru-RU");
  manager->OpenPopup(SettingsPopup::kName);
  Frames(2);
  popup->resetButton->GetBehaviour<engine::Button>()->Press();
  Frames(2);
  manager->CurrentPopup()->node()->Find("OK")->GetBehaviour<engine::Button>()->Press();
  // These frames replace the scene. The popup and manager pointers belong to the old screen, so
  // from here on nodes are looked up by name.
  Frames(2);
  EXPECT_EQ(freshStarts, 1);
  // A single entry shows that the callback ran once, and ru-RU in it would mean that it ran while
  // the old profile was still in place.
  EXPECT_EQ(languagesSeen, std::vector<std::string>{""});
  EXPECT_NE(engine::Node::FindAnywhere("Splash"), nullptr);
  EXPECT_EQ(engine::Node::FindAnywhere(SettingsPopup::kName), nullptr) << "the old screen is gone";
  EXPECT_TRUE(LocalProfile::Data().GetDataFor<LocalizationSettings>()->currentLanguage.empty());
}

}  // namespace
}  // namespace drumfield
