/*
 * Stores the pointer, button, key and touch state of the current game, written by the feeding
 * calls and polled by the getters. Down and up edges pile up until BeginFrame clears them, while
 * held state lasts until its release arrives. BeginFrame therefore has to come before a frame's
 * events are fed, or their edges would be gone before game code reads them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <set>

#include "engine/core/runtime.h"

namespace engine {
namespace {
struct InputState {
  Vec2 mouse;
  bool held[Input::kButtons] = {};
  bool down[Input::kButtons] = {};
  bool up[Input::kButtons] = {};
  std::set<std::string> keysHeld, keysDown, keysUp;
  std::vector<Input::Touch> touches;
  bool activity = false;
};
InputState& S() { return Runtime::Current().Get<InputState>(); }
// Guards the button arrays: for index -1 the getters answer false, and a press or release only
// moves the pointer.
bool ValidButton(int b) { return b >= 0 && b < Input::kButtons; }
}  // namespace

Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
bool Input::GetKeyDown(const std::string& k) { return S().keysDown.count(k) > 0; }
bool Input::GetKey(const std::string& k) { return S().keysHeld.count(k) > 0; }
bool Input::GetKeyUp(const std::string& k) { return S().keysUp.count(k) > 0; }
const std::vector<Input::Touch>& Input::touches() { return S().touches; }
bool Input::AnyPointerActivity() { return S().activity; }

void Input::BeginFrame() {
  auto& s = S();
  std::fill(std::begin(s.down), std::end(s.down), false);
  std::fill(std::begin(s.up), std::end(s.up), false);
  s.keysDown.clear();
  s.keysUp.clear();
  // An ended touch stays listed until here, so readers get to see its end; the others rest as
  // Stationary until their next event.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : s.touches) t.phase = TouchPhase::Stationary;
  s.activity = false;
}

void Input::PointerDown(Vec2 p, int b) {
  auto& s = S();
  s.mouse = p;
  s.activity = true;
  if (!ValidButton(b)) return;
  s.down[b] = true;
  s.held[b] = true;
}

void Input::PointerMove(Vec2 p) {
  S().mouse = p;
  S().activity = true;
}

void Input::PointerUp(Vec2 p, int b) {
  auto& s = S();
  s.mouse = p;
  s.activity = true;
  if (!ValidButton(b)) return;
  // `down` is left alone, so a press and release within one frame show both edges with `held`
  // false.
  s.up[b] = true;
  s.held[b] = false;
}

void Input::TouchEvent(int fingerId, Vec2 p, TouchPhase phase) {
  auto& s = S();
  s.activity = true;
  // One entry per finger id; an unknown finger is added whatever its phase.
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == s.touches.end()) {
    s.touches.push_back({fingerId, p, phase});
  } else {
    it->position = p;
    it->phase = phase;
  }
}

void Input::KeyDown(const std::string& k) {
  S().keysDown.insert(k);
  S().keysHeld.insert(k);
}
void Input::KeyUp(const std::string& k) {
  S().keysUp.insert(k);
  S().keysHeld.erase(k);
}
// Held buttons and keys are dropped too, without an up edge.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
