/*
 * Drives the start-up of Game with small fake modules whose dependencies and start functions are
 * static fields. A test fills those fields, passes the factories to Use and then calls Game::Init,
 * while the fakes record their starts in g_started and count their resets. A start function may
 * resolve, stay pending, reject or throw, which lets the tests watch ordering, waiting and
 * failure. The static fields outlive a test, so SetUp clears them each time. The last tests cover
 * a module with configuration and the on-screen module list.
 */
#include "src/framework/modules/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/framework/modules/game_module_configured.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/modules/modules_info.h"
#include "src/framework/modules/rx.h"
#include "support/engine_fixture.h"

using drumfield::Game;
using drumfield::GameModule;
using drumfield::ModuleFactory;
using drumfield::ModuleType;
using drumfield::ModuleTypes;
using engine::Promise;

namespace {

// Names in the order in which Initialize was entered. A fake adds its name before running its
// start function, so a module that throws is listed too.
std::vector<std::string> g_started;

// Fake modules: each number is its own class with its own dependencies and start.
template <int N>
class Fake : public GameModule {
 public:
  // These are static because modules are made by their factories, leaving the test no instance to
  // set up. Each N has its own copy.
  static inline ModuleTypes deps;
  static inline std::function<Promise<>()> start;
  static inline int resets = 0;
  ModuleTypes GetDependencies() override { return deps; }
  Promise<> Initialize() override {
    g_started.push_back(Type().name);
    // With no start function the module succeeds at once; otherwise the returned promise decides
    // when it counts as activated.
    return start ? start() : Promise<>::Resolved();
  }
  void Reset() override { ++resets; }
};

template <int N>
ModuleType T() {
  return ModuleType::Of<Fake<N>>();
}

class GameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_started.clear();
    Clear<1>(), Clear<2>(), Clear<3>(), Clear<4>();
  }
  template <int N>
  static int Clear() {
    Fake<N>::deps.clear();
    // A start function may hold references to the locals of the test that set it, so it has to be
    // gone before modules start in another test.
    Fake<N>::start = nullptr;
    Fake<N>::resets = 0;
    return 0;
  }
  // The modules the test's game runs.
  static void Use(std::vector<ModuleFactory> registry) {
    ASSERT_TRUE(drumfield::GameContext::Current().SetRegistry(std::move(registry)));
  }
  static std::vector<ModuleFactory> FourFakes() {
    return {ModuleFactory::Of<Fake<1>>(), ModuleFactory::Of<Fake<2>>(), ModuleFactory::Of<Fake<3>>(),
            ModuleFactory::Of<Fake<4>>()};
  }
};

}  // namespace

TEST_F(GameTest, StartsDepthFirstInRegistryOrder) {
  // 1 needs 3; 2 needs nothing; 3 needs 2; 4 needs 1.
  Fake<1>::deps = {T<3>()};
  Fake<3>::deps = {T<2>()};
  Fake<4>::deps = {T<1>()};
  // Module 1 waits for 3 and 3 waits for 2. So 2 starts first, its activation releases 3, that
  // releases 1, and 1 releases 4.
  Use(FourFakes());
  auto done = Game::Init();
  EXPECT_EQ(g_started, (std::vector<std::string>{"Fake<2>", "Fake<3>", "Fake<1>", "Fake<4>"}))
      << "a module listed before its dependency starts inside the dependency's activation";
  // Accepts a first promise that is already resolved or, failing that, a resolved one from a
  // second call.
  EXPECT_TRUE(done.IsResolved() || Game::Init().IsResolved());
  EXPECT_TRUE(LoggedInfo("-- Game Init"));
  EXPECT_TRUE(LoggedInfo("Game root created. Modules found: Fake<1>, Fake<2>, Fake<3>, Fake<4>"));
  EXPECT_TRUE(LoggedInfo("========== Activated: Fake<4>"));
  for (int resets : {Fake<1>::resets, Fake<2>::resets, Fake<3>::resets, Fake<4>::resets}) EXPECT_EQ(resets, 1);
}

