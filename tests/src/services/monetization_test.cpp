/*
 * Registers fake ad providers with Monetization and checks which one is shown and how the returned
 * result settles. A rewarded video ends rejected when no provider is ready or the video is not
 * watched, while an interstitial with nobody to show it comes back resolved. The providers are
 * locals handed over by address, and the fixture supplies the recorder that the analytics checks
 * read.
 */
#include "src/services/monetization.h"

#include <gtest/gtest.h>

#include "src/services/analytics.h"
#include "support/fake_ad_provider.h"
#include "src/services/services_fixture.h"

namespace drumfield {
namespace {

using MonetizationTest = services_testing::ServicesTest;

TEST_F(MonetizationTest, WithNoReadyProviderARewardedVideoIsRejectedAtOnce) {
  EXPECT_TRUE(Monetization::ShowRewarded("BattleEndPopup").IsRejected()) << "no provider at all";
  testing_support::FakeAdProvider notReady;
  Monetization::RegisterProvider(&notReady);
  EXPECT_FALSE(Monetization::HaveRewarded());
  EXPECT_TRUE(Monetization::ShowRewarded("BattleEndPopup").IsRejected());
  EXPECT_EQ(notReady.rewardedShown, 0);
  EXPECT_TRUE(analytics.events.empty());
}

TEST_F(MonetizationTest, TheFirstReadyProviderIsShownAndEachProviderCountsOnce) {
  testing_support::FakeAdProvider first, second;
  second.rewardedReady = true;
  Monetization::RegisterProvider(&first);
  Monetization::RegisterProvider(&second);
  // Registering the same address again adds no second entry, so the list holds 2 providers and not
  // 3.
  Monetization::RegisterProvider(&second);
  EXPECT_EQ(Monetization::Providers().size(), 2u);
  EXPECT_TRUE(Monetization::HaveRewarded());
  Monetization::ShowRewarded("Revive");
  EXPECT_EQ(first.rewardedShown, 0);
  EXPECT_EQ(second.rewardedShown, 1);
}

TEST_F(MonetizationTest, AnUnwatchedVideoRejectsAndIsNotReported) {
  testing_support::FakeAdProvider ads;
  ads.rewardedReady = true;
  ads.watched = false;
  Monetization::RegisterProvider(&ads);
  auto shown = Monetization::ShowRewarded("Revive");
  // The outcome is read after two frames so that the ad's end has time to reach the result.
  Frames(2);
  EXPECT_TRUE(shown.IsRejected());
  EXPECT_EQ(analytics.Count("rv_finish"), 0u);
}

TEST_F(MonetizationTest, WithoutInterstitialProvidersAnInterstitialIsAlreadyOver) {
  testing_support::FakeAdProvider ads;
  Monetization::RegisterProvider(&ads);
  EXPECT_FALSE(Monetization::HaveInterstitial());
  EXPECT_TRUE(Monetization::ShowInterstital().IsResolved());
}

TEST_F(MonetizationTest, ResetForgetsTheProviders) {
  testing_support::FakeAdProvider ads;
  ads.rewardedReady = true;
  Monetization::RegisterProvider(&ads);
  // Reset runs on a temporary, yet the static calls see its effect: the provider list is shared
  // and not held by an instance.
  Monetization{}.Reset();
  EXPECT_FALSE(Monetization::HaveRewarded());
}

}  // namespace
}  // namespace drumfield
