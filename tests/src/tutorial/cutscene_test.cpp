/*
 * Shows stories in the real cutscene scene, steps the application frame by frame and checks how
 * taps, the skip button and the back key lead through a story and out to the scene behind it. The
 * fixture keeps two records to judge this by: scenes that finished loading, gathered by a
 * listener, and the log, where requests to load appear. Other tests follow the choice of the next
 * scene in Cutscenes and Lobby, which depends on the stories already marked as shown. The last
 * test runs without the framework and holds the built-in stories against the real pictures and
 * texts.
 */
#include "src/tutorial/cutscene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "src/art/art_asset_provider.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/economy/statistics.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/documents/documents_fixture.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/text/localization.h"
#include "src/scenes/cutscene_scene.h"
#include "src/services/analytics.h"
#include "src/tutorial/cutscenes.h"
#include "src/tutorial/tutorial_skip.h"
#include "support/silent_clip_provider.h"

namespace drumfield {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kBackScene = "cutscene-test-back";

// The cutscene scene on a started framework, with a plain scene to return to
// and a record of every scene that finished loading.
class CutsceneSceneTest : public testing::DocumentsFixture {
 protected:
  // Both scenes are registered and NextRun is called before StartGame, so the clips and the
  // listener are in place when the modules start.
  void SetUp() override {
    DocumentsFixture::SetUp();
    engine::SceneManager::Register("Scenes/cutscene", BuildCutsceneScene);
    // The builder does nothing: the scene only has to load under its name.
    engine::SceneManager::Register(std::string("Scenes/") + kBackScene, [](engine::Scene&) {});
    NextRun();
    StartGame({ModuleFactory::Of<AssetDB>(), ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
               ModuleFactory::Of<Localization>(), ModuleFactory::Of<Sound>(), ModuleFactory::Of<Music>(),
               ModuleFactory::Of<SceneLoader>(), ModuleFactory::Of<Analytics>(), ModuleFactory::Of<Cutscenes>(),
               ModuleFactory::Of<Statistics>(), ModuleFactory::Of<WorldMap>()});
  }
  // The silent clips, and a record of the scenes that load.
  void NextRun() override {
    engine::AssetStore::AddProvider(clips_);
    listener_ = engine::SceneManager::AddLoadedListener([this](engine::Scene& s) { loads_.push_back(s.name()); });
  }
  // The listener captures this fixture, so it has to go before the fixture does.
  void TearDown() override {
    engine::SceneManager::RemoveLoadedListener(listener_);
    DocumentsFixture::TearDown();
  }
  // Adding a half rounds to the nearest frame: 0.1 s makes 6 frames even if the division comes out
  // just below 6, where plain truncation would make 5.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine::Application::Step(kFrame);
  }
  // Shows `cid` and waits until its scene is up.
  Cutscene& Play(CutsceneId cid) {
    // Show only asks for the scene; the frames run after it let the load finish before the canvas
    // is looked up.
    Cutscenes::Show(cid, kBackScene);
    Run(0.1f);
    engine::Node* canvas = engine::Node::FindAnywhere("Cutscene Canvas");
    EXPECT_NE(canvas, nullptr);
    return *canvas->GetBehaviour<Cutscene>();
  }
  // Names stop answering once the scene starts leaving; keep the button to
  // press it again after that.
  static engine::Button* FindButton(const char* nodeName) {
    engine::Node* node = engine::Node::FindAnywhere(nodeName);
    EXPECT_NE(node, nullptr) << nodeName;
    return node ? node->GetBehaviour<engine::Button>() : nullptr;
  }
  // Calls the button's listeners directly, without pointer or raycast, so it tests what a tap does
  // and not whether a finger can reach the button. FindButton has already reported a missing node.
  static void Press(const char* nodeName) {
    if (engine::Button* button = FindButton(nodeName)) button->onClick.Invoke();
  }
  // Requests count, not only loads: two requests in one frame load once but
  // still run the leaving work twice.
  int BackLoads() const {
    // Whole log entries are compared, so only a request for exactly this scene counts. The log and
    // the list of loads must both have been cleared since the last return, or the two counts
    // disagree.
    const std::string request = std::string("Loading scene ") + kBackScene;
    const int requests = int(std::count(log_.begin(), log_.end(), request));
    EXPECT_EQ(requests, int(std::count(loads_.begin(), loads_.end(), kBackScene)));
    return requests;
  }

  std::shared_ptr<testing_support::SilentClipProvider> clips_ =
      std::make_shared<testing_support::SilentClipProvider>(std::vector<std::string>{"Music", "Sounds"}, 441);
  std::vector<std::string> loads_;
  int listener_ = 0;
};

