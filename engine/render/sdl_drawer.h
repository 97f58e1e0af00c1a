#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws a DrawList with an SDL_Renderer (accelerated, software or on a
// surface), one call per batch of draw_batches.h. Colour multiply is the vertex colour; grayscale draws from a
// grey copy of the texture; the added tint is a second, additive draw of a
// white silhouette of the texture coloured by tint.rgb * tint.a, which adds
// exactly tint * coverage on top of the multiplied picture. (Where a
// half-transparent pixel's colour plus tint passes 1, the sum is clamped
// after blending rather than before, which makes it slightly brighter.)
// A quad that can only cover what is under it (an opaque texture or colour
// at full strength) is drawn without blending, which gives the same pixels
// for less work: a software rasteriser spends much of a battle frame on the
// floor.
class SdlDrawer {
 public:
  explicit SdlDrawer(SDL_Renderer* renderer);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  void Draw(const DrawList& list);
  // Draws the list with its top-left corner at `origin` of a target of size
  // `output`, and fills what the list does not cover with `barColor`
  // (a letterboxed game screen).
  void Draw(const DrawList& list, Int2 origin, Int2 output);
  static constexpr Rgba kBarColor{0.02f, 0.02f, 0.03f, 1};
  // Drops every GPU copy (the renderer is about to go away).
  void ReleaseAll();
  size_t cachedTextures() const { return cache_.size(); }
  // Geometry calls the last Draw made (CountDrawCalls predicts them).
  size_t lastDrawCalls() const { return drawCalls_; }

  // Frames between sweeps that free copies of textures nobody holds.
  static constexpr int kSweepInterval = 120;

 private:
  enum Variant { kNormal, kGray, kSilhouette, kVariants };
  enum class Blend { kNone, kBlend, kAdd };
  void FillBars(Int2 origin, Int2 screen, Int2 output);
  struct Entry {
    std::weak_ptr<Texture> source;
    uint32_t version = 0;
    SDL_Texture* variants[kVariants] = {};
  };
  // The GPU copy of `texture` in `variant`.
  SDL_Texture* Resolve(const TexturePtr& texture, Variant variant);
  void Flush();
  void Sweep();

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> cache_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  Blend batchBlend_ = Blend::kBlend;
  int frames_ = 0;
  size_t drawCalls_ = 0;
};

}  // namespace engine
