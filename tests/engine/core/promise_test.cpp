/*
 * Pins down the rules of promises: they settle once, run their continuations inside the call that
 * settles them, and hand values and errors along a chain. Then and Catch return a new promise for
 * the outcome of their callback, which is what makes chaining work. No event loop is involved, so
 * each test can check results right after Resolve or Reject.
 */
#include "engine/core/promise.h"

#include <gtest/gtest.h>

#include <string>

using engine::Promise;

TEST(Promise, SettlesOnlyOnce) {
  Promise<int> p;
  int calls = 0, seen = 0;
  p.Then([&](int v) {
    ++calls;
    seen = v;
  });
  // The result tells whether this call settled the promise; later calls change nothing and run no
  // callbacks.
  EXPECT_TRUE(p.Resolve(3));
  EXPECT_FALSE(p.Resolve(4));
  EXPECT_FALSE(p.Reject(engine::MakeError("late")));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 3);
  EXPECT_TRUE(p.IsResolved());

  Promise<> r;
  EXPECT_TRUE(r.Reject(engine::MakeError("no")));
  EXPECT_FALSE(r.Resolve());
  EXPECT_TRUE(r.IsRejected());
}

TEST(Promise, ContinuationsOfAnAlreadyResolvedPromiseRunAtOnce) {
  bool ran = false;
  Promise<>::Resolved().Then([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(Promise, ContinuationsRunSynchronouslyInOrderWhenResolved) {
  Promise<> p;
  std::string order;
  p.Then([&] { order += "a"; });
  p.Then([&] { order += "b"; });
  EXPECT_EQ(order, "");
  p.Resolve();
  EXPECT_EQ(order, "ab");
}

TEST(Promise, ThenFollowsReturnedPromisesAndPassesValues) {
  Promise<int> inner;
  Promise<> start;
  std::string result;
  // The callback returns a copy of inner, and resolving inner later still moves the chain on, so
  // copies share one state. The chain waits for it after start has resolved, then 21 x 2 arrives
  // as "42".
  start.Then([&] { return inner; })
      .Then([](int v) { return std::to_string(v * 2); })
      .Then([&](const std::string& s) { result = s; });
  start.Resolve();
  EXPECT_EQ(result, "");
  inner.Resolve(21);
  EXPECT_EQ(result, "42");
}

TEST(Promise, AThrowInAContinuationRejectsTheChainAndSkipsLaterThens) {
  Promise<> p;
  // Starts as true and is cleared only if the middle callback runs.
  bool skipped = true;
  std::string caught;
  p.Then([] { throw std::runtime_error("broken"); })
      .Then([&] { skipped = false; })
      .Catch([&](const engine::Error& e) { caught = engine::ErrorText(e); });
  p.Resolve();
  EXPECT_TRUE(skipped);
  EXPECT_EQ(caught, "broken");
}

TEST(Promise, CatchResolvesAfterHandlingAndIsSkippedOnSuccess) {
  int handled = 0;
  auto ok = Promise<>::Resolved().Catch([&](const engine::Error&) { ++handled; });
  EXPECT_TRUE(ok.IsResolved());
  auto recovered = Promise<>::Rejected(engine::MakeError("x")).Catch([&](const engine::Error&) { ++handled; });
  EXPECT_TRUE(recovered.IsResolved());
  // Only the rejected promise ran its handler, yet both results count as resolved.
  EXPECT_EQ(handled, 1);
}

TEST(Promise, WhenAllWaitsForEveryPromiseAndRejectsOnTheFirstFailure) {
  Promise<> a, b;
  auto all = engine::WhenAll({a, b});
  a.Resolve();
  EXPECT_TRUE(all.IsPending());
  b.Resolve();
  EXPECT_TRUE(all.IsResolved());
  // With nothing to wait for it must resolve at once, as no later event could complete it.
  EXPECT_TRUE(engine::WhenAll({}).IsResolved());

  Promise<> c, d;
  auto failed = engine::WhenAll({c, d});
  // c is still pending, so a failure is passed on without waiting for the rest.
  d.Reject(engine::MakeError("d failed"));
  EXPECT_TRUE(failed.IsRejected());
  EXPECT_EQ(engine::ErrorText(failed.GetError()), "d failed");
}

TEST(Promise, APromiseThatNeverSettlesDoesNotKeepItselfAlive) {
  std::weak_ptr<int> probe;
  {
    Promise<> never;
    auto token = std::make_shared<int>(1);
    probe = token;
    // The stored callback holds a copy of token. After the scope ends, probe expires only if the
    // unsettled promise and its callback are freed, which a cycle of shared pointers between them
    // would prevent.
    never.Then([token] {});
  }
  EXPECT_TRUE(probe.expired());
}
