#pragma once

namespace engine {

// The game as a page of a phone's browser (the web build only): the page's
// life joined to the application's, and the little a browser needs beyond a
// window.
//  - Hidden (the phone's home button, another tab, the tab closing): focus
//    lost, then paused, at once, since a hidden page gets no more frames and
//    may be gone before the next; shown again: resumed, then focused.
//  - The browser's back gesture reads as the phone's back button ("escape").
//  - Sound starts with the first touch or key (browsers refuse it before).
//  - A long press opens no menu.
//  - Each scene's first frame is marked in the page's performance timeline
//    ("scene-shown:NAME") and told to the page (Module.onSceneShown), which
//    takes its loading bar away then.
//  - Development builds answer Module.engineLocate(NAME) with the page
//    rectangle of a named node (as the script verb tapnode finds it) and
//    Module.engineScene() with the active scene, for browser tests;
//    Module.engineMemory() is the size of the game's memory in bytes.
namespace WebPage {

void Install();
// After each frame is presented.
void FrameShown();

}  // namespace WebPage
}  // namespace engine
