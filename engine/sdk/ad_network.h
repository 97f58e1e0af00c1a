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
  static void ResetForTests();
};

}  // namespace engine
