#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// Pictures copied onto a few large pages, so a frame that shows many of
// them draws from one texture and the backend sends them to the GPU in one
// call. Pages are filled shelf by shelf; a picture that does not fit opens
// a new page. Every placed picture has a ring of one pixel around it, so
// smooth scaling never blends in a neighbour: its own edge repeated, as a
// texture of its own is sampled at its edge, or transparent around a
// trimmed picture, whose margin was transparent. Every page carries a white
// patch (Texture::whiteTexel) for plain rectangles.
//
// A page changes while pictures are added; fill an atlas before its pages
// are first drawn (behind a loading curtain), or each addition uploads the
// page again.
struct TextureAtlasRegion {
  int page = 0, x = 0, y = 0, width = 0, height = 0;
};

class TextureAtlas {
 public:
  static constexpr int kDefaultPageSize = 4096;
  // Pixels kept between pictures: a ring of one around each.
  static constexpr int kPadding = 2;

  explicit TextureAtlas(int pageSize = kDefaultPageSize, std::string name = "atlas");

  // A copy of `sprite` on a page: the same picture, pivot, pixels per unit
  // and borders, so it draws exactly as the original. With `trim` the
  // fully transparent margin is left out (the copy's rect and pivot shrink
  // to match, so the visible pixels land where they did); pictures used
  // as nine-slices or in layouts that read the sprite's size keep theirs.
  // Identical pixels are stored once. Null for a sprite without pixels or
  // one larger than a page.
  SpritePtr Add(const Sprite& sprite, bool trim = false);

  const std::vector<TexturePtr>& pages() const { return pages_; }
  // Pixels of all pages taken by pictures and their padding.
  size_t usedPixels() const { return usedPixels_; }

 private:
  using Region = TextureAtlasRegion;
  static constexpr int kWhitePatch = 4;
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  bool Place(int width, int height, Region& out);
  void OpenPage();

  int pageSize_;
  std::string name_;
  std::vector<TexturePtr> pages_;
  std::vector<std::vector<Shelf>> shelves_;  // per page
  std::vector<int> pageBottom_;              // first free row under the shelves, per page
  std::unordered_multimap<uint64_t, Region> byContent_;
  size_t usedPixels_ = 0;
};

}  // namespace engine
