/*
 * Runs small coroutines through the scheduler and compares the trace they leave with the expected
 * one. The coroutines write tags, times or counts through raw pointers into objects owned by the
 * test, so those objects must stay alive for as long as a routine can still resume. Starting a
 * routine runs it to its first wait; after that, it moves on only when the test steps frames with
 * Frames or RunFor. Ids, Count and completion callbacks then show whether a routine ended, failed
 * or was stopped.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "support/engine_fixture.h"

using engine::Node;
using engine::Routine;

namespace {

class RoutineTest : public testing_support::EngineTest {};

struct Host : engine::Behaviour {};

// Records count + 1 times: one before each wait and one after the last. With count 2 that makes
// three entries, so a shorter list tells the test that the routine is still waiting.
Routine Ticker(std::vector<float>* times, float step, int count) {
  for (int i = 0; i < count; ++i) {
    times->push_back(engine::Time::time());
    co_await engine::Seconds(step);
  }
  times->push_back(engine::Time::time());
}

// Needs two resumes to write all three tags, so the length of the log shows how many times it was
// resumed.
Routine Steps(std::string* log, char tag) {
  *log += tag;
  co_await engine::NextFrame();
  *log += tag;
  co_await engine::NextFrame();
  *log += tag;
}

Routine Child(std::string* log) {
  *log += "c1";
  co_await engine::NextFrame();
  *log += "c2";
}

Routine Parent(std::string* log) {
  *log += "p1";
  co_await Child(log);
  *log += "p2";
}

Routine Leaf(std::string* log, bool waits) {
  *log += waits ? "w" : "n";
  if (waits) co_await engine::NextFrame();
  *log += ".";
}

// Children that finish at once and children that wait, nested and in a row.
Routine Middle(std::string* log, bool waits) {
  co_await Leaf(log, false);
  co_await Leaf(log, waits);
  *log += "m";
}

Routine Top(std::string* log, int* synchronousChildren) {
  co_await Middle(log, true);
  co_await Middle(log, false);
  // Many children in a row that never wait hand back to their parent
  // without growing the stack.
  std::string scratch;
  for (int i = 0; i < 100000; ++i) {
    co_await Leaf(&scratch, false);
    ++*synchronousChildren;
  }
  *log += "t";
}

// The promise is taken by value and so lives in the coroutine frame. The test resolves its own
// copy, which works because copies share one result.
Routine WaitFor(engine::Promise<int> p, int* out) {
  *out = co_await p;
}

Routine Fails() {
  co_await engine::NextFrame();
  throw std::runtime_error("routine broke");
}

// The co_return is never reached, but it makes this function a coroutine. Without it the throw
// would leave the plain call itself instead of being carried to the parent's co_await.
Routine ChildFails() { throw std::runtime_error("child broke"); co_return; }

Routine ParentCatches(std::string* log) {
  try {
    co_await ChildFails();
  } catch (const std::exception& e) {
    *log = e.what();
  }
}

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitWhenStarted) {
  std::string log;
  // The first tag is written inside Start, before any frame has run.
  engine::Scheduler::Start(Steps(&log, 'a'));
  EXPECT_EQ(log, "a");
  Frames(1);
  EXPECT_EQ(log, "aa");
  Frames(1);
  EXPECT_EQ(log, "aaa");
  EXPECT_EQ(engine::Scheduler::Count(), 0u);
}

TEST_F(RoutineTest, SecondsFollowScaledGameTime) {
  std::vector<float> times;
  Frames(1);
  engine::Scheduler::Start(Ticker(&times, 0.25f, 2));
  RunFor(1.0f, 0.05f);
  ASSERT_EQ(times.size(), 3u);
  // Waits end on a frame boundary, so a wait may be late by up to one 0.05 s frame; the tolerance
  // is that frame plus a little for rounding.
  EXPECT_NEAR(times[1] - times[0], 0.25f, 0.051f);
  EXPECT_NEAR(times[2] - times[0], 0.5f, 0.051f);

  times.clear();
  engine::Time::SetTimeScale(0);  // frozen game time: the routine waits
  engine::Scheduler::Start(Ticker(&times, 0.1f, 1));
  RunFor(1.0f, 0.05f);
  // The single entry is the one made before the first wait. A second would mean the 0.1 s wait had
  // ended although game time stood still.
  EXPECT_EQ(times.size(), 1u);
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScale) {
  struct R {
    static Routine Run(bool* done) {
      co_await engine::RealSeconds(0.2f);
      *done = true;
    }
  };
  bool done = false;
  engine::Time::SetTimeScale(0);
  engine::Scheduler::Start(R::Run(&done));
  RunFor(0.3f, 0.05f);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
  std::string log;
  engine::Scheduler::Start(Parent(&log));
  EXPECT_EQ(log, "p1c1");
  Frames(1);
  // One resume finishes the child and carries on in the parent within the same frame; the
  // hand-back costs no extra frame.
  EXPECT_EQ(log, "p1c1c2p2");
}

TEST_F(RoutineTest, NestedChildrenThatFinishAtOnceOrWaitHandBackInOrder) {
  std::string log;
  int synchronous = 0;
  auto id = engine::Scheduler::Start(Top(&log, &synchronous));
  // The first leaf writes "n." without waiting, then the second writes "w" and suspends, which
  // holds up Middle and Top as well.
  EXPECT_EQ(log, "n.w");  // the first middle's second leaf waits a frame
  EXPECT_EQ(synchronous, 0);
  Frames(1);
  // The resumed leaf adds "." and its Middle adds "m". The second Middle never waits and adds
  // "n.n.m", then Top runs its loop and adds "t", all in one frame.
  EXPECT_EQ(log, "n.w.mn.n.mt");
  EXPECT_EQ(synchronous, 100000);
  EXPECT_FALSE(engine::Scheduler::IsRunning(id));
}

TEST_F(RoutineTest, AwaitsAPromiseAndGetsItsValue) {
  engine::Promise<int> p;
  int out = 0;
  engine::Scheduler::Start(WaitFor(p, &out));
  Frames(3);
  EXPECT_EQ(out, 0);
  p.Resolve(9);
  Frames(1);
  EXPECT_EQ(out, 9);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  struct Order : engine::Behaviour {
    std::string* log;
    void LateUpdate() override { *log += "L"; }
  };
  struct R {
    static Routine Run(std::string* log) {
      co_await engine::EndOfFrame();
      *log += "E";
      // This wait is requested at the end of a frame and must last until the end of the next one.
      // Were it met at once, the log would read "LEE" after the first frame.
      co_await engine::EndOfFrame();
      *log += "E";
    }
  };
  std::string log;
  Node::Create("n")->AddBehaviour<Order>()->log = &log;
  engine::Scheduler::Start(R::Run(&log));
  Frames(1);
  EXPECT_EQ(log, "LE");
  Frames(1);
  EXPECT_EQ(log, "LELE");
}

TEST_F(RoutineTest, StopsSilentlyWhenItsHostIsDestroyedOrDeactivated) {
  std::string a, b;
  Node* first = Node::Create("first");
  Node* second = Node::Create("second");
  bool finished = false;
  first->AddBehaviour<Host>()->StartRoutine(Steps(&a, 'x'), [&](const engine::Error&) { finished = true; });
  second->AddBehaviour<Host>()->StartRoutine(Steps(&b, 'y'));
  Node::Destroy(first);
  second->SetActive(false);
  // Two frames would be enough for Steps to write all its tags, so a single tag after three shows
  // that the routine was really stopped.
  Frames(3);
  EXPECT_EQ(a, "x");
  EXPECT_EQ(b, "y");
  EXPECT_FALSE(finished) << "a stopped routine never reports completion";
  EXPECT_EQ(engine::Scheduler::Count(), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RoutineTest, AStartOnAnInactiveHostDoesNothing) {
  std::string log;
  Node* n = Node::Create("n");
  auto* host = n->AddBehaviour<Host>();
  n->SetActive(false);
  // An id of 0 means that no routine was started.
  EXPECT_EQ(host->StartRoutine(Steps(&log, 'z')), 0u);
  EXPECT_EQ(log, "");
}

TEST_F(RoutineTest, AFailureEndsTheRoutineAndReachesItsCompletion) {
  std::string error;
  // The failure comes after a wait, so it arises while the scheduler is resuming the routine and
  // not inside Start. It has to reach both the completion and the error log.
  engine::Scheduler::Start(Fails(), nullptr, [&](const engine::Error& e) { error = engine::ErrorText(e); });
  Frames(2);
  EXPECT_EQ(error, "routine broke");
  EXPECT_TRUE(LoggedError("routine broke"));

  std::string caught;
  // Neither parent nor child waits, so the exception is caught before Start returns and no frame
  // is needed.
  engine::Scheduler::Start(ParentCatches(&caught));
  EXPECT_EQ(caught, "child broke");
}

TEST_F(RoutineTest, RealTimeTimersFireFromTheFrameLoop) {
  int fired = 0;
  engine::Scheduler::AfterRealSeconds(0.1f, [&] { ++fired; });
  // Five frames of 0.01 s make 0.05 s, short of the 0.1 s delay; the six below bring it to 0.11 s,
  // and the timer must have fired exactly once.
  Frames(5, 0.01f);
  EXPECT_EQ(fired, 0);
  Frames(6, 0.01f);
  EXPECT_EQ(fired, 1);
}

namespace {

// Counts the frames of routines that are still alive.
struct FrameGuard {
  int* alive;
  explicit FrameGuard(int* count) : alive(count) { ++*alive; }
  ~FrameGuard() { --*alive; }
};

Routine Guarded(int* alive, std::string* log, char tag) {
  // The guard lives in the coroutine frame. As the loop never ends, its destructor runs only when
  // the frame itself is destroyed, which is what makes the count a measure of freed frames.
  FrameGuard guard(alive);
  for (;;) {
    *log += tag;
    co_await engine::NextFrame();
  }
}

Routine StopsItself(engine::Scheduler::Id* self, std::string* log) {
  *log += 's';
  co_await engine::NextFrame();
  // The id is read through a pointer because Start returns it only after the routine has reached
  // its first wait. Before that wait, *self would still be 0.
  engine::Scheduler::Stop(*self);
  *log += 'S';  // runs on to its next wait, then is never resumed again
  co_await engine::NextFrame();
  *log += '!';
}

Routine Immediate(int* runs) {
  ++*runs;
  co_return;
}

}  // namespace

// Starting and stopping no longer sweeps the whole list every time; what a
// pass resumes, in which order, and what is freed when must stay the same.
TEST_F(RoutineTest, StartsAndStopsAmongManyKeepOrderAndFreeStoppedFrames) {
  constexpr int kRoutines = 64;
  int alive = 0;
  std::string log;
  std::vector<engine::Scheduler::Id> ids;
  for (int i = 0; i < kRoutines; ++i) ids.push_back(engine::Scheduler::Start(Guarded(&alive, &log, char('A' + i % 26))));
  EXPECT_EQ(alive, kRoutines);
  // Every other one stopped from outside: its frame goes at once.
  for (int i = 0; i < kRoutines; i += 2) engine::Scheduler::Stop(ids[size_t(i)]);
  EXPECT_EQ(alive, kRoutines / 2);
  EXPECT_EQ(engine::Scheduler::Count(), size_t(kRoutines / 2));
  for (int i = 0; i < kRoutines; ++i) EXPECT_EQ(engine::Scheduler::IsRunning(ids[size_t(i)]), i % 2 == 1) << i;
  engine::Scheduler::Stop(ids[0]);  // twice: nothing more happens
  engine::Scheduler::Stop(999999);  // an id never given out
  // Drops the tags written by Start, so that the log holds just what the next frame resumes.
  log.clear();
  Frames(1);
  std::string expected;
  for (int i = 1; i < kRoutines; i += 2) expected += char('A' + i % 26);
  EXPECT_EQ(log, expected) << "the survivors run in the order they were started";
  engine::Scheduler::Clear();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(engine::Scheduler::Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfOrFinishesAtOnceLeavesCleanly) {
  std::string log;
  engine::Scheduler::Id self = 0;
  self = engine::Scheduler::Start(StopsItself(&self, &log));
  Frames(3);
  EXPECT_EQ(log, "sS");
  EXPECT_FALSE(engine::Scheduler::IsRunning(self));

  // A completion that starts the next routine at once, many times over.
  int runs = 0;
  // Declared as std::function and captured by reference so that it can pass itself on. Each
  // completion starts the next run until runs is 100, and the whole chain unfolds inside the first
  // Start, with no frame in between.
  std::function<void(const engine::Error&)> again = [&](const engine::Error&) {
    if (runs < 100) engine::Scheduler::Start(Immediate(&runs), nullptr, again);
  };
  engine::Scheduler::Start(Immediate(&runs), nullptr, again);
  EXPECT_EQ(runs, 100);
  EXPECT_EQ(engine::Scheduler::Count(), 0u);
  EXPECT_TRUE(errors.empty());
}
