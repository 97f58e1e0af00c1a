/*
 * Plays the splash and lobby scenes frame by frame and checks which scenes load, in what order and
 * when, along with the progress bar, the music and the curtain. A test sets a module registry,
 * loads a starting scene and then steps the application by hand, so game time passes only inside
 * Run. A listener collects the name of each loaded scene, and tests compare the whole list, which
 * catches an extra load as well as a missing one.
 */
#include "src/scenes/splash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/documents/documents_fixture.h"
#include "src/framework/text/localization.h"
#include "src/framework/audio/music.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/modules/splash_redirector.h"
#include "src/scenes/game_scenes.h"
#include "src/scenes/lobby_scene.h"
#include "src/scenes/splash_scene.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

constexpr float kFrame = 1.0f / 60;

// A module that finishes starting only when the test says so.
class SlowModule : public GameModule {
 public:
  // Static, so a test can resolve the promise of a module that the factory creates. TearDown puts
  // a new promise here, because a resolved one would let the next slow module start at once.
  static inline engine::Promise<> started;
  ModuleTypes GetDependencies() override { return {}; }
  engine::Promise<> Initialize() override { return started; }
};

// Answers any audio path with 441 zero samples at 44100 Hz in one channel, which is 10 ms of
// silence, so no sound files are needed.
class MusicClips : public engine::AssetProvider {
 public:
  engine::AudioClipPtr LoadAudio(const std::string& path) override {
    return engine::AudioClip::FromSamples(path, std::vector<int16_t>(441, 0), 44100, 1);
  }
};

// Runs the real scenes with the modules that move between them.
class SplashFlowTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    engine::AssetStore::AddProvider(clips_);
    RegisterGameScenes();
    // Battle fixtures put stand-ins under these names, and the registration
    // above runs once a process: these runs need the real scenes.
    engine::SceneManager::Register("Scenes/splash", BuildSplashScene);
    engine::SceneManager::Register("Scenes/lobby", BuildLobbyScene);
    // SetUp can run more than once within a test, so names left from the run before are dropped
    // here.
    loads_.clear();
    // The listener holds this, so TearDown has to remove it before the fixture is destroyed.
    listener_ = engine::SceneManager::AddLoadedListener([this](engine::Scene& s) { loads_.push_back(s.name()); });
  }
  void TearDown() override {
    engine::SceneManager::RemoveLoadedListener(listener_);
    SlowModule::started = {};
    DocumentsFixture::TearDown();
  }
  static std::vector<ModuleFactory> Registry(bool withSlowModule = false) {
    std::vector<ModuleFactory> registry = {
        ModuleFactory::Of<AssetDB>(),     ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
        ModuleFactory::Of<Localization>(), ModuleFactory::Of<Music>(),      ModuleFactory::Of<SceneLoader>(),
        ModuleFactory::Of<SplashRedirector>()};
    // The slow module goes to the front of the list, ahead of the seven regular ones.
    if (withSlowModule) registry.insert(registry.begin(), ModuleFactory::Of<SlowModule>());
    return registry;
  }
  void StartIn(const std::string& scene, bool withSlowModule = false) {
    ASSERT_TRUE(GameContext::Current().SetRegistry(Registry(withSlowModule)));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
  }
  void Run(float seconds) {
    // Adding a half before the cast rounds to the nearest frame: 1.4 s gives 84 steps and 0.1 s
    // gives 6. A bare cast could lose a frame when the division lands just under a whole number.
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine::Application::Step(kFrame);
  }
  Splash* FindSplash() {
    // Searches again on each call and gives null when no such canvas exists, so tests assert the
    // result before using it.
    engine::Node* canvas = engine::Node::FindAnywhere("Splash Canvas");
    return canvas ? canvas->GetBehaviour<Splash>() : nullptr;
  }
  std::shared_ptr<MusicClips> clips_ = std::make_shared<MusicClips>();
  std::vector<std::string> loads_;
  int listener_ = 0;
};

TEST_F(SplashFlowTest, EveryRunPassesThroughTheSplashOnce) {
  struct Case {
    const char* start;
    std::vector<std::string> loads;
  };
  // A start in the lobby makes a detour through the splash, so three loads; a start in the splash
  // needs only two. The capitalised name is expected to load the same scene and be recorded in
  // lower case.
  for (const Case& c : {Case{"lobby", {"lobby", "splash", "lobby"}}, Case{"splash", {"splash", "lobby"}},
                        Case{"Lobby", {"lobby", "splash", "lobby"}}}) {
    SCOPED_TRACE(c.start);
    // The framework has already called SetUp for this test, so each case first undoes it. The last
    // SetUp is matched by the TearDown that follows the test body.
    TearDown();
    SetUp();
    StartIn(c.start);
    Run(0.5f);
    EXPECT_EQ(SceneLoader::CurrentScene(), "splash");
    Run(1.5f);
    EXPECT_EQ(SceneLoader::CurrentScene(), "lobby");
    Run(3);  // and it stays there
    EXPECT_EQ(loads_, c.loads);
  }
}

TEST_F(SplashFlowTest, TheSplashSceneComesFromTheConfiguration) {
  // Written before StartIn so that the file is already there when the modules start.
  WriteFile("config.json", R"({"version": "9.0", "modules": {"SplashRedirectorConfig":
      {"$type": "SplashRedirectorConfig, Drumfield", "splashScene": "gameplay"}}})");
  StartIn("lobby");
  Run(1);
  EXPECT_EQ(loads_, (std::vector<std::string>{"lobby", "gameplay"}));
  EXPECT_TRUE(SplashRedirector::WasOnSplash());
}

