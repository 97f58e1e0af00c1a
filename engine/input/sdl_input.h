#pragma once
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

// SDL events into the per-frame Input snapshot.
//  - Mouse buttons: left 0, right 1, middle 2; positions in the game's
//    screen: window pixels less `screenOrigin` (a letterboxed screen). SDL
//    reports the mouse in the window's points, which `pointScale` turns
//    into pixels where they differ (a high-density screen, a browser page).
//  - Touches: finger ids from SDL, positions scaled to `windowSize`. SDL also
//    turns touches into mouse events, so code that reads the mouse works on
//    a phone.
//  - Keys by lower-case name: "a", "1", "space", "return", "escape",
//    "left", "backspace". The phone's back button reads as "escape".
// Returns true when the event was an input event.
bool FeedSdlInputEvent(const SDL_Event& event, Int2 windowSize, Vec2 screenOrigin = {0, 0}, Vec2 pointScale = {1, 1});
std::string KeyNameFromSdl(int keycode);

}  // namespace engine
