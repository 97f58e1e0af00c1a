#pragma once
#include <string>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

// A straight-alpha RGBA copy of any SDL surface; null when it cannot be converted.
TexturePtr TextureFromSdlSurface(SDL_Surface* surface, const std::string& name);

}  // namespace engine
