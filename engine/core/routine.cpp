#include "engine/core/routine.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Entry {
  Scheduler::Id id = 0;
  Routine routine;
  std::shared_ptr<detail::RoutineContext> context;
  Weak<Behaviour> host;
  bool hosted = false;
  bool stopped = false;
  std::function<void(const Error&)> onDone;
};

struct RealTimer {
  double due;
  std::function<void()> fn;
};

struct SchedulerState {
  // In start order, which is the order a pass resumes them in.
  std::vector<std::unique_ptr<Entry>> entries;
  // The running ones by id; a stopped entry leaves at once.
  std::unordered_map<Scheduler::Id, Entry*> running;
  // Stopped entries still in `entries`, freed by the next compaction.
  size_t stoppedCount = 0;
  std::vector<RealTimer> timers;
  Scheduler::Id nextId = 1;
  int resumeDepth = 0;
  // Counts the passes, so a wait set during a pass is not resumed by it.
  uint64_t pass = 1;
};

SchedulerState& TheScheduler() { return Runtime::Current().Get<SchedulerState>(); }

void SetWait(Routine::Handle h, detail::Wait::Kind kind, double until) {
  auto& ctx = *h.promise().context;
  ctx.leaf = h;
  ctx.wait = {};
  ctx.wait.kind = kind;
  ctx.wait.until = until;
  ctx.wait.setFrame = Time::frameCount();
  ctx.wait.setPass = TheScheduler().pass;
}

bool HostGone(const Entry& e) {
  if (!e.hosted) return false;
  Behaviour* host = e.host.Get();
  return !host || !host->node() || !host->node()->activeInHierarchy() || host->IsBeingDestroyed() ||
         host->node()->IsBeingDestroyed();
}

// Resumes the innermost frame and reports whether the routine has finished.
bool ResumeEntry(Entry& e) {
  auto& state = TheScheduler();
  ++state.resumeDepth;
  auto leaf = e.context->leaf;
  e.context->wait = {};
  if (leaf && !leaf.done()) leaf.resume();
  --state.resumeDepth;
  return e.routine.Done();
}

// `listed`: the entry is still in the list, so it counts as one to sweep.
void MarkStopped(Entry& e, bool listed = true) {
  if (e.stopped) return;
  e.stopped = true;
  auto& state = TheScheduler();
  if (listed) ++state.stoppedCount;
  state.running.erase(e.id);
  // A routine stopped from outside its own run loses its frame now, as if it
  // had been removed; one that stops itself is freed once it has suspended.
  if (state.resumeDepth == 0) e.routine = Routine();
}

void Finish(Entry& e, bool listed = true) {
  Error error = e.routine.handle() ? e.routine.handle().promise().error : Error{};
  MarkStopped(e, listed);
  e.context->done = true;
  e.context->error = error;
  if (error) PlatformLog::Error("Routine failed: " + ErrorText(error));
  if (e.onDone) {
    auto done = std::move(e.onDone);
    e.onDone = nullptr;
    done(error);
  }
}

bool IsDue(const detail::Wait& w, bool endOfFrame, uint64_t pass) {
  using K = detail::Wait::Kind;
  if (w.setPass >= pass) return false;
  switch (w.kind) {
    case K::EndOfFrame:
      return endOfFrame;
    case K::NextFrame:
      return !endOfFrame && w.setFrame < Time::frameCount();
    case K::Seconds:
      return !endOfFrame && w.setFrame < Time::frameCount() && Time::time() >= w.until;
    case K::RealSeconds:
      return !endOfFrame && w.setFrame < Time::frameCount() && Time::realtimeSinceStartup() >= w.until;
    case K::Condition:
      return !endOfFrame && (!w.condition || w.condition());
    case K::None:
      return !endOfFrame;
  }
  return false;
}

void Compact() {
  auto& state = TheScheduler();
  if (state.resumeDepth > 0 || state.stoppedCount == 0) return;  // never free a frame that is running
  std::erase_if(state.entries, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
  state.stoppedCount = 0;
}

// Between passes the stopped entries are swept only once they are at least
// half of all, so starting and stopping cost O(1) amortised however many
// routines are running.
void CompactWhenWorthIt() {
  auto& state = TheScheduler();
  if (state.stoppedCount * 2 >= state.entries.size()) Compact();
}

}  // namespace

uint64_t CurrentSchedulerPass() { return TheScheduler().pass; }

