#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

// Software rendering into a memory surface: no display or GPU needed
// (SDL_VIDEODRIVER=dummy is fine). Headless runs draw every frame here;
// the window uses one to take screenshots.
class SurfaceRenderer {
 public:
  SurfaceRenderer();
  ~SurfaceRenderer();
  SurfaceRenderer(const SurfaceRenderer&) = delete;
  SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

  // Recreates the surface at `size`; false (and no surface) for a zero or
  // impossible size.
  bool Resize(Int2 size);
  Int2 size() const { return size_; }
  bool Draw(const DrawList& list);
  // The list at `origin` of the surface, the rest filled as letterbox bars.
  bool Draw(const DrawList& list, Int2 origin);
  // Writes the last frame as PNG (through WriteFileSafely); false, with the
  // reason in the log, when nothing was drawn or the file cannot be written.
  bool SavePng(const std::string& path) const;
  // RGBA of one pixel of the last frame (tests); transparent black outside.
  Rgba PixelAt(int x, int y) const;
  bool HasFrame() const { return drawn_; }
  // Geometry calls the last frame took.
  size_t lastDrawCalls() const;

 private:
  Int2 size_{};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  bool drawn_ = false;
};

}  // namespace engine
