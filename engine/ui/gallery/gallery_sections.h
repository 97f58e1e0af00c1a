#pragma once

namespace engine {
class Canvas;
class Node;
}  // namespace engine

// The gallery's sections, top to bottom; each builds its widgets under the
// page's column (or the canvas, for what floats over it).
namespace engine::gallery {

class GalleryMotion;

// Titles, mixed scripts, rich text and a wrapped paragraph.
void BuildTextSection(Node* column);
// Two buttons and a locked one.
void BuildButtonSection(Node* column);
// A slider with a coin for its handle.
void BuildSliderSection(Node* column);
// Filled images, a grayscale icon and the animated gems.
void BuildFillSection(Node* column, GalleryMotion& motion);
// A grid of tiles.
void BuildGridSection(Node* column);
// A scrolling list clipped to its frame, scrolled half way: that needs the
// canvas laid out first.
void BuildScrollSection(Node* column, Canvas& canvas);
// A popup that slides in over the page.
void BuildToastSection(Node* canvas);
// Sprites in the world under the interface.
void BuildWalkers(GalleryMotion& motion);

}  // namespace engine::gallery
