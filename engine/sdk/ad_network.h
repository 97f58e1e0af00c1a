#pragma once
#include <functional>

namespace engine {

// Stand-in for the mobile advertising SDK. Like the real one it reports
// initialisation a short real-time delay after it was asked to start.
class AdNetwork {
 public:
  static constexpr float kInitDelaySeconds = 0.5f;

  static void Initialize(std::function<void()> onInitialized);
  static bool IsInitialized();
  // Whether a rewarded advertisement is loaded. The stand-in always has one
  // from initialisation on, unless a test takes its fill away.
  static bool IsRewardedLoaded();
  static void SetRewardedFillForTests(bool fill);
  static void ResetForTests();
};

}  // namespace engine
