#include "engine/render/render_passes.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int handle;
  std::string name;
  int order;
  RenderPasses::Pass pass;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

int RenderPasses::Register(const std::string& name, int order, Pass pass) {
  static int nextHandle = 0;
  Unregister(name);
  auto& entries = Entries();
  Entry entry{++nextHandle, name, order, std::move(pass)};
  auto at = std::upper_bound(entries.begin(), entries.end(), order,
                             [](int o, const Entry& e) { return o < e.order; });
  entries.insert(at, std::move(entry));
  return nextHandle;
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
  for (auto& pass : passes) {
    if (pass) pass(list);
    while (list.HasClip()) list.PopClip();  // a pass that forgot to close its clips
  }
}

}  // namespace engine
