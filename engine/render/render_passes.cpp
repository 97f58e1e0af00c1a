/*
 * Keeps the running game's passes sorted by order and runs them in that sequence to fill a cleared
 * draw list.
 */
#include "engine/render/render_passes.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Entry {
  int handle;
  std::string name;
  int order;
  RenderPasses::Pass pass;
};

// The running game's passes.
struct PassesState {
  std::vector<Entry> entries;
  int nextHandle = 0;
};

std::vector<Entry>& Entries() { return Runtime::Current().Get<PassesState>().entries; }

}  // namespace

int RenderPasses::Register(const std::string& name, int order, Pass pass) {
  // Removing the old entry first keeps names unique. The replacement gets a new handle, so the old
  // handle no longer matches anything.
  Unregister(name);
  auto& entries = Entries();
  const int handle = ++Runtime::Current().Get<PassesState>().nextHandle;
  Entry entry{handle, name, order, std::move(pass)};
  // upper_bound lands after equal orders: adding 100 to 0, 100, 1000 inserts just before 1000.
  auto at = std::upper_bound(entries.begin(), entries.end(), order,
                             [](int o, const Entry& e) { return o < e.order; });
  entries.insert(at, std::move(entry));
  return handle;
}

void RenderPasses::Unregister(int handle) {
  auto& entries = Entries();
  std::erase_if(entries, [&](const Entry& e) { return e.handle == handle; });
}

void RenderPasses::Unregister(const std::string& name) {
  auto& entries = Entries();
  std::erase_if(entries, [&](const Entry& e) { return e.name == name; });
}

void RenderPasses::BuildFrame(DrawList& list, Int2 screenSize) {
  list.Clear(screenSize);
  // A pass may register or remove passes while it runs; work on a copy.
  std::vector<Pass> passes;
  passes.reserve(Entries().size());
  for (auto& e : Entries()) passes.push_back(e.pass);
  // Changes a pass makes to the registry show from the next BuildFrame on.
  for (auto& pass : passes) {
    if (pass) pass(list);
    while (list.HasClip()) list.PopClip();  // a pass that forgot to close its clips
  }
}

}  // namespace engine
