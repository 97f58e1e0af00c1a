/*
 * Runs the advertising module against the local test network and checks when an advertisement is
 * ready, how the promise of a shown one ends and which analytics events go out. StartAds picks the
 * network's behaviour, starts the modules and waits for the first load; Show then asks for a
 * rewarded advertisement and keeps its promise. Time moves only through the waits, so most checks
 * come in pairs, one just before a deadline and one just after. The delays come from the constants
 * of the agent and the network, so the tests follow when those change.
 */
#include "src/services/admob.h"

#include <gtest/gtest.h>

#include "engine/sdk/ad_network.h"
#include "engine/sdk/ad_overlay.h"
#include "src/services/admob_agent.h"
#include "src/services/analytics_events.h"
#include "src/services/monetization.h"
#include "src/services/services_fixture.h"

namespace drumfield {
namespace {

using engine::AdFillMode;
using engine::AdNetwork;
using engine::AdOverlay;

// The advertising module on the local test network, asked through
// Monetization as the battle screens ask.
class AdmobTest : public services_testing::ServicesTest {
 protected:
  void StartAds(AdFillMode mode) {
    // The mode is set before the modules start, since the first load happens during the wait below
    // and depends on it.
    AdNetwork::SetMode(mode);
    Start<Monetization, Admob>();
    // The network starts, then the first rewarded advertisement loads.
    Wait(AdNetwork::kInitDelaySeconds + AdNetwork::kDefaultLoadSeconds + 0.1f);
  }
  // Asks for a rewarded advertisement and remembers how it ended.
  void Show(const std::string& placement) {
    shown = Monetization::ShowRewarded(placement);
    // Counts the events at the moment the promise resolves. A count taken after the wait could not
    // tell whether the report came before the reward or after it.
    shown.Then([this] { eventsAtResolve = analytics.Count(AnalyticsEvents::REWARDED); });
  }

  engine::Promise<> shown;
  size_t eventsAtResolve = 0;
};

TEST_F(AdmobTest, NoRewardedAdvertisementBeforeTheNetworkIsUpAndOneOnceItHasLoaded) {
  AdNetwork::SetMode(AdFillMode::Fill);
  Start<Monetization, Admob>();
  EXPECT_FALSE(Monetization::HaveRewarded()) << "not registered before the network reported back";
  EXPECT_FALSE(Game::IsActivated<Admob>());
  // Long enough for the network to start but not for the load, which gets its own wait further
  // down.
  Wait(AdNetwork::kInitDelaySeconds + 0.1f);
  EXPECT_TRUE(Game::IsActivated<Admob>());
  EXPECT_TRUE(LoggedInfo("============ Activating ads"));
  EXPECT_TRUE(LoggedInfo("=========== ADS STATUS: "));
  EXPECT_TRUE(LoggedInfo(std::string("REWARDED: ") + AdmobConfig::kTestRewardedId)) << "a development build";
  Wait(AdNetwork::kDefaultLoadSeconds);
  EXPECT_TRUE(Monetization::HaveRewarded());
  EXPECT_TRUE(LoggedInfo("Monetization.HaveRewarded: true"));
}

TEST_F(AdmobTest, WatchedToTheEndResolvesOnlyAfterTheWatchedVideoWasReported) {
  StartAds(AdFillMode::Fill);
  Show("BattleEndPopup");
  Wait(0.1f);
  ASSERT_NE(AdOverlay::Current(), nullptr) << "the advertisement covers the game";
  EXPECT_TRUE(Monetization::IsShowingAd());
  EXPECT_EQ(AdOverlay::Current()->SecondsLeft(), 5);
  // With the 0.1 s already waited, this stops 0.4 s before the countdown ends. The next wait runs
  // past the end and past the delay before the promise resolves.
  Wait(AdNetwork::kCountdownSeconds - 0.5f);
  EXPECT_TRUE(shown.IsPending()) << "the reward comes only at the end of the countdown";
  Wait(0.5f + AdmobAgent::kEarnedResolveDelay + 0.1f);
  ASSERT_TRUE(shown.IsResolved());
  EXPECT_EQ(eventsAtResolve, 1u);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].first, "rv_finish");
  EXPECT_EQ(*analytics.events[0].second.Find("placement"), "BattleEndPopup");
  EXPECT_TRUE(LoggedInfo("---- Earned"));

