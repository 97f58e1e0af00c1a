/*
 * Keeps an RGBA image in memory with a version number and a bounded list of changed areas.
 * SetPixel and Fill mark the whole image changed, which empties the list, while marking an area
 * appends to it. ChangesSince answers from that list, and IsOpaque caches its scan against the
 * version.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Ids are unique in the process, across games; they are names, not state.
uint64_t NextTextureId() {
  // Atomic, so textures made on different threads get distinct ids; the first is 1.
  static std::atomic<uint64_t> next{0};
  return ++next;
}

}  // namespace

// The buffer is sized from the clamped members, which relies on width_ and height_ being declared
// before pixels_.
Texture::Texture(int width, int height, std::string name)
    : id_(NextTextureId()),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(size_t(width_) * size_t(height_) * 4, 0),
      name_(std::move(name)) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : id_(NextTextureId()), width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)) {
  const size_t expected = size_t(width_) * size_t(height_) * 4;
  if (rgba.size() == expected) {
    pixels_ = std::move(rgba);
  } else {
    pixels_.assign(expected, 0);
  }
}

Texture::Pixel Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* d = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  d[0] = p.r;
  d[1] = p.g;
  d[2] = p.b;
  d[3] = p.a;
  MarkChanged();
}

void Texture::Fill(Pixel p) {
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = p.r;
    pixels_[i + 1] = p.g;
    pixels_[i + 2] = p.b;
    pixels_[i + 3] = p.a;
  }
  MarkChanged();
}

void Texture::MarkChanged() {
  ++version_;
  changes_.clear();
  historyFrom_ = version_;
}

void Texture::MarkChanged(const Rect& area) {
  ++version_;
  if (changes_.size() >= kKeptChanges) {
    changes_.erase(changes_.begin(), changes_.begin() + long(kKeptChanges / 2));
    // If the oldest entry kept made version 130, history starts at 129: a copy at 129 needs only
    // the entries that remain.
    historyFrom_ = changes_.front().first - 1;
  }
  changes_.push_back({version_, area});
}

bool Texture::ChangesSince(uint32_t version, std::vector<Rect>& out) const {
  out.clear();
  // The current version itself passes and yields true with no areas.
  if (version < historyFrom_ || version > version_) return false;
  for (const auto& [made, area] : changes_) {
    if (made > version) out.push_back(area);
  }
  return true;
}

bool Texture::IsOpaque() const {
  if (opaqueVersion_ != version_) {
    // An empty texture counts as not opaque.
    opaque_ = !pixels_.empty();
    for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
    opaqueVersion_ = version_;
  }
  return opaque_;
}

}  // namespace engine
