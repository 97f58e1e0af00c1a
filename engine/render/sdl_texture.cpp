/*
 * Copies an SDL surface into an engine texture, converting it to RGBA first and freeing only the
 * converted surface; the caller's own is left alone.
 */
#include "engine/render/sdl_texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

TexturePtr TextureFromSdlSurface(SDL_Surface* surface, const std::string& name) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad rows, so pitch can exceed width * 4; one block copy would then shift every later
    // row.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    std::copy(row, row + size_t(rgba->w) * 4, pixels.begin() + size_t(y) * size_t(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), name);
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace engine