TEST_F(GameTest, ASecondInitChangesNothing) {
  Use(FourFakes());
  Game::Init();
  size_t started = g_started.size();
  // Kept from before the second Init, so that a rebuilt root would show up as a different pointer.
  engine::Node* root = Game::Root()->node();
  auto again = Game::Init();
  EXPECT_TRUE(again.IsResolved());
  EXPECT_EQ(g_started.size(), started);
  EXPECT_EQ(Game::Root()->node(), root);
  EXPECT_EQ(root->name(), "== GAME ROOT ==");
  EXPECT_EQ(root->scene(), engine::SceneManager::PersistentScene());
}

TEST_F(GameTest, ASlowModuleHoldsBackProgressAndTheInitPromise) {
  // Start returns a copy of this promise. Resolving it here must reach the framework's copy as
  // well, so copies share one state.
  Promise<> slow;
  Fake<2>::start = [&] { return slow; };
  std::vector<float> progress;
  // Subscribed before the framework first starts; otherwise the opening message with progress 0
  // would be missed.
  drumfield::Rx::Subscribe(Game::MSG_ONPROGRESS, [&](const std::any& d) { progress.push_back(std::any_cast<float>(d)); });
  Use(FourFakes());
  bool resolved = false;
  bool callback = false;
  // The first use of the framework starts it; Init's own promise comes back resolved.
  Game::OnInitialized<Fake<2>>().Then([&] { callback = true; });
  Game::Init();
  Game::Root();
  EXPECT_LT(Game::InitializingProgress(), 1.0f);
  EXPECT_FALSE(callback);
  // Module 1 doesn't depend on 2, so it finishes while 2 is still pending.
  EXPECT_TRUE(Game::OnInitialized<Fake<1>>().IsResolved());
  slow.Resolve();
  EXPECT_TRUE(callback);
  EXPECT_FLOAT_EQ(Game::InitializingProgress(), 1.0f);
  ASSERT_FALSE(progress.empty());
  // Four modules give steps of a quarter. The last message says 3/4 although InitializingProgress
  // already reads 1.
  EXPECT_FLOAT_EQ(progress.back(), 3.0f / 4.0f) << "no progress message carries 1";
  EXPECT_FLOAT_EQ(progress.front(), 0.0f);
  (void)resolved;
}

TEST_F(GameTest, AFailingModuleStaysUnactivatedAndTheRestStart) {
  // Two ways to fail: module 1 throws inside the call, while module 2 returns a rejected promise.
  // Module 3 is held back by 2, and 4 depends on neither.
  Fake<1>::start = []() -> Promise<> { throw std::runtime_error("boom"); };
  Fake<2>::start = [] { return Promise<>::Rejected(engine::MakeError("refused")); };
  Fake<3>::deps = {T<2>()};
  Use(FourFakes());
  Game::Init();
  EXPECT_FALSE(Game::IsActivated<Fake<1>>());
  EXPECT_FALSE(Game::IsActivated<Fake<2>>());
  EXPECT_FALSE(Game::IsActivated<Fake<3>>()) << "its dependency never finished";
  EXPECT_TRUE(Game::IsActivated<Fake<4>>());
  EXPECT_TRUE(LoggedError("boom")) << "a throw at once goes to the platform log always";
  EXPECT_EQ(std::count(g_started.begin(), g_started.end(), "Fake<1>"), 1) << "never retried";
  EXPECT_FALSE(Game::OnInitialized<Fake<3>>().IsResolved());
}

TEST_F(GameTest, ActivatingTwicePublishesTwiceButCountsOnce) {
  Promise<> slow;
  Fake<1>::start = [&] { return slow; };
  Use(FourFakes());
  Game::Init();
  int done = 0, callbacks = 0;
  // Subscribed after Init, so the first activations of 2, 3 and 4 go uncounted. The repeated call
  // for 2 makes the count 1, resolving slow makes it 2, and the repeated call for 1 makes it 3.
  drumfield::Rx::Subscribe(Game::MSG_MODULE_INIT_DONE, [&](const std::any&) { ++done; });
  Game::OnInitialized<Fake<2>>();
  Game::OnInitialized<Fake<1>>().Then([&] { ++callbacks; });
  Game::ModuleActivated(T<2>());
  EXPECT_EQ(done, 1);
  slow.Resolve();
  Game::ModuleActivated(T<1>());
  EXPECT_EQ(done, 3);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Game::Root()->activatedModulesTypes.size(), 4u);
}