void Seconds::await_suspend(Routine::Handle h) const {
  SetWait(h, detail::Wait::Kind::Seconds, double(Time::time()) + seconds);
}
void RealSeconds::await_suspend(Routine::Handle h) const {
  SetWait(h, detail::Wait::Kind::RealSeconds, double(Time::realtimeSinceStartup()) + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, detail::Wait::Kind::NextFrame, 0); }
void EndOfFrame::await_suspend(Routine::Handle h) const { SetWait(h, detail::Wait::Kind::EndOfFrame, 0); }
void Until::await_suspend(Routine::Handle h) const {
  SetWait(h, detail::Wait::Kind::Condition, 0);
  h.promise().context->wait.condition = condition;
}

Scheduler::Id Scheduler::Start(Routine routine, Behaviour* host, std::function<void(const Error&)> onDone) {
  if (!routine.Valid()) return 0;
  if (host && (!host->node() || !host->node()->activeInHierarchy())) return 0;
  auto& state = TheScheduler();
  auto entry = std::make_unique<Entry>();
  entry->id = state.nextId++;
  entry->context = routine.handle().promise().context;
  entry->context->leaf = routine.handle();
  entry->routine = std::move(routine);
  entry->host = host;
  entry->hosted = host != nullptr;
  entry->onDone = std::move(onDone);
  Entry* e = entry.get();
  Id id = e->id;
  state.entries.push_back(std::move(entry));
  state.running.emplace(id, e);
  // The first wait set while starting must not be resumed by a pass already
  // under way, so the start counts as a pass of its own.
  ++state.pass;
  if (ResumeEntry(*e)) {
    if (state.resumeDepth == 0 && state.entries.back().get() == e) {
      // Finished at once and still last: it leaves without a sweep. Its
      // onDone may start routines of its own, so `e` is not used after.
      std::unique_ptr<Entry> done = std::move(state.entries.back());
      state.entries.pop_back();
      Finish(*done, false);
    } else {
      Finish(*e);
    }
  }
  ++state.pass;
  CompactWhenWorthIt();
  return id;
}

void Scheduler::Stop(Id id) {
  auto& state = TheScheduler();
  auto it = state.running.find(id);
  if (it == state.running.end()) return;
  MarkStopped(*it->second);
  CompactWhenWorthIt();
}

void Scheduler::StopAllOf(const Behaviour* host) {
  for (auto& e : TheScheduler().entries) {
    if (!e->stopped && e->hosted && (e->host.Get() == host || !e->host)) MarkStopped(*e);
  }
  CompactWhenWorthIt();
}

bool Scheduler::IsRunning(Id id) { return TheScheduler().running.contains(id); }

size_t Scheduler::Count() { return TheScheduler().running.size(); }

void Scheduler::RunPass(bool endOfFrame) {
  auto& state = TheScheduler();
  ++state.pass;
  // Snapshot: routines started during the pass wait for the next one.
  std::vector<Entry*> snapshot;
  snapshot.reserve(state.entries.size());
  for (auto& e : state.entries) snapshot.push_back(e.get());
  ++state.resumeDepth;
  for (Entry* e : snapshot) {
    if (e->stopped) continue;
    if (HostGone(*e)) {
      MarkStopped(*e);
      continue;
    }
    if (!IsDue(e->context->wait, endOfFrame, state.pass)) continue;
    if (ResumeEntry(*e)) Finish(*e);
  }
  --state.resumeDepth;
  Compact();
}

void Scheduler::RunUpdatePass() {
  auto& state = TheScheduler();
  if (!state.timers.empty()) {
    double now = Time::realtimeSinceStartup();
    std::vector<RealTimer> due;
    std::erase_if(state.timers, [&](RealTimer& t) {
      if (t.due > now) return false;
      due.push_back(std::move(t));
      return true;
    });
    for (auto& t : due) t.fn();
  }
  RunPass(false);
}

void Scheduler::RunEndOfFramePass() { RunPass(true); }

void Scheduler::AfterRealSeconds(float seconds, std::function<void()> fn) {
  TheScheduler().timers.push_back({double(Time::realtimeSinceStartup()) + seconds, std::move(fn)});
}

void Scheduler::Clear() {
  auto& state = TheScheduler();
  for (auto& e : state.entries) MarkStopped(*e);
  state.timers.clear();
  Compact();
}

}  // namespace engine
