#pragma once

namespace drumfield {

// The "followhints" verb of headless scripts: from its time on, a player who
// does what the screen's hints ask and nothing else. A moment after a hint
// shows it acts on it the way a finger would: taps anywhere to dismiss an
// explanation, taps the spotlighted element or map cell, drags the
// spotlighted card to where the hand points, and drags the card of the full
// mana nudge to its cell. Each action is logged ("HINT FOLLOWED ...").
//   <seconds> followhints [SECONDS]   for that long, or until the run ends
void RegisterHintFollowerScriptCommand();

}  // namespace drumfield