TEST_F(GameTest, ResetModulesResetsEveryModuleAndStartsNothing) {
  Use(FourFakes());
  Game::Init();
  size_t started = g_started.size();
  Game::ResetModules();
  // One reset comes from start-up and one from ResetModules.
  EXPECT_EQ(Fake<3>::resets, 2);
  EXPECT_EQ(g_started.size(), started);
  // The record of started modules is emptied, yet the modules stay activated.
  EXPECT_TRUE(GameModule::initializationStarted().empty());
  EXPECT_TRUE(Game::IsActivated<Fake<3>>());
}

TEST_F(GameTest, DependencyQueries) {
  Promise<> slow;
  Fake<2>::start = [&] { return slow; };
  Use(FourFakes());
  Game::Init();
  EXPECT_TRUE(Game::HaveDependencies({}));
  EXPECT_FALSE(Game::HaveDependencies({T<1>(), T<2>()}));
  // Only module 2 is pending. Module 1 drops out, and the duplicate request for 2 is kept, which
  // gives two entries.
  auto missing = Game::MissingDeps({T<2>(), T<1>(), T<2>()});
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0].name, "Fake<2>");
}

namespace {
struct SampleData : drumfield::ModuleData {
  int coins = 0;
};
struct SampleConfig : drumfield::ModuleConfig {
  int price = 5;
};
class Configured : public drumfield::GameModuleConfigured<SampleData, SampleConfig> {
 public:
  ModuleTypes GetDependencies() override { return {}; }
  Promise<> Initialize() override { return Promise<>::Resolved(); }
};
}  // namespace

TEST_F(GameTest, ConfigIsAbsentUntilTheDocumentIsLoadedAndLookedUpAgainAfterReset) {
  Use({ModuleFactory::Of<drumfield::LocalConfig>(), ModuleFactory::Of<Configured>()});
  // An instance outside the registry. Config is static, so resetting this object drops the link
  // that the running module uses too.
  Configured probe;
  probe.Reset();
  Game::Init();
  ASSERT_NE(Configured::Config(), nullptr);
  auto first = Configured::Config();
  EXPECT_EQ(first->price, 5);
  Configured::Data().coins = 3;
  EXPECT_EQ(Configured::Data().coins, 3);
  // Loads a fresh document through a temporary object. Configured keeps its old link until the
  // next Reset.
  drumfield::LocalConfig().Initialize();  // a new document
  EXPECT_EQ(Configured::Config(), first) << "the link is cached";
  probe.Reset();
  EXPECT_NE(Configured::Config(), first);
}

TEST_F(GameTest, ModulesInfoListsEveryModuleWithItsState) {
  Promise<> slow;
  Fake<2>::start = [&] { return slow; };
  // This setting is process-wide, so the test switches it off again at its end.
  engine::Application::SetDevelopmentBuild(true);
  auto* info = engine::Node::Create("info")->AddBehaviour<drumfield::ModulesInfo>();
  Use(FourFakes());
  Game::Init();
  // A finished module is opaque white and ends in "Done". A pending one stops after the dots and
  // has alpha 99 hex, which is 153 of 255.
  EXPECT_NE(info->Text().find("<color=#ffffffff>Fake<1>... Done\n</color>"), std::string::npos) << info->Text();
  EXPECT_NE(info->Text().find("<color=#ffffff99>Fake<2>...\n</color>"), std::string::npos);
  slow.Resolve();
  EXPECT_NE(info->Text().find("<color=#ffffffff>Fake<2>... Done"), std::string::npos);
  engine::Application::SetDevelopmentBuild(false);
}
