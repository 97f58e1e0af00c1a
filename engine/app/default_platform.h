#pragma once
#include <memory>

#include "engine/app/platform.h"
#include "engine/app/runner.h"

namespace engine {

// The platform a run gets: headless runs render into a memory surface;
// otherwise a window, or the headless surface when no display can be
// opened (that is logged). Also chooses the audio backend: SDL_mixer for a
// window, silence (the recording null backend) headless or without a device.
std::unique_ptr<Platform> MakeDefaultPlatform(const RunOptions& options);

}  // namespace engine
