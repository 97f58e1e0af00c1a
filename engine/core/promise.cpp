#include "engine/core/promise.h"

namespace engine {

Promise<void> WhenAll(const std::vector<Promise<void>>& promises) {
  Promise<void> all;
  if (promises.empty()) {
    all.Resolve();
    return all;
  }
  auto left = std::make_shared<size_t>(promises.size());
  for (const auto& p : promises) {
    p.OnSettled([p, all, left]() mutable {
      if (p.IsRejected()) {
        all.Reject(p.GetError());
      } else if (--*left == 0) {
        all.Resolve();
      }
    });
  }
  return all;
}

}  // namespace engine
