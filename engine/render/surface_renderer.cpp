/*
 * Owns a memory surface, the software renderer drawing into it and the SdlDrawer on top, and hands
 * the pixels out as a PNG or single colours. Resize creates and tears down all three, and Draw
 * fills the surface. drawn_ records whether the current surface has received a frame, so SavePng
 * refuses a blank one.
 */
#include "engine/render/surface_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/render/sdl_drawer.h"

namespace engine {

SurfaceRenderer::SurfaceRenderer() = default;

// A zero size runs the teardown in Resize and returns before anything new is created.
SurfaceRenderer::~SurfaceRenderer() { Resize({0, 0}); }

bool SurfaceRenderer::Resize(Int2 size) {
  if (surface_ && size == size_) return true;
  // Order matters: the drawer's textures belong to the renderer, and the renderer draws into the
  // surface, so each goes before what it depends on.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  drawn_ = false;
  size_ = size;
  if (size.x <= 0 || size.y <= 0) return false;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    PlatformLog::Error("Cannot create a " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                       " frame surface: " + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    PlatformLog::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    // Surface and renderer exist together or not at all; with surface_ null, a later Resize to the
    // same size tries again.
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer_);
  return true;
}

bool SurfaceRenderer::Draw(const DrawList& list) { return Draw(list, {0, 0}); }

bool SurfaceRenderer::Draw(const DrawList& list, Int2 origin) {
  if (!renderer_) return false;
  drawer_->Draw(list, origin, size_);
  // SDL can queue draw commands; presenting carries them out, so the pixels are in the surface
  // before they are read.
  SDL_RenderPresent(renderer_);
  drawn_ = true;
  return true;
}

namespace {

// An SDL stream that collects what is written into a text, so the picture is
// encoded in memory and reaches the disk through WriteFileSafely.
size_t AppendToText(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* text = static_cast<std::string*>(stream->hidden.unknown.data1);
  text->append(static_cast<const char*>(data), size * count);
  // SDL counts objects, not bytes, so returning `count` reports a full write.
  return count;
}
Sint64 TextSize(SDL_RWops* stream) { return Sint64(static_cast<std::string*>(stream->hidden.unknown.data1)->size()); }
// Ignores the requested position and reports the end, since the text only grows by appending.
Sint64 TextEnd(SDL_RWops* stream, Sint64, int) { return TextSize(stream); }
int FreeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

bool EncodePng(SDL_Surface* surface, std::string& png, std::string& error) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    error = SDL_GetError();
    return false;
  }
  stream->size = TextSize;
  stream->seek = TextEnd;
  stream->write = AppendToText;
  stream->close = FreeStream;
  // The stream borrows the string, which must outlive the encoding.
  stream->hidden.unknown.data1 = &png;
  // The final 1 hands the stream over: SDL_image closes it, and FreeStream releases it.
  if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace

bool SurfaceRenderer::SavePng(const std::string& path) const {
  if (!surface_ || !drawn_) {
    PlatformLog::Info("Screenshot " + path + " not written: nothing is rendered");
    return false;
  }
  std::string png;
  std::string error;
  // A failed encoding skips the file write, and whichever step fails supplies the error text.
  if (!EncodePng(surface_, png, error) || !WriteFileSafely(path, png, &error)) {
    PlatformLog::Error("Cannot write the screenshot " + path + ": " + error);
    return false;
  }
  return true;
}

Rgba SurfaceRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Rgba::Clear();
  // Pitch counts bytes, so the row is found through a byte pointer before indexing 32-bit pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

size_t SurfaceRenderer::lastDrawCalls() const { return drawer_ ? drawer_->lastDrawCalls() : 0; }

}  // namespace engine
