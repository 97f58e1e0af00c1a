#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// The part of `texture` inside `rect`, rounded outward to whole pixels.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the end
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

PixelBox BoxOf(const Texture& texture, const Rect& rect) {
  PixelBox b;
  b.x0 = std::clamp(int(std::floor(rect.x)), 0, texture.width());
  b.y0 = std::clamp(int(std::floor(rect.y)), 0, texture.height());
  b.x1 = std::clamp(int(std::ceil(rect.xMax())), b.x0, texture.width());
  b.y1 = std::clamp(int(std::ceil(rect.yMax())), b.y0, texture.height());
  return b;
}

uint8_t AlphaAt(const Texture& texture, int x, int y) {
  return texture.pixels()[(size_t(y) * size_t(texture.width()) + size_t(x)) * 4 + 3];
}

// The smallest box holding every visible pixel of `box` (empty when none).
PixelBox VisibleBox(const Texture& texture, const PixelBox& box) {
  PixelBox v{box.x1, box.y1, box.x0, box.y0};
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      if (AlphaAt(texture, x, y) == 0) continue;
      v.x0 = std::min(v.x0, x);
      v.x1 = std::max(v.x1, x + 1);
      v.y0 = std::min(v.y0, y);
      v.y1 = std::max(v.y1, y + 1);
    }
  }
  if (v.x1 <= v.x0) return {box.x0, box.y0, box.x0, box.y0};
  return v;
}

uint64_t HashPixels(const Texture& texture, const PixelBox& box) {
  uint64_t hash = 1469598103934665603ull ^ (uint64_t(box.width()) << 32 | uint64_t(box.height()));
  const uint8_t* pixels = texture.pixels().data();
  for (int y = box.y0; y < box.y1; ++y) {
    const uint8_t* row = pixels + (size_t(y) * size_t(texture.width()) + size_t(box.x0)) * 4;
    for (size_t i = 0; i < size_t(box.width()) * 4; ++i) hash = (hash ^ row[i]) * 1099511628211ull;
  }
  return hash;
}

// Repeats a picture's outermost pixels into the ring around it: a smooth
// draw samples its edge as it did on the picture's own texture, where the
// edge was clamped, instead of fading into the transparent gap.
void Extrude(Texture& page, const TextureAtlasRegion& r) {
  std::vector<uint8_t>& px = page.mutablePixels();
  const size_t w = size_t(page.width());
  auto at = [&](int x, int y) { return px.data() + (size_t(y) * w + size_t(x)) * 4; };
  for (int y = r.y; y < r.y + r.height; ++y) {
    std::memcpy(at(r.x - 1, y), at(r.x, y), 4);
    std::memcpy(at(r.x + r.width, y), at(r.x + r.width - 1, y), 4);
  }
  std::memcpy(at(r.x - 1, r.y - 1), at(r.x - 1, r.y), size_t(r.width + 2) * 4);
  std::memcpy(at(r.x - 1, r.y + r.height), at(r.x - 1, r.y + r.height - 1), size_t(r.width + 2) * 4);
}

}  // namespace

TextureAtlas::TextureAtlas(int pageSize, std::string name) : pageSize_(std::max(pageSize, 16)), name_(std::move(name)) {}

void TextureAtlas::OpenPage() {
  pages_.push_back(std::make_shared<Texture>(pageSize_, pageSize_, name_ + " page " + std::to_string(pages_.size())));
  shelves_.emplace_back();
  pageBottom_.push_back(0);
  // The white patch plain rectangles are drawn from; sampled at its middle,
  // so smooth scaling sees only white.
  Region white;
  if (Place(kWhitePatch, kWhitePatch, white)) {
    Texture& page = *pages_.back();
    for (int y = 0; y < kWhitePatch; ++y) {
      for (int x = 0; x < kWhitePatch; ++x) page.SetPixel(white.x + x, white.y + y, {255, 255, 255, 255});
    }
    page.SetWhiteTexel({(float(white.x) + kWhitePatch * 0.5f) / float(pageSize_),
                        (float(white.y) + kWhitePatch * 0.5f) / float(pageSize_)});
  }
}

