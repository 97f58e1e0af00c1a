/*
 * Joins void promises into one through a shared countdown.
 */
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
    // A rejection skips the countdown and reaches Catch; later ones change nothing.
    p.Then([all, left]() mutable {
       if (--*left == 0) all.Resolve();
     }).Catch([all](const Error& error) mutable { all.Reject(error); });
  }
  return all;
}

}  // namespace engine
