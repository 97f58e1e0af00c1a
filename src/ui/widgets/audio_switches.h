#pragma once

namespace engine {
class Node;
}

namespace drumfield {

class ToggleSwitch;

// Two labelled on/off switches for sound and music, for screens where a
// volume slider would be too much (the battle's pause). Off silences the
// channel; on brings back the volume it had before, or full volume.
namespace AudioSwitches {

struct Built {
  ToggleSwitch* sound = nullptr;
  ToggleSwitch* music = nullptr;
};

// The switches side by side, filling `row`; they show the saved volumes
// each time the row is shown.
Built Build(engine::Node* row);

}  // namespace AudioSwitches

}  // namespace drumfield