TEST_F(SplashFlowTest, LobbyFollowsOneAndAHalfSecondsAfterStartUp) {
  StartIn("splash");
  // 84 frames end 0.1 s before the expected switch at 1.5 s; the 12 frames run at the end of the
  // test finish 0.1 s after it.
  Run(1.4f);
  EXPECT_EQ(SceneLoader::CurrentScene(), "splash");
  ASSERT_NE(FindSplash(), nullptr);
  EXPECT_FALSE(FindSplash()->played);
  ASSERT_NE(Music::Source(), nullptr);
  ASSERT_NE(Music::Source()->clip, nullptr);
  // MusicClips builds a new clip per call, so the two are equal only if the store hands back the
  // clip it loaded earlier.
  EXPECT_EQ(Music::Source()->clip, engine::AssetStore::LoadAudio("Music/splash"));
  EXPECT_TRUE(Music::Source()->loop);
  Run(0.2f);
  EXPECT_EQ(SceneLoader::CurrentScene(), "lobby");
}

// The framework is already running by the time the splash asks for it, so
// the bar heads for full at once even while a slow module is still starting.
TEST_F(SplashFlowTest, BarSlidesToFullAndLateProgressNeverPullsItBack) {
  StartIn("splash", /*withSlowModule=*/true);
  Run(kFrame);
  Splash* splash = FindSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->IsReady());
  EXPECT_FLOAT_EQ(splash->TargetValue(), 1);
  EXPECT_FALSE(splash->loadingBlock->activeSelf());
  EXPECT_FALSE(splash->readyBlock->activeSelf());  // it goes on by itself
  Run(0.1f);
  float early = splash->slider->value();
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 0.9f);  // it slides, it does not jump
  // The text is the slider value rounded to a whole percentage, so 0.426 would read 43%.
  EXPECT_EQ(splash->percentText->text(), std::to_string(int(std::lround(early * 100))) + "%");

  // Any such fraction is below 1, so a target that simply followed the latest report would drop
  // here.
  SlowModule::started.Resolve();  // reports (n-1)/n
  EXPECT_FLOAT_EQ(splash->TargetValue(), 1);
  Run(1);
  EXPECT_GT(splash->slider->value(), 0.99f);
  // About 1.12 s have passed so far, so the splash pointer was still good above; this run takes
  // the total past 1.5 s.
  Run(0.5f);
  EXPECT_EQ(SceneLoader::CurrentScene(), "lobby");
}

TEST_F(SplashFlowTest, WithoutAutoPlayTheReadyBlockWaitsForPlay) {
  engine::SceneManager::Register("Scenes/splash-manual-test", [](engine::Scene&) {
    engine::Node* canvas = engine::Node::Create("Splash Canvas");
    auto* splash = canvas->AddBehaviour<Splash>();
    splash->autoPlayOnLoad = false;
    splash->loadingBlock = engine::Node::Create("Loading", canvas);
    splash->readyBlock = engine::Node::Create("Ready", canvas);
  });
  ASSERT_TRUE(GameContext::Current().SetRegistry(Registry()));
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("splash"));
  Run(2);  // to the lobby, then a manual splash
  // The run has been through the splash by now, so the manual scene can be loaded without another
  // detour. Clearing the list leaves just the two loads that matter here.
  loads_.clear();
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("splash-manual-test"));
  // Twice the 1.5 s after which the automatic splash would have left.
  Run(3);
  Splash* splash = FindSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->readyBlock->activeSelf());
  EXPECT_FALSE(splash->loadingBlock->activeSelf());
  EXPECT_EQ(SceneLoader::CurrentScene(), "splash-manual-test");
  splash->Play();
  // The second call must not start another load, which is why the list below holds the lobby once.
  splash->Play();
  Run(0.1f);
  EXPECT_EQ(SceneLoader::CurrentScene(), "lobby");
  EXPECT_EQ(loads_, (std::vector<std::string>{"splash-manual-test", "lobby"}));
}

TEST_F(SplashFlowTest, CurtainCoversEverySwitchAndLiftsOnceLoaded) {
  StartIn("splash");
  Run(kFrame);
  engine::Node* curtain = SceneLoader::Canvas();
  ASSERT_NE(curtain, nullptr);
  EXPECT_EQ(curtain->parent(), SceneLoader::Go());
  EXPECT_EQ(SceneLoader::Go()->name(), "SceneLoader");
  EXPECT_FALSE(curtain->activeSelf());

  SceneLoader::SetCurtainActivity(true);
  // The curtain has to be up when this call returns, before a frame is stepped; one frame later
  // the scene is in place and the curtain is down.
  SceneLoader::LoadScene("gameplay");
  EXPECT_TRUE(curtain->activeSelf());
  Run(kFrame);
  EXPECT_EQ(SceneLoader::CurrentScene(), "gameplay");
  EXPECT_FALSE(curtain->activeSelf());

  // A scene that does not exist is refused and the curtain stays up.
  SceneLoader::LoadScene("nowhere");
  Run(kFrame);
  EXPECT_EQ(SceneLoader::CurrentScene(), "gameplay");
  EXPECT_TRUE(curtain->activeSelf());
}

}  // namespace
}  // namespace drumfield