  // Paid, the card still covers the game until the viewer closes it.
  EXPECT_TRUE(Monetization::IsShowingAd());
  // The viewer closes the card after the reward: that changes nothing.
  AdOverlay::Current()->Close();
  EXPECT_FALSE(Monetization::IsShowingAd());
  // Waits out the delay after which an early close would reject, to show that a settled promise
  // stays resolved.
  Wait(AdmobAgent::kClosedRejectDelay + 0.1f);
  EXPECT_TRUE(shown.IsResolved());
  EXPECT_EQ(analytics.Count("rv_finish"), 1u);
  Wait(AdNetwork::kDefaultLoadSeconds);
  EXPECT_TRUE(Monetization::HaveRewarded()) << "the next one was loaded";
}

TEST_F(AdmobTest, ClosingEarlyRejectsAboutASecondLaterWithoutAnyEvent) {
  StartAds(AdFillMode::Fill);
  Show("Revive");
  Wait(2);
  ASSERT_NE(AdOverlay::Current(), nullptr);
  EXPECT_TRUE(Monetization::IsShowingAd());
  AdOverlay::Current()->Close();
  EXPECT_EQ(AdOverlay::Current(), nullptr);
  EXPECT_FALSE(Monetization::IsShowingAd());
  // Checks 0.3 s before the rejection is due; the next wait ends 0.2 s after it.
  Wait(AdmobAgent::kClosedRejectDelay - 0.3f);
  EXPECT_TRUE(shown.IsPending());
  Wait(0.5f);
  EXPECT_TRUE(shown.IsRejected());
  EXPECT_EQ(analytics.Count("rv_finish"), 0u);
  EXPECT_TRUE(LoggedInfo("RewardedAdClosed"));
}

TEST_F(AdmobTest, ModesOfTheTestNetwork) {
  struct Case {
    AdFillMode mode;
    bool ready;
    bool earned;
  };
  // Ready and earned are separate outcomes: with Fail an advertisement is ready, yet showing it
  // ends in a rejection.
  for (Case c : {Case{AdFillMode::NoFill, false, false}, Case{AdFillMode::Fail, true, false},
                 Case{AdFillMode::Instant, true, true}}) {
    SCOPED_TRACE(int(c.mode));
    // A new run and an emptied event list keep one mode's results out of the next mode's counts.
    NextRun();
    analytics.events.clear();
    StartAds(c.mode);
    EXPECT_EQ(Monetization::HaveRewarded(), c.ready);
    Show("BattleEndPopup");
    if (!c.ready) {
      EXPECT_TRUE(shown.IsRejected()) << "nothing ready: rejected at once";
      EXPECT_TRUE(LoggedInfo("--- HandleRewardedAdFailedToLoad event received with message: No fill"));
      continue;
    }
    Wait(AdmobAgent::kClosedRejectDelay + 0.2f);
    EXPECT_EQ(AdOverlay::Current(), nullptr) << "these modes show no card";
    EXPECT_EQ(shown.IsResolved(), c.earned);
    EXPECT_EQ(shown.IsRejected(), !c.earned);
    EXPECT_EQ(analytics.Count("rv_finish"), c.earned ? 1u : 0u);
  }
}

TEST_F(AdmobTest, AFailedLoadIsRetriedOnlyWhenAskedAndNoSoonerThanFifteenSeconds) {
  StartAds(AdFillMode::NoFill);
  // This object was never started itself; it works through the agent of the running module, as the
  // test without an agent further down shows by contrast.
  Admob admob;
  const auto loads = [this] {
    size_t n = 0;
    // Each load logs a line that begins with this prefix. Searching from position 0 matches only
    // at the start of the line, and the comparison adds 0 or 1.
    for (const auto& line : infos) n += line.rfind("REWARDED: ", 0) == 0;
    return n;
  };
  EXPECT_FALSE(admob.HaveRewarded());  // the first ask after start
  // The first ask may start a load of its own, so the baseline is taken after it.
  const size_t afterFirstAsk = loads();
  Wait(10);
  EXPECT_FALSE(admob.HaveRewarded());
  EXPECT_EQ(loads(), afterFirstAsk);
  // 16 s after the first ask, so the retry is due. The ask at 10 s must not have restarted the
  // interval, or only 6 s would count here.
  Wait(6);
  EXPECT_FALSE(admob.HaveRewarded());
  EXPECT_EQ(loads(), afterFirstAsk + 1);
}

TEST_F(AdmobTest, WithoutItsAgentAdmobHasNothingAndSaysSo) {
  // No module is started in this test, so there is no agent behind this object.
  Admob admob;
  EXPECT_FALSE(admob.HaveRewarded());
  EXPECT_TRUE(LoggedError("NO MONETIZATION"));
}

