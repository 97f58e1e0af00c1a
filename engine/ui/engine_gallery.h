#pragma once

namespace engine {

// The engine's showcase scene, "Scenes/engine-gallery": every UI widget,
// Latin and Cyrillic text, an inline icon and a few animated sprites, so a
// headless screenshot shows that rendering, text and the UI work.
void RegisterEngineGallery();

}  // namespace engine
