// Feeds arbitrary bytes to the reader of notifications.json, which the
// next start reads back to tell what fell due while the game was away.
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/sdk/local_notifications.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > engine::LocalNotifications::kMaxFileBytes) return 0;
  const auto pending =
      engine::LocalNotifications::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (pending.size() > engine::LocalNotifications::kMaxPending) __builtin_trap();
  for (const auto& notification : pending)
    if (!std::isfinite(notification.due)) __builtin_trap();
  return 0;
}
