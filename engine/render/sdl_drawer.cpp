/*
 * Turns a draw list into SDL geometry calls. Draw walks the quads in order, DrawBatcher decides
 * where a new call starts, and Flush submits the collected vertices under one texture, clip and
 * blend mode. Resolve supplies the textures from a cache keyed by texture id, creating variants on
 * demand and refreshing them when the source's version changes. The cache refers to its sources
 * weakly, so Sweep can free copies whose source is gone.
 */
#include "engine/render/sdl_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/draw_batches.h"

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest byte: 0.5 gives 128, where plain truncation would give 127.
Uint8 ToByte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Rounds outward so that partly covered pixels stay inside: x from 10.4 to 20.2 becomes 10 to 21,
// a width of 11.
SDL_Rect ToSdlRect(const Rect& r) {
  int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

// The renderer must still exist here, because destroying an SDL renderer also frees its textures.
SdlDrawer::~SdlDrawer() { ReleaseAll(); }

void SdlDrawer::ReleaseAll() {
  for (auto& [id, entry] : cache_) {
    for (SDL_Texture*& t : entry.variants) {
      if (t) SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  cache_.clear();
}

namespace {

// The pixels of `area` of `texture` as `variant` shows them, uploaded into `gpu`.
void Upload(SDL_Texture* gpu, const Texture& texture, int variant, const SDL_Rect& area) {
  const std::vector<uint8_t>& src = texture.pixels();
  const size_t pitch = size_t(texture.width()) * 4;
  const uint8_t* first = src.data() + size_t(area.y) * pitch + size_t(area.x) * 4;
  // Unconverted pixels go straight from the source: the pitch makes SDL step over the columns
  // outside the area.
  if (variant == 0) {
    SDL_UpdateTexture(gpu, &area, first, int(pitch));
    return;
  }
  // Converted a strip of rows at a time: a whole atlas page's copy would
  // need as much memory again as the page for a moment (and a WebAssembly
  // heap never gives it back).
  constexpr int kStripRows = 64;
  std::vector<uint8_t> pixels(size_t(area.w) * size_t(std::min(area.h, kStripRows)) * 4);
  for (int top = 0; top < area.h; top += kStripRows) {
    // The last strip may be shorter: 150 rows go up as 64, 64 and 22.
    const int rows = std::min(kStripRows, area.h - top);
    for (int y = 0; y < rows; ++y) {
      const uint8_t* row = first + size_t(top + y) * pitch;
      uint8_t* out = pixels.data() + size_t(y) * size_t(area.w) * 4;
      for (int x = 0; x < area.w * 4; x += 4) {
        if (variant == 1) {
          const uint8_t l = ToByte(Luminance(row[x] / 255.0f, row[x + 1] / 255.0f, row[x + 2] / 255.0f));
          out[x] = out[x + 1] = out[x + 2] = l;
        } else {
          out[x] = out[x + 1] = out[x + 2] = 255;
        }
        // Alpha is kept in both conversions, so the copy covers the same pixels as the picture.
        out[x + 3] = row[x + 3];
      }
    }
    const SDL_Rect strip{area.x, area.y + top, area.w, rows};
    SDL_UpdateTexture(gpu, &strip, pixels.data(), area.w * 4);
  }
}

}  // namespace

SDL_Texture* SdlDrawer::Resolve(const TexturePtr& texture, Variant variant) {
  if (!texture || texture->IsEmpty()) return nullptr;
  Entry& entry = cache_[texture->id()];
  // A new entry's empty reference counts as expired too, so this line also fills in fresh entries.
  if (entry.source.expired()) entry.source = texture;
  const int w = texture->width(), h = texture->height();
  if (entry.version != texture->version()) {
    // A page that took a few more pictures sends only those.
    std::vector<Rect> changed;
    // Version 0 is a new entry's value, with no copies to patch. If the changes cannot be listed,
    // the copies are dropped and recreated when next asked for.
    if (entry.version != 0 && texture->ChangesSince(entry.version, changed)) {
      for (int v = 0; v < kVariants; ++v) {
        // Variants not created yet need no patch, since their first upload takes the whole current
        // picture.
        if (!entry.variants[v]) continue;
        for (const Rect& r : changed) {
          // Clamped to the texture, with the far edge never before the near one; rectangles left
          // empty are skipped.
          const int x0 = std::clamp(int(r.x), 0, w), y0 = std::clamp(int(r.y), 0, h);
          const int x1 = std::clamp(int(r.xMax()), x0, w), y1 = std::clamp(int(r.yMax()), y0, h);
          if (x1 > x0 && y1 > y0) Upload(entry.variants[v], *texture, v, {x0, y0, x1 - x0, y1 - y0});
        }
      }
    } else {
      for (SDL_Texture*& t : entry.variants) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
      }
    }
    entry.version = texture->version();
  }
  // A reference into the entry, so the assignment below also stores the new copy in the cache.
  SDL_Texture*& gpu = entry.variants[variant];
  if (gpu) return gpu;

  gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  // The slot stays null after a failure, so the next Resolve tries again.
  if (!gpu) {
    PlatformLog::Error("Cannot upload the texture '" + texture->name() + "' (" + std::to_string(w) + "x" +
                       std::to_string(h) + "): " + SDL_GetError());
    return nullptr;
  }
  Upload(gpu, *texture, variant, {0, 0, w, h});
  SDL_SetTextureScaleMode(gpu, texture->smoothScaling() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Prepares the silhouette early. The recursion ends after one step, because only kNormal asks
  // for it, and it finds the entry already up to date.
  if (variant == kNormal && texture->silhouetteAhead()) Resolve(texture, kSilhouette);
  return gpu;
}

// Submits and empties the current batch. It must run before the clip or batchTexture_ changes,
// since the vertices do not carry that state themselves.
void SdlDrawer::Flush() {
  if (indices_.empty()) return;
  // The mode is taken when the draw is queued, so one texture can be drawn
  // both ways in a frame.
  const SDL_BlendMode mode = batchBlend_ == Blend::kNone  ? SDL_BLENDMODE_NONE
                            : batchBlend_ == Blend::kAdd ? SDL_BLENDMODE_ADD
                                                         : SDL_BLENDMODE_BLEND;
  if (batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_, mode);
  } else {
    // Geometry without a texture takes its blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void SdlDrawer::Draw(const DrawList& list) { Draw(list, {0, 0}, list.screenSize()); }

void SdlDrawer::Draw(const DrawList& list, Int2 origin, Int2 output) {
  const Vec2 shift{float(origin.x), float(origin.y)};
  Rgba bg = list.clearColor;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
  SDL_RenderClear(renderer_);

  bool clipOn = false;
  Rect clip;
  drawCalls_ = 0;
  batchTexture_ = nullptr;
  batchBlend_ = Blend::kBlend;
  bool batchUsable = true;  // false while the run's texture failed to upload
  DrawBatcher batcher;
  auto toBlend = [](DrawBlend b) {
    return b == DrawBlend::kNone ? Blend::kNone : b == DrawBlend::kAdd ? Blend::kAdd : Blend::kBlend;
  };

  for (const DrawQuad& q : list.quads()) {
    if (q.texture && q.texture->IsEmpty()) continue;
    QuadDraw draws[2];
    // A quad can need two draws: the picture and its additive tint.
    const int count = DrawsOf(q, q.texture && q.texture->IsOpaque(), draws);
    for (int i = 0; i < count; ++i) {
      const QuadDraw& d = draws[i];
      const DrawBatcher::Placed placed = batcher.Add(q, d);
      if (placed.newCall) {
        Flush();
        // The clip rectangles are compared only for clipped quads, and SDL is called only when
        // something changed.
        if (q.clipped != clipOn || (q.clipped && !(q.clip == clip))) {
          clipOn = q.clipped;
          clip = q.clip;
          if (clipOn) {
            SDL_Rect r = ToSdlRect({clip.x + shift.x, clip.y + shift.y, clip.width, clip.height});
            SDL_RenderSetClipRect(renderer_, &r);
          } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
          }
        }
        batchTexture_ = nullptr;
        batchUsable = true;
        if (q.texture) {
          batchTexture_ = Resolve(q.texture, d.variant == TextureVariant::kGray         ? kGray
                                             : d.variant == TextureVariant::kSilhouette ? kSilhouette
                                                                                        : kNormal);
          batchUsable = batchTexture_ != nullptr;
        }
      }
      // Assigned for every placed draw, not just at a new call; Flush uses the value of the latest
      // one.
      batchBlend_ = toBlend(placed.blend);
      // After a failed upload nothing is collected, so the next Flush finds an empty batch and
      // makes no call.
      if (!batchUsable) continue;
      const SDL_Color color{ToByte(d.color.r), ToByte(d.color.g), ToByte(d.color.b), ToByte(d.color.a)};
      const int base = int(vertices_.size());
      // A draw placed fromWhite samples one white texel of the batch's texture at all four
      // corners, so only its vertex colour shows and it can share the call.
      const Vec2 white = placed.fromWhite ? batcher.current().texture->whiteTexel() : Vec2{};
      for (int k = 0; k < 4; ++k) {
        const Vec2 uv = placed.fromWhite ? white : q.uvs[k];
        vertices_.push_back({{q.corners[k].x + shift.x, q.corners[k].y + shift.y}, color, {uv.x, uv.y}});
      }
      // Two triangles share the diagonal between corners 0 and 2: with base 8 they are 8, 9, 10
      // and 8, 10, 11.
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
  }
  Flush();
  // The last quad's clip would otherwise cut the bars. They are filled after the quads, so they
  // also hide whatever reaches outside the game screen.
  SDL_RenderSetClipRect(renderer_, nullptr);
  FillBars(origin, list.screenSize(), output);
  if (++frames_ % kSweepInterval == 0) Sweep();
}

void SdlDrawer::FillBars(Int2 origin, Int2 screen, Int2 output) {
  if (origin.x <= 0 && origin.y <= 0 && screen.x >= output.x && screen.y >= output.y) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(kBarColor.r), ToByte(kBarColor.g), ToByte(kBarColor.b), 255);
  // A 540x960 screen at (690, 60) in a 1920x1080 output gets side bars 690 wide and 960 high, and
  // bars 60 high above and below. Sizes of zero or less are skipped in the loop.
  const SDL_Rect bars[] = {
      {0, 0, output.x, origin.y},                                                   // above
      {0, origin.y + screen.y, output.x, output.y - origin.y - screen.y},          // below
      {0, origin.y, origin.x, screen.y},                                            // left
      {origin.x + screen.x, origin.y, output.x - origin.x - screen.x, screen.y},    // right
  };
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  }
}

void SdlDrawer::Sweep() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.source.expired()) {
      for (SDL_Texture* t : it->second.variants) {
        if (t) SDL_DestroyTexture(t);
      }
      // erase returns the next entry, so the loop must not advance again.
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
