#pragma once

namespace drumfield {

// The "ad" verb of headless scripts, so a session can ask for advertisements
// the way a screen does:
//   ad check                 logs whether a rewarded advertisement is ready
//   ad rewarded PLACEMENT    shows one and logs whether it was earned
//   ad interstitial          asks for an interstitial
//   ad close                 taps the close button of the advertisement on screen
void RegisterAdScriptCommands();

}  // namespace drumfield
