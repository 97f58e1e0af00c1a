/*
 * Rasterises SVG text through SDL_image and copies the outcome into a texture, returning null if a
 * step fails.
 */
#include "engine/image/svg_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/render/sdl_texture.h"

namespace engine {
namespace {
constexpr int kMaxSide = 4096;  // what a texture may be at most
}

TexturePtr RasteriseSvg(std::string_view svg, Int2 size, const std::string& name) {
    if (svg.empty() || svg.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    const int w = std::clamp(size.x, 0, kMaxSide), h = std::clamp(size.y, 0, kMaxSide);
    SDL_Surface* surface = (w > 0 || h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    // The stream only points into `svg` and the loaders leave it open, so it is closed here, once
    // loading is over.
    SDL_RWclose(rw);
    if (!surface) return nullptr;
    TexturePtr texture;
    // The clamp above does not bound a side taken from the document or its proportions, so the
    // real surface is measured too.
    if (surface->w > 0 && surface->h > 0 && surface->w <= kMaxSide && surface->h <= kMaxSide)
        texture = TextureFromSdlSurface(surface, name);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace engine