// The network never answers a shown advertisement: the promise still ends,
// so the screen waiting on it goes on.
TEST_F(AdmobTest, ASilentNetworkRejectsAfterTheTimeOut) {
  StartAds(AdFillMode::Fill);
  // Switched on after StartAds, so the advertisement has loaded normally and only the show goes
  // unanswered.
  AdNetwork::SetSilentForTests(true);
  Show("Revive");
  Wait(AdmobAgent::kShowTimeoutSeconds - 1);
  EXPECT_TRUE(shown.IsPending());
  EXPECT_TRUE(Monetization::IsShowingAd()) << "as far as the game can tell, it is still up";
  Wait(1.5f);
  EXPECT_TRUE(shown.IsRejected()) << "a show that never opened is given up after the time-out";
  EXPECT_TRUE(LoggedError("The rewarded advertisement never opened"));
  EXPECT_FALSE(Monetization::IsShowingAd());
  EXPECT_EQ(analytics.Count("rv_finish"), 0u);
}

// A real rewarded video may run past the time-out: once it has opened, the
// player is watching, and only its end decides.
TEST_F(AdmobTest, AnAdvertisementThatOpenedAndRunsFortyFiveSecondsStillPays) {
  constexpr float kVideo = 45;
  StartAds(AdFillMode::Fill);
  AdNetwork::SetVideoSeconds(kVideo);
  Show("BattleEndPopup");
  Wait(AdmobAgent::kShowTimeoutSeconds + 1);
  EXPECT_TRUE(shown.IsPending()) << "the time-out gave up on a video the player is watching";
  ASSERT_NE(AdOverlay::Current(), nullptr) << "the card is still on screen";
  // Brings the total to 46 s, one second past the end of the video, which leaves room for the
  // delay before the promise resolves.
  Wait(kVideo - AdmobAgent::kShowTimeoutSeconds);
  EXPECT_TRUE(shown.IsResolved());
  EXPECT_EQ(analytics.Count(AnalyticsEvents::REWARDED), 1u);
  EXPECT_FALSE(LoggedError("never opened"));
}

TEST_F(AdmobTest, ACardLeftOnScreenClosesItselfAtTheNetworksTimeOut) {
  StartAds(AdFillMode::Fill);
  Show("BattleEndPopup");
  Wait(AdNetwork::kTimeoutSeconds + 0.5f);
  EXPECT_EQ(AdOverlay::Current(), nullptr);
  EXPECT_TRUE(shown.IsResolved()) << "the countdown had ended, so the reward was earned";
}

TEST_F(AdmobTest, TheFirstInterstitialOnlyStartsTheClockAndTheIntervalLimitsTheRest) {
  StartAds(AdFillMode::Fill);
  Admob admob;
  EXPECT_TRUE(Monetization::HaveInterstitial());
  // The promise resolves although nothing is shown, so a caller waiting on it carries on.
  EXPECT_TRUE(Monetization::ShowInterstital().IsResolved());
  Wait(0.1f);
  EXPECT_EQ(AdOverlay::Current(), nullptr) << "the first request shows nothing";
  EXPECT_GT(Admob::LastInterstitialTime(), 0) << "the clock has started";
  const float started = Admob::LastInterstitialTime();

  // The next request comes about 0.9 s before the interval is over, counted from the first one.
  RunFor(AdProviderConfig::kDefaultInterstitialTimeInterval - 1, 0.25f);
  Monetization::ShowInterstital();
  Wait(0.1f);
  EXPECT_EQ(AdOverlay::Current(), nullptr) << "too soon";
  // A refused request must leave the clock alone. If it restarted the interval, the request about
  // two seconds later would be refused too.
  EXPECT_EQ(Admob::LastInterstitialTime(), started);

  // Now about 1.2 s past the interval, so the third request shows a card and moves the clock
  // forward.
  RunFor(2, 0.25f);
  Monetization::ShowInterstital();
  Wait(0.1f);
  ASSERT_NE(AdOverlay::Current(), nullptr);
  EXPECT_FALSE(AdOverlay::Current()->rewarded());
  EXPECT_TRUE(Monetization::IsShowingAd());
  EXPECT_GT(Admob::LastInterstitialTime(), started);
  AdOverlay::Current()->Close();
  EXPECT_FALSE(Monetization::IsShowingAd());
  Wait(AdmobAgent::kInterstitialClosedDelay + 0.1f);
  EXPECT_TRUE(LoggedInfo("--- HandleAdClosed event received"));
}

}  // namespace
}  // namespace drumfield
