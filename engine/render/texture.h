#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

// An image in CPU memory: RGBA, 8 bits per channel, straight (not
// premultiplied) alpha, rows top to bottom, bytes in R, G, B, A order.
//
// Every texture has an id that is never reused, and a version that grows each
// time its pixels change. Backends keep GPU copies keyed by id and upload
// again when the version moves on; a copy whose texture is gone is dropped.
class Texture {
 public:
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  // A transparent texture of the given size (sizes below 0 count as 0).
  Texture(int width, int height, std::string name = {});
  // Takes `rgba` (width * height * 4 bytes); a buffer of the wrong size is
  // replaced by a transparent one.
  Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});

  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
  const std::string& name() const { return name_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Writable pixels; call MarkChanged() when done so backends upload again.
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  void MarkChanged();
  // Only `area` (texture pixels) changed: a backend holding an earlier
  // version uploads just the changed parts (an atlas page taking one more
  // picture), instead of the whole texture.
  void MarkChanged(const Rect& area);
  // The areas changed after `version` up to now; false when that history is
  // not kept any more (everything is to be uploaded again).
  bool ChangesSince(uint32_t version, std::vector<Rect>& out) const;
  // Partial changes remembered before backends are told to upload everything.
  static constexpr size_t kKeptChanges = 256;

  // Whether every texel's alpha is full (a picture that covers whatever is
  // under it); worked out once per version of the pixels.
  bool IsOpaque() const;

  // Transparent black outside the texture.
  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel p);  // ignores points outside; marks changed
  void Fill(Pixel p);

  // Texture coordinates of a patch of opaque white (an atlas page has
  // one), or negative when there is none: a backend draws plain colour
  // rectangles from it in the same call as the texture's pictures.
  Vec2 whiteTexel() const { return whiteTexel_; }
  bool HasWhiteTexel() const { return whiteTexel_.x >= 0; }
  void SetWhiteTexel(Vec2 uv) { whiteTexel_ = uv; }

  // Whether a backend should make the white silhouette copy (the added
  // tint of a hit flash) as soon as it uploads the texture, instead of at
  // the first flash: a large atlas page's copy takes a while to make, better
  // spent behind a loading curtain than mid-fight.
  bool silhouetteAhead() const { return silhouetteAhead_; }
  void SetSilhouetteAhead(bool ahead) { silhouetteAhead_ = ahead; }

  // Whether a scaled draw blends neighbouring texels. Pictures drawn at
  // about their own size (floor tiles) look the same without it, and a
  // software rasteriser then spends half as long on every pixel.
  bool smoothScaling() const { return smoothScaling_; }
  void SetSmoothScaling(bool smooth) {
    if (smooth != smoothScaling_) {
      smoothScaling_ = smooth;
      MarkChanged();
    }
  }

 private:
  uint64_t id_;
  uint32_t version_ = 1;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string name_;
  bool smoothScaling_ = true;
  Vec2 whiteTexel_{-1, -1};
  bool silhouetteAhead_ = false;
  // Partial changes, each with the version it made; complete after `historyFrom_`.
  std::vector<std::pair<uint32_t, Rect>> changes_;
  uint32_t historyFrom_ = 1;
  mutable uint32_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
