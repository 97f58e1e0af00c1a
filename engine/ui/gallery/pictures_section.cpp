/*
 * Builds the row of filled images and gems, then the walkers, and hands GalleryMotion what should
 * move. The row belongs to the interface, while the walkers are plain scene nodes drawn by sprite
 * renderers. Whatever is not handed over, such as the first two fills, keeps the amount given
 * here.
 */
#include "engine/ui/gallery/gallery_sections.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/gallery/gallery_art.h"
#include "engine/ui/gallery/gallery_blocks.h"
#include "engine/ui/gallery/gallery_motion.h"
#include "engine/ui/layout_group.h"

namespace engine::gallery {

void BuildFillSection(Node* column, GalleryMotion& motion) {
  Node* fills = UiNode("Fills", column);
  Height(fills, 150);
  auto* fh = fills->AddBehaviour<HorizontalLayoutGroup>();
  fh->spacing = 20;
  fh->childControlWidth = true;
  fh->childControlHeight = true;
  fh->childForceExpandWidth = false;
  MakeFilled(fills, "Horizontal Fill", Image::FillMethod::Horizontal, 0.7f, nullptr, {0.95f, 0.35f, 0.35f, 1});
  MakeFilled(fills, "Vertical Fill", Image::FillMethod::Vertical, 0.45f, nullptr, {0.35f, 0.6f, 1, 1});
  // The 0.65 holds only until GalleryMotion's first update overwrites it.
  motion.radial = MakeFilled(fills, "Radial Fill", Image::FillMethod::Radial360, 0.65f, Coin(), Rgba::White());
  for (int i = 0; i < 3; ++i) {
    Node* gem = UiNode("Gem " + std::to_string(i), fills);
    gem->AddBehaviour<LayoutElement>()->preferredWidth = 130;
    auto* img = gem->AddBehaviour<Image>();
    // Starts each gem one frame after the last, the same offset the animation keeps.
    img->sprite = GemFrame(i);
    img->preserveAspect = true;
    img->grayscale = i == 2;
    motion.gems.push_back(img);
  }
}

void BuildWalkers(GalleryMotion& motion) {
  Rgba bodies[3] = {{0.25f, 0.5f, 1, 1}, {0.9f, 0.3f, 0.3f, 1}, {0.4f, 0.8f, 0.4f, 1}};
  for (int i = 0; i < 3; ++i) {
    Node* w = Node::Create("Walker " + std::to_string(i));
    // Puts the three at x = -1.6, 0 and 1.6, on the ground line GalleryMotion bobs them from.
    w->transform.localPosition = {float(i - 1) * 1.6f, kWalkerGround, 0};
    w->transform.localScale = {1.6f, 1.6f, 1};
    if (i == 2) w->transform.localScale.x = -1.6f;  // mirrored
    auto* sr = w->AddBehaviour<SpriteRenderer>();
    sr->sprite = Walker(bodies[i]);
    motion.walkers.push_back(w);
  }
}

}  // namespace engine::gallery