bool TextureAtlas::Place(int width, int height, Region& out) {
  const int w = width + kPadding, h = height + kPadding;
  if (w > pageSize_ || h > pageSize_) return false;
  if (pages_.empty()) OpenPage();
  auto tryPage = [&](int page) {
    std::vector<Shelf>& shelves = shelves_[page];
    // The shelf that wastes the fewest rows; else a new shelf below them.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
      if (shelf.height >= h && pageSize_ - shelf.x >= w && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
      if (pageSize_ - pageBottom_[page] < h) return false;
      shelves.push_back({pageBottom_[page], h, 0});
      pageBottom_[page] += h;
      best = &shelves.back();
    }
    out = {page, best->x + kPadding / 2, best->y + kPadding / 2, width, height};
    best->x += w;
    usedPixels_ += size_t(w) * size_t(h);
    return true;
  };
  if (tryPage(int(pages_.size()) - 1)) return true;
  OpenPage();
  return tryPage(int(pages_.size()) - 1);
}

SpritePtr TextureAtlas::Add(const Sprite& sprite, bool trim) {
  if (!sprite.texture || sprite.texture->IsEmpty()) return nullptr;
  const Texture& source = *sprite.texture;
  const PixelBox full = BoxOf(source, sprite.rect);
  if (full.width() <= 0 || full.height() <= 0) return nullptr;
  PixelBox box = full;
  if (trim) {
    box = VisibleBox(source, full);
    // A picture with nothing visible keeps one pixel, so it still has a place.
    if (box.width() <= 0) box = {full.x0, full.y0, full.x0 + 1, full.y0 + 1};
  }

  const uint64_t hash = HashPixels(source, box);
  Region region;
  bool found = false;
  for (auto [it, end] = byContent_.equal_range(hash); it != end && !found; ++it) {
    const Region& r = it->second;
    if (r.width != box.width() || r.height != box.height()) continue;
    const Texture& page = *pages_[r.page];
    bool same = true;
    for (int y = 0; y < r.height && same; ++y) {
      const uint8_t* a = page.pixels().data() + (size_t(r.y + y) * size_t(page.width()) + size_t(r.x)) * 4;
      const uint8_t* b = source.pixels().data() + (size_t(box.y0 + y) * size_t(source.width()) + size_t(box.x0)) * 4;
      same = std::memcmp(a, b, size_t(r.width) * 4) == 0;
    }
    if (same) {
      region = r;
      found = true;
    }
  }
  if (!found) {
    if (!Place(box.width(), box.height(), region)) return nullptr;
    Texture& page = *pages_[region.page];
    std::vector<uint8_t>& dst = page.mutablePixels();
    for (int y = 0; y < region.height; ++y) {
      const uint8_t* from = source.pixels().data() + (size_t(box.y0 + y) * size_t(source.width()) + size_t(box.x0)) * 4;
      std::memcpy(dst.data() + (size_t(region.y + y) * size_t(page.width()) + size_t(region.x)) * 4, from,
                  size_t(region.width) * 4);
    }
    if (!trim) Extrude(page, region);
    page.MarkChanged({float(region.x - 1), float(region.y - 1), float(region.width + 2), float(region.height + 2)});
    byContent_.emplace(hash, region);
  }

  auto copy = std::make_shared<Sprite>(sprite);
  copy->atlasTried = true;
  copy->texture = pages_[region.page];
  copy->rect = {float(region.x), float(region.y), float(region.width), float(region.height)};
  if (trim) {
    // The pivot is measured from the bottom-left corner in fractions of the rect.
    const float pivotX = sprite.rect.x + sprite.pivot.x * sprite.rect.width;
    const float pivotY = sprite.rect.yMax() - sprite.pivot.y * sprite.rect.height;  // in texture rows
    copy->pivot = {(pivotX - float(box.x0)) / float(box.width()), (float(box.y1) - pivotY) / float(box.height())};
  }
  return copy;
}

}  // namespace engine