TEST_F(CutsceneSceneTest, EveryFrameTakesOneTapAndTheLastLeavesOnceHalfASecondLater) {
  struct Case {
    CutsceneId id;
    size_t frames;
  };
  // None has no entry: an empty story that the first tap ends.
  for (const Case& c : {Case{CutsceneId::Intro, 6}, Case{CutsceneId::Foresters, 1}, Case{CutsceneId::AfterFirstBattle, 3},
                        Case{CutsceneId::Deserts, 3}, Case{CutsceneId::None, 0}}) {
    SCOPED_TRACE(EnumName(c.id));
    // The return of the story before would otherwise count for this one.
    loads_.clear();
    Cutscene& cutscene = Play(c.id);
    ASSERT_TRUE(cutscene.IsReady());
    ASSERT_EQ(cutscene.frames.size(), c.frames);
    ASSERT_NE(Music::Source()->clip, nullptr);
    // Only the end of the name is compared, and the empty story has to play the default music too.
    EXPECT_TRUE(Music::Source()->clip->name().ends_with(CutsceneConfig::kDefaultMusic));
    EXPECT_TRUE(Music::Source()->loop);

    // Every tap but the last reveals a frame, and the page number follows.
    auto* pageNumber = cutscene.pageNumber.Get();
    ASSERT_NE(pageNumber, nullptr);
    // The page number counts from one while slide counts from zero: Intro opens on slide 0 with
    // "1/6". An empty story shows no number instead of "1/0".
    EXPECT_EQ(pageNumber->text(), c.frames ? "1/" + std::to_string(c.frames) : "");
    // Starts at 1 since the first frame is up without a tap. Intro takes five rounds, ending on
    // slide 5 with "6/6"; stories of one frame or none skip the loop and go straight to the
    // closing tap.
    for (size_t tap = 1; tap < c.frames; ++tap) {
      Press("cutsceneNext");
      Run(0.1f);
      EXPECT_EQ(cutscene.slide, int32_t(tap));
      EXPECT_EQ(pageNumber->text(), std::to_string(tap + 1) + "/" + std::to_string(c.frames));
      EXPECT_EQ(cutscene.frames[tap]->Status(), FrameStatus::Visible);
      EXPECT_EQ(cutscene.frames[tap - 1]->Status(), FrameStatus::Dark);
    }
    EXPECT_FALSE(cutscene.finished);
    // Earlier taps logged the same sound, so the log is emptied to make sure the entry comes from
    // the closing tap.
    log_.clear();
    Press("cutsceneNext");
    EXPECT_TRUE(Logged("Playing: page")) << "every tap turns a page";
    // Impatient taps while the story winds down, one of them in the same frame.
    Press("cutsceneNext");
    // 18 frames, short of the half second, so the return must not have been asked for yet.
    Run(0.3f);
    Press("cutsceneNext");
    EXPECT_TRUE(cutscene.finished);
    EXPECT_EQ(BackLoads(), 0) << "the last frame stays up for half a second";
    // Brings the wait to 0.7 s, past the half second. The further second gives a repeated return,
    // set off by the extra taps, time to show up in the count.
    Run(0.4f);
    Run(1);
    EXPECT_EQ(BackLoads(), 1);
    EXPECT_EQ(SceneLoader::CurrentScene(), kBackScene);
  }
}

TEST_F(CutsceneSceneTest, SkipLeavesAtOnceAndNothingAfterItLeavesAgain) {
  const std::vector<std::pair<const char*, std::function<void()>>> skips = {
      {"the skip button", [] { Press("cutsceneSkip"); }},
      {"the back key", [this] {
         // The injector feeds the key through the engine's input for one real frame. It is taken
         // off right after, or the key would go down again in each later frame.
         engine::Application::SetInputInjector([] { engine::Input::KeyDown(Cutscene::kSkipKey); });
         Run(kFrame);
         engine::Application::SetInputInjector(nullptr);
       }},
  };
  for (const auto& [how, skip] : skips) {
    SCOPED_TRACE(how);
    log_.clear();
    loads_.clear();
    // The back key runs a frame, in which the scene may already be gone.
    engine::Weak<Cutscene> cutscene(&Play(CutsceneId::Intro));
    // Held weakly like the scene: the back key's frame may destroy the buttons, and a weak handle
    // then tests false instead of dangling.
    engine::Weak<engine::Button> next = FindButton("cutsceneNext");
    engine::Weak<engine::Button> skipButton = FindButton("cutsceneSkip");
    ASSERT_TRUE(next && skipButton);
    // One tap first, so the skip comes in the middle of the story and not on its first frame.
    next->onClick.Invoke();
    skip();
    // Both outcomes are right: the scene is already destroyed, or it still stands but has marked
    // itself as returned.
    EXPECT_TRUE(!cutscene || cutscene->HasReturned());
    // Taps while the scene is still on screen change nothing.
    if (skipButton) skipButton->onClick.Invoke();
    // Six more taps after the first are enough to run through all six frames of Intro, so a skip
    // that left the story alive would leave a second time. The handle is tested each round because
    // it may go empty on the way.
    for (int tap = 0; tap < 6 && next; ++tap) next->onClick.Invoke();
    // Longer than the half second the normal ending waits, so a late second return would be
    // caught.
    Run(1);
    EXPECT_EQ(BackLoads(), 1);
    EXPECT_EQ(SceneLoader::CurrentScene(), kBackScene);
  }
}

