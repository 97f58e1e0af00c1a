/*
 * Checks scaled and real time, seeded random numbers, the settable wall clock and readable type
 * names. Time, Random and Clock keep global state, so the tests set the scale, seed or clock they
 * depend on. The time test reads totals counted from zero, so nothing may advance time before it
 * in the same process.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace outer::inner {
struct SomeRecord {};
template <class T>
struct Box {};
}  // namespace outer::inner

TEST(Time, TimeScaleSlowsGameTimeButNotRealTime) {
  engine::Time::SetTimeScale(0.5f);
  engine::Time::Advance(0.1f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
  engine::Time::SetTimeScale(0);
  engine::Time::Advance(0.1f);
  // The first step adds 0.1 * 0.5 = 0.05 and the second, at scale 0, adds nothing, while real time
  // gains 0.1 twice.
  EXPECT_FLOAT_EQ(engine::Time::time(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.2f);
  EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  engine::Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(-3, 4));
  engine::Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) {
    int v = engine::Random::Range(-3, 4);
    EXPECT_EQ(v, first[size_t(i)]);
    seen.insert(v);
  }
  // The upper bound of an integer range is exclusive, so -3 to 4 gives -3 to 3. Both ends must
  // turn up within 50 draws, which depends on the seed.
  EXPECT_EQ(*seen.begin(), -3);
  EXPECT_EQ(*seen.rbegin(), 3);
  EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range answers its minimum";
  for (int i = 0; i < 100; ++i) {
    float f = engine::Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

TEST(Clock, TestsCanSetAndAdvanceTheWallClock) {
  engine::Clock::Set(1700000000.5);
  EXPECT_EQ(engine::Clock::UnixSeconds(), 1700000000);
  engine::Clock::Advance(60);
  EXPECT_EQ(engine::Clock::UnixSeconds(), 1700000060);
  engine::Clock::UseSystem();
  EXPECT_GT(engine::Clock::UnixSeconds(), 1700000000);
}

TEST(TypeName, DropsNamespacesEverywhere) {
  EXPECT_EQ(engine::TypeName<outer::inner::SomeRecord>(), "SomeRecord");
  EXPECT_EQ(engine::TypeName<outer::inner::Box<outer::inner::SomeRecord>>(), "Box<SomeRecord>");
}
