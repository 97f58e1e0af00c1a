/*
 * Exercises the localized text, language button and sound button widgets on a started game, with
 * translations and audio clips supplied from memory. SetUp installs the clip provider, the audio
 * backend and the translations before StartGame, so the modules come up with them in place. Each
 * test builds its nodes by hand, acts on a widget, and reads the outcome from the widget, from
 * Localization, or from the calls the audio backend has recorded.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_backend.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/framework/documents/documents_fixture.h"
#include "src/framework/text/language_button.h"
#include "src/framework/text/localization.h"
#include "src/framework/text/localized_text.h"
#include "src/framework/audio/sound.h"
#include "src/ui/widgets/sound_button.h"
#include "src/ui/toast_event.h"

namespace drumfield {
namespace {

// Answers any path with 4410 zero samples at 44100 Hz, a tenth of a second of mono silence, so
// playing a clip needs no file.
class ClipsForEveryName : public engine::AssetProvider {
 public:
  engine::AudioClipPtr LoadAudio(const std::string& path) override {
    return engine::AudioClip::FromSamples(path, std::vector<int16_t>(4410, 0), 44100, 1);
  }
};

class WidgetsTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    engine::AssetStore::Reset();
    engine::AssetStore::AddProvider(std::make_shared<ClipsForEveryName>());
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer is taken before the move because Audio owns the backend from then on; it is
    // for reading calls only until TearDown replaces the backend.
    backend_ = backend.get();
    engine::Audio::SetBackend(std::move(backend));
    Localization::SetTextAssetSource([](const std::string&) {
      return std::vector<Localization::TextAsset>{
          {"en-US", R"({"language": "English", "menu.play": "Play", "locked": "Locked"})"},
          {"ru-RU", R"({"language": "Русский", "menu.play": "Играть", "locked": "Закрыто"})"}};
    });
    Localization::OverrideDeviceLanguage(SystemLanguage::English);
    StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Localization>(),
               ModuleFactory::Of<Sound>()});
  }
  void TearDown() override {
    engine::Audio::SetBackend(nullptr);
    engine::AssetStore::Reset();
    Localization().Reset();
    DocumentsFixture::TearDown();
  }
  // With the default step a frame is a hundredth of a second, so Frames(10) advances 0.1 s.
  void Frames(int count, float dt = 1.0f / 100) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
  }
  // Keeps the Play calls in order and clears nothing, so a later check sees the earlier clips of
  // the same test as well.
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& call : backend_->calls())
      if (call.op == engine::NullAudioBackend::Call::Op::Play) clips.push_back(call.clip);
    return clips;
  }
  engine::NullAudioBackend* backend_ = nullptr;
};

TEST_F(WidgetsTest, LocalizedTextFollowsTheLanguage) {
  ASSERT_TRUE(Game::IsActivated<Localization>());
  engine::Node* node = engine::Node::Create("Title");
  auto* text = node->AddBehaviour<engine::Text>();
  // The node is off while the fields are filled in, so the widget first becomes active with its
  // key, prefix and suffix set.
  node->SetActive(false);
  auto* localized = node->AddBehaviour<LocalizedText>();
  // The asset spells this key "menu.play", so the lookup has to ignore case.
  localized->key = "Menu.Play";
  localized->prefix = "> ";
  localized->suffix = " <";
  node->SetActive(true);
  EXPECT_EQ(text->text(), "> Play <");
  Localization::SetCurrentLanguage("ru-RU");
  // No frame runs after the switch: the text must change within the call itself.
  EXPECT_EQ(text->text(), "> Играть <");
  engine::Node::Destroy(node);
  engine::Node::FlushDestroyed();
  Localization::SetCurrentLanguage("en-US");  // a destroyed text is no longer told
}

TEST_F(WidgetsTest, LanguageButtonShowsItsLanguageAndSelectsIt) {
  engine::Node* node = engine::Node::Create("Language");
  engine::Node* mark = engine::Node::Create("Selected", node);
  auto* label = engine::Node::Create("Label", node)->AddBehaviour<engine::Text>();
  auto* button = node->AddBehaviour<LanguageButton>();
  button->selected = mark;
  button->text = label;
  button->Populate(std::string("ru-RU"));
  EXPECT_EQ(label->text(), "Русский") << "each language names itself";
  Frames(1);
  EXPECT_FALSE(mark->activeSelf());
  button->Click();
  EXPECT_EQ(Localization::CurrentLanguage(), "ru-RU");
  EXPECT_EQ(Localization::Data().currentLanguage, "ru-RU");
  Frames(1);
  EXPECT_TRUE(mark->activeSelf());
}

TEST_F(WidgetsTest, SoundButtonClicksOrComplainsAndPresses) {
  engine::Node* node = engine::Node::Create("Buy");
  // A scale other than 1 tells a return to the original size from a reset to 1.
  node->transform.localScale = {2, 2, 1};
  auto* uiButton = node->AddBehaviour<engine::Button>();
  auto* button = node->AddBehaviour<SoundButton>();
  button->disabledTextKey = "locked";
  std::vector<std::string> toasts;
  auto listener = Rx::Subscribe(ToastEvent::kMessageKey, [&](const std::any& data) {
    toasts.push_back(std::any_cast<ToastEvent>(data).message);
  });

  uiButton->Press();
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sounds/click"});
  EXPECT_TRUE(toasts.empty());
  Frames(10);
  // 0.1 s after the press the scale should be about 1.7; by 0.25 s it must be 2 again.
  EXPECT_NEAR(node->transform.localScale.x, 2 * 0.85f, 0.05f) << "pressed at the bottom";
  Frames(15);
  EXPECT_FLOAT_EQ(node->transform.localScale.x, 2.0f) << "back to the size it was made with";

  button->SetEnabled(false);
  // A disabled button still reacts to the press, with the error clip and the translated toast.
  uiButton->Press();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Sounds/click", "Sounds/error"}));
  EXPECT_EQ(toasts, std::vector<std::string>{"Locked"});
  engine::Node::Destroy(node);
  engine::Node::FlushDestroyed();
  Frames(30);  // a press animation outliving its button does nothing
}

}  // namespace
}  // namespace drumfield