TEST_F(CutsceneSceneTest, AShownFrameFadesInToColourAndADarkOneOutToGrey) {
  Cutscene& cutscene = Play(CutsceneId::Intro);
  Frame& first = *cutscene.frames[0];
  Frame& second = *cutscene.frames[1];
  // Not yet shown: transparent.
  EXPECT_EQ(second.image->color.a, 0);
  // Two seconds let the fade finish; the checks that follow look at its end state, not at its
  // speed.
  Run(2);
  EXPECT_NEAR(first.image->color.a, 1, 1e-3);
  EXPECT_NEAR(first.text->color.a, 1, 1e-3);
  EXPECT_NEAR(first.realGrayscale, 0, 1e-3);
  EXPECT_NEAR(first.grayEffect->color.a, 0, 1e-3) << "full colour shows no grey";

  Press("cutsceneNext");
  Run(2);
  // The coloured picture of a dark frame is faded out altogether, its alpha at 0, while
  // realGrayscale ends at 1.
  EXPECT_NEAR(first.image->color.a, 0, 1e-3);
  EXPECT_NEAR(first.realGrayscale, 1, 1e-3);
  EXPECT_NEAR(second.image->color.a, 1, 1e-3);
  first.SetStatus(FrameStatus::Hidden);
  EXPECT_EQ(first.Status(), FrameStatus::Dark) << "Hidden changes nothing";
}

// Covers both ways through ShowIfNotShown: a new story is played, a known one is passed over.
TEST_F(CutsceneSceneTest, ShowRemembersTheStoryAndShowIfNotShownPlaysItOnlyOnce) {
  EXPECT_FALSE(Cutscenes::Data().alreadyShown.contains(CutsceneId::Foresters));
  Cutscenes::ShowIfNotShown(CutsceneId::Foresters, kBackScene);
  Run(0.1f);
  EXPECT_EQ(SceneLoader::CurrentScene(), Cutscenes::kScene);
  // The mark is set by the time the story is on screen, without waiting for its end.
  EXPECT_TRUE(Cutscenes::Data().alreadyShown.contains(CutsceneId::Foresters));

  Cutscenes::ShowIfNotShown(CutsceneId::Foresters, kBackScene);
  Run(0.1f);
  // The second call does not just do nothing: it loads the back scene directly. A caller therefore
  // reaches that scene either way, and the story's scene appears in the list once.
  EXPECT_EQ(loads_, (std::vector<std::string>{Cutscenes::kScene, kBackScene}));
}

TEST_F(CutsceneSceneTest, AStoryFromTheConfigurationFileReplacesTheBuiltInOnes) {
  WriteFile("config.json", R"({"version": "9.0", "modules": {"CutscenesConfig": {"$type": "CutscenesConfig, Drumfield",
      "cutscenes": {"Intro": {"music": "victory", "frames": [{"sprite": "intro6", "textKey": "intro6"}]},
                    "Unheard": {"frames": []}}}}})");
  // The file has to be written before this second start, because the configuration is taken in
  // when the modules start.
  StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Analytics>(),
             ModuleFactory::Of<Cutscenes>()});
  EXPECT_EQ(Cutscenes::Find(CutsceneId::Intro).music, "victory");
  ASSERT_EQ(Cutscenes::Find(CutsceneId::Intro).frames.size(), 1u);
  EXPECT_EQ(Cutscenes::Find(CutsceneId::Intro).frames[0].sprite, "intro6");
  // This story has three frames when built in, but the file does not name it. Find then gives an
  // empty story, neither the built-in one nor an error.
  EXPECT_TRUE(Cutscenes::Find(CutsceneId::AfterFirstBattle).frames.empty()) << "the file's table is the whole table";
}

