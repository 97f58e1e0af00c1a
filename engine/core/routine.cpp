#include "engine/core/routine.h"

#include <algorithm>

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
  std::vector<std::unique_ptr<Entry>> entries;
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

void Finish(Entry& e) {
  e.stopped = true;
  Error error = e.routine.handle() ? e.routine.handle().promise().error : Error{};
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
  if (state.resumeDepth > 0) return;  // never free a frame that is running
  std::erase_if(state.entries, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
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
  // The first wait set while starting must not be resumed by a pass already
  // under way, so the start counts as a pass of its own.
  ++state.pass;
  if (ResumeEntry(*e)) Finish(*e);
  ++state.pass;
  Compact();
  return id;
}

void Scheduler::Stop(Id id) {
  for (auto& e : TheScheduler().entries) {
    if (e->id == id) e->stopped = true;
  }
  Compact();
}

void Scheduler::StopAllOf(const Behaviour* host) {
  for (auto& e : TheScheduler().entries) {
    if (e->hosted && (e->host.Get() == host || !e->host)) e->stopped = true;
  }
  Compact();
}

bool Scheduler::IsRunning(Id id) {
  for (auto& e : TheScheduler().entries) {
    if (e->id == id) return !e->stopped;
  }
  return false;
}

size_t Scheduler::Count() {
  size_t n = 0;
  for (auto& e : TheScheduler().entries) n += e->stopped ? 0 : 1;
  return n;
}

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
      e->stopped = true;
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
  for (auto& e : state.entries) e->stopped = true;
  state.timers.clear();
  Compact();
}

}  // namespace engine
