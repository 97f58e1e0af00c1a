/*
 * Pins down the delivery rules of the Rx message bus: listener order, failing listeners, key
 * matching, one-time listeners, changes made during delivery and debouncing. Listeners append to a
 * local string or counter, and the tests read it right after Publish, which relies on delivery
 * being finished when the call returns.
 */
#include "src/framework/modules/rx.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "support/engine_fixture.h"

using drumfield::MessageKey;
using drumfield::Rx;

namespace {
class RxTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
  }
};
}  // namespace

TEST_F(RxTest, DeliversInSubscriptionOrderAndSurvivesAThrowingListener) {
  MessageKey key = MessageKey::Token();
  std::string order;
  Rx::Subscribe(key, [&](const std::any&) {
    // Written before the throw, so "12" proves that this listener ran and that the second one
    // still received its 2.
    order += "1";
    throw std::runtime_error("listener broke");
  });
  Rx::Subscribe(key, [&](const std::any& data) { order += std::to_string(std::any_cast<int>(data)); });
  EXPECT_NO_THROW(Rx::Publish(key, 2));
  EXPECT_EQ(order, "12");
  EXPECT_TRUE(LoggedError("listener broke")) << "listener failures always reach the platform log";
}

TEST_F(RxTest, PublishingWithoutListenersDoesNothing) {
  EXPECT_NO_THROW(Rx::Publish(MessageKey("nobody")));
  // Unlike "nobody", this key once had a listener, which covers the case of a list that has become
  // empty.
  auto l = Rx::Subscribe(MessageKey("left"), [](const std::any&) { FAIL(); });
  Rx::Unsubscribe(l);
  EXPECT_NO_THROW(Rx::Publish(MessageKey("left")));
}

TEST_F(RxTest, TextKeysMatchByContentTokensByIdentity) {
  int text = 0, token = 0;
  // The text is joined at run time, so a match can't come from two literals sharing an address.
  Rx::Subscribe(MessageKey(std::string("Bottom") + "Menu"), [&](const std::any&) { ++text; });
  Rx::Publish("BottomMenu");
  EXPECT_EQ(text, 1);
  // Two tokens are never equal to each other, while a copy of a token keeps its identity.
  MessageKey a = MessageKey::Token(), b = MessageKey::Token();
  Rx::Subscribe(a, [&](const std::any&) { ++token; });
  Rx::Publish(b);
  EXPECT_EQ(token, 0);
  MessageKey copy = a;
  Rx::Publish(copy);
  EXPECT_EQ(token, 1);
}

TEST_F(RxTest, OneTimeListenersFireOnceEvenWhenTheyFail) {
  MessageKey key("once");
  int calls = 0;
  Rx::WaitOnce(key, [&](const std::any&) {
    ++calls;
    throw std::runtime_error("x");
  });
  Rx::Publish(key);
  Rx::Publish(key);
  EXPECT_EQ(calls, 1);
  // The listener is removed even though its only call threw.
  EXPECT_EQ(Rx::ListenerCount(key), 0u);
}

TEST_F(RxTest, DeliveryUsesASnapshotOfListeners) {
  MessageKey key("snap");
  std::string order;
  drumfield::RxListenerPtr later;
  Rx::Subscribe(key, [&](const std::any&) {
    order += "a";
    Rx::Unsubscribe(later);
    Rx::Subscribe(key, [&](const std::any&) { order += "n"; });
  });
  later = Rx::Subscribe(key, [&](const std::any&) { order += "b"; });
  Rx::Publish(key);
  EXPECT_EQ(order, "ab") << "an unsubscribed listener still hears the publish it was in; a new one does not";
  order.clear();
  Rx::Publish(key);
  // In this round the first listener adds its "a" and then throws, since "later" is already
  // unsubscribed. Delivery goes on to the "n" listener added during the first round.
  EXPECT_EQ(order, "an");
}

TEST_F(RxTest, NestedPublishDeliversCompletelyFirst) {
  MessageKey key("nest");
  std::string order;
  Rx::Subscribe(key, [&](const std::any& d) {
    int depth = std::any_cast<int>(d);
    order += "a" + std::to_string(depth);
    // Only depth 0 publishes again, which ends the recursion. The inner message reaches both
    // listeners, giving a1 and b1, before the outer one goes on to b0.
    if (depth == 0) Rx::Publish(key, 1);
  });
  Rx::Subscribe(key, [&](const std::any& d) { order += "b" + std::to_string(std::any_cast<int>(d)); });
  Rx::Publish(key, 0);
  EXPECT_EQ(order, "a0a1b1b0");
}

TEST_F(RxTest, DebounceDropsMessagesInsideTheWindow) {
  MessageKey key("debounced");
  std::vector<float> delivered;
  Rx::Subscribe(key, [&](const std::any&) { delivered.push_back(engine::Time::time()); });
  Rx::PublishDebounce(key, {}, 1.0f);
  EXPECT_TRUE(delivered.empty()) << "the window starts at game time 0";
  RunFor(5.0f, 0.05f);
  // This message at 5.0 is delivered. The one at 5.5 falls within a second of it and is dropped.
  // The one at 6.1 is 1.1 seconds after the last delivery and passes, which shows that a dropped
  // message doesn't restart the window.
  Rx::PublishDebounce(key, {}, 1.0f);
  RunFor(0.5f, 0.05f);
  Rx::PublishDebounce(key, {}, 1.0f);
  RunFor(0.6f, 0.05f);
  Rx::PublishDebounce(key, {}, 1.0f);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_NEAR(delivered[0], 5.0f, 0.01f);
  EXPECT_NEAR(delivered[1], 6.1f, 0.01f);
}

TEST_F(RxTest, UnsubscribingTwiceFailsWithTheKeyInTheMessage) {
  auto l = Rx::Subscribe(MessageKey("twice"), [](const std::any&) {});
  Rx::Unsubscribe(l);
  try {
    Rx::Unsubscribe(l);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "There is no specified listener for 'twice'");
  }
  // Built directly and never subscribed, so its key has no listener list, which gives a different
  // message from the one above.
  drumfield::RxListener stray(MessageKey("never"), [](const std::any&) {}, false);
  try {
    Rx::Unsubscribe(&stray);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "There is no listeners for 'never'");
  }
}
