/*
 * Checks the advertisement test network: first how its mode is read from the command line, then a
 * rewarded advertisement from load to close. The fixture's callbacks append to one list, and tests
 * compare that list to fix which events come and in what order. Time is moved with RunFor, a
 * little past the network's own delays.
 */
#include "engine/sdk/ad_network.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/sdk/ad_formats.h"
#include "engine/sdk/ad_overlay.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

TEST(AdNetworkCommandLineTest, AdsModeIsTakenOutOfTheArguments) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    AdFillMode mode;
    std::vector<std::string> left;
  };
  // A repeated --ads takes the last value and both pairs are removed. A missing or unknown value
  // fails and leaves the mode at Fill; the remaining arguments are then not compared.
  const Case cases[] = {
      {{"--headless"}, true, AdFillMode::Fill, {"--headless"}},
      {{"--ads", "nofill", "--dev"}, true, AdFillMode::NoFill, {"--dev"}},
      {{"--dev", "--ads", "fail"}, true, AdFillMode::Fail, {"--dev"}},
      {{"--ads", "instant"}, true, AdFillMode::Instant, {}},
      {{"--ads", "fill", "--ads", "nofill"}, true, AdFillMode::NoFill, {}},
      {{"--ads"}, false, AdFillMode::Fill, {}},
      {{"--ads", "sometimes"}, false, AdFillMode::Fill, {}},
  };
  for (const Case& c : cases) {
    Runtime run;  // each command line starts a run of its own
    // The call removes what it understands from the vector, so it needs a copy of the constant
    // case.
    std::vector<std::string> args = c.args;
    std::string error;
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(AdNetwork::ExtractCommandLine(args, error), c.ok);
    EXPECT_EQ(error.empty(), c.ok);
    EXPECT_EQ(AdNetwork::Mode(), c.mode);
    if (c.ok) {
      EXPECT_EQ(args, c.left);
    }
  }
}

// One rewarded advertisement on the test network, with what it reported.
class RewardedAdTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow("ads");
    AdNetwork::Initialize(nullptr);
    // Initialization takes a while, so the delay is run through before an advertisement is
    // created.
    RunFor(AdNetwork::kInitDelaySeconds + 0.1f);
    ad = RewardedAd::Create("unit");
    ad->onLoaded = [this] { heard.push_back("loaded"); };
    ad->onFailedToLoad = [this](const std::string& m) { heard.push_back("failed to load: " + m); };
    ad->onOpening = [this] { heard.push_back("opening"); };
    ad->onUserEarnedReward = [this] { heard.push_back("earned"); };
    ad->onFailedToShow = [this](const std::string& m) { heard.push_back("failed to show: " + m); };
    ad->onClosed = [this] { heard.push_back("closed"); };
  }
  void TearDown() override {
    ad.reset();
    // The scenes end while the list still exists, because an advertisement on screen outlives this
    // pointer and its callbacks write to the list.
    SceneManager::Shutdown();
    EngineTest::TearDown();
  }
  // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The last 0.1
  // seconds already count towards the countdown.
  void LoadAndShow() {
    ad->Load();
    RunFor(AdNetwork::kDefaultLoadSeconds + 0.1f);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    RunFor(0.1f);
  }

  std::shared_ptr<RewardedAd> ad;
  std::vector<std::string> heard;
};

TEST_F(RewardedAdTest, TheRewardComesAtTheEndOfTheCountdownAndTheCloseAfterIt) {
  LoadAndShow();
  AdOverlay* overlay = AdOverlay::Current();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(ad->IsLoaded()) << "an advertisement is shown once";
  // With the 0.1 seconds from LoadAndShow this stops 0.2 short of the end; the next 0.4 ends 0.2
  // past it.
  RunFor(AdNetwork::kCountdownSeconds - 0.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening"}));
  RunFor(0.4f);
  EXPECT_EQ(heard.back(), "earned");
  EXPECT_EQ(overlay->SecondsLeft(), 0);
  overlay->Close();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
  RunFor(0.1f);
  EXPECT_EQ(AdOverlay::Current(), nullptr);
}

TEST_F(RewardedAdTest, ClosingBeforeTheEndEarnsNothing) {
  LoadAndShow();
  RunFor(2);
  AdOverlay::Current()->Close();
  // A whole further countdown leaves room for a late reward, which must not come.
  RunFor(AdNetwork::kCountdownSeconds);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(RewardedAdTest, NoFillAndShowingWithoutALoadFailAndSayWhy) {
  // With a fill rate of 0 the load fails, so Show has nothing to present and reports that in turn.
  AdNetwork::SetFillRate(0);
  ad->Load();
  RunFor(AdNetwork::kDefaultLoadSeconds + 0.1f);
  ad->Show();
  RunFor(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{std::string("failed to load: ") + AdNetwork::kNoFillMessage,
                                             std::string("failed to show: ") + AdNetwork::kNotLoadedMessage}));
  EXPECT_EQ(AdOverlay::Current(), nullptr);
}

TEST_F(RewardedAdTest, AnAdvertisementDroppedBeforeItsAnswerHearsNothing) {
  ad->Load();
  ad.reset();
  // Runs past the timeout, so neither an answer nor a timeout may reach the dropped callbacks.
  RunFor(AdNetwork::kTimeoutSeconds + 1);
  EXPECT_TRUE(heard.empty());
}

// The game may ask for the next advertisement while one is on screen; the
// one showing still tells its reward and its close.
TEST_F(RewardedAdTest, AnAdvertisementOnScreenOutlivesTheGamesLinkToIt) {
  LoadAndShow();
  ad.reset();
  RunFor(AdNetwork::kCountdownSeconds + 0.1f);
  // The end of the countdown does not close the overlay; it stays until Close is called.
  ASSERT_NE(AdOverlay::Current(), nullptr);
  AdOverlay::Current()->Close();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
}

}  // namespace
}  // namespace engine
