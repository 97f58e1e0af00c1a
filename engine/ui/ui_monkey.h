#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;

// A seeded monkey for headless scripts:
//   <seconds> monkey SEED EVENTS
// From that moment it plays EVENTS random events, a few frames apart, aimed
// at what is on screen: taps and drags on the UI nodes that take the pointer
// (buttons, cards, popups), taps and drags anywhere in the window (map
// cells, the battle field), key presses, focus changes and pauses. Then it
// quits. Every event is written to standard error first ("monkey SEED event
// N: ..."), so a crash names the seed and the event that caused it. The
// monkey has its own random numbers: the game's draws stay its own.
class UiMonkey {
 public:
  // Adds "monkey" to the script verbs (idempotent).
  static void RegisterScriptCommands();
  // The active UI nodes in any loaded scene that take a press, a click or a drag.
  static std::vector<Node*> PointerTargets();
};

}  // namespace engine