// No frame is run here, so what is checked is the scene the lobby asks for, not its loading. The
// order of the cases matters: the first marks Intro as shown, and that mark sends the second
// straight to the battle.
TEST_F(CutsceneSceneTest, TheLobbyPlaysACellsStoryBeforeItsFirstBattleOnly) {
  engine::Node* lobbyNode = engine::Node::Create("Lobby");
  Lobby* lobby = lobbyNode->AddBehaviour<Lobby>();
  WorldCell* cell = engine::Node::Create("Cell")->AddBehaviour<WorldCell>();
  struct Case {
    CutsceneId cutscene;
    const char* loading;
  };
  // A retry goes straight into the battle; the story waits behind the battle popup's button.
  for (const Case& c : {Case{CutsceneId::Intro, "cutscene"}, Case{CutsceneId::Intro, "gameplay"},
                        Case{CutsceneId::None, "gameplay"}}) {
    SCOPED_TRACE(::testing::Message() << EnumName(c.cutscene) << " then " << c.loading);
    log_.clear();
    cell->cutscene = c.cutscene;
    // Checked before the start: true for the second case alone. None does not count as shown.
    EXPECT_EQ(Cutscenes::WasShown(c.cutscene), std::string(c.loading) == "gameplay" && c.cutscene != CutsceneId::None);
    lobby->StartGame(*cell);
    EXPECT_TRUE(Logged(std::string("Loading scene ") + c.loading));
    // Compares both ways, so a start that goes to the battle must not ask for the story as well.
    EXPECT_EQ(Logged("Loading scene cutscene"), std::string(c.loading) == "cutscene");
    if (std::string(c.loading) == "cutscene") {
      // The story's back scene is the battle, so leaving the story leads on into it.
      EXPECT_EQ(Cutscenes::CurrentBackScene(), Lobby::kGameplayScene);
      EXPECT_EQ(Cutscenes::CurrentCutscene().frames.size(), 6u);
    }
  }
}

TEST_F(CutsceneSceneTest, TheFirstBattleAfterSkippingTheTutorialIsReportedAsTheFirstStage) {
  engine::Node* lobbyNode = engine::Node::Create("Lobby");
  Lobby* lobby = lobbyNode->AddBehaviour<Lobby>();
  WorldCell* cell = engine::Node::Create("Cell")->AddBehaviour<WorldCell>();
  TutorialSkip::Skip();
  // Skipping the tutorial must not add a win, and the stage below is reported with none on record.
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), 0);
  log_.clear();
  lobby->StartGame(*cell);
  EXPECT_TRUE(Logged(R"(ANALYTICS <<< progress <<< { "level": "1", "status": "start" })"));
}

TEST(CutsceneContentTest, EveryBuiltInStoryHasItsSlidesAndItsTextsInBothLanguages) {
  // Drops the providers left by earlier tests, such as the silent clips, so only the real assets
  // can answer.
  engine::AssetStore::Reset();
  engine::AssetStore::SetRoot(DRUMFIELD_ASSETS_DIR);
  engine::AssetStore::AddProvider(std::make_shared<ArtAssetProvider>(DRUMFIELD_ASSETS_DIR));
  std::vector<std::string> languages;
  for (const char* language : {"en-US", "ru-RU"}) {
    std::ifstream in(std::string(DRUMFIELD_ASSETS_DIR) + "/Localization/" + language + ".json");
    languages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty text, so this also catches a missing language.
    ASSERT_FALSE(languages.back().empty()) << language;
  }
  // A default-made configuration holds the built-in stories, with no file read.
  const CutscenesConfig stories;
  // Goes through the enum and not the table, so an id added without a story fails here.
  for (const auto& entry : EnumEntries<CutsceneId>()) {
    const CutsceneId id = entry.value;
    if (id == CutsceneId::None) continue;
    auto story = stories.cutscenes.find(id);
    ASSERT_NE(story, stories.cutscenes.end()) << EnumName(id) << " is named by a map cell";
    EXPECT_FALSE(story->second.frames.empty()) << EnumName(id);
    for (const CutsceneFrame& frame : story->second.frames) {
      EXPECT_NE(engine::AssetStore::LoadSprite(Frame::kSpriteFolder + frame.sprite), nullptr) << frame.sprite;
      for (const std::string& texts : languages) {
        // Searches the raw text for the quoted key with its colon. The closing quote keeps a short
        // key from matching the start of a longer one, as "intro1" would in "intro10"; the file
        // must have no space before the colon.
        EXPECT_NE(texts.find("\"" + std::string(Frame::kTextPrefix) + frame.textKey + "\":"), std::string::npos)
            << frame.textKey;
      }
    }
  }
  // Takes the art provider and the asset root away again, so later tests do not load real files by
  // accident.
  engine::AssetStore::Reset();
}

}  // namespace
}  // namespace drumfield
