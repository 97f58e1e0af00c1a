#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The per-frame input snapshot. Backends (SDL events) and headless scripts
// feed it; game code reads it. Positions are window pixels, y down.
class Input {
 public:
  enum class TouchPhase { Began, Moved, Stationary, Ended };
  struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
  };

  static Vec2 mousePosition();
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static bool GetKeyDown(const std::string& key);
  static bool GetKey(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static const std::vector<Touch>& touches();
  static bool AnyPointerActivity();

  // Feeding. BeginFrame clears the edges of the previous frame.
  static void BeginFrame();
  static void PointerDown(Vec2 position, int button = 0);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position, int button = 0);
  static void TouchEvent(int fingerId, Vec2 position, TouchPhase phase);
  static void KeyDown(const std::string& key);
  static void KeyUp(const std::string& key);
  static void Reset();

  static constexpr int kButtons = 3;
};

}  // namespace engine
