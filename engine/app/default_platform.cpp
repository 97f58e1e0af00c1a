/*
 * Tries the window first and falls through to the memory surface, setting the audio backend on
 * whichever path is taken before the platform is returned.
 */
#include "engine/app/default_platform.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/core/log.h"
#include "engine/render/headless_platform.h"
#include "engine/render/window_platform.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/web_page.h"
#endif

namespace engine {

std::unique_ptr<Platform> MakeDefaultPlatform(const RunOptions& options) {
  if (!options.headless) {
    if (auto window = WindowPlatform::Create(options.size, "Drumfield")) {
      // Reached only once a window exists, so a failed Create leads to the null backend below.
      Audio::SetBackend(MixerAudioBackend::Open());  // silence when there is no device
#ifdef __EMSCRIPTEN__
      WebPage::Install();
#endif
      return window;
    }
    PlatformLog::Info("No display; running headless");
  }
  Audio::SetBackend(nullptr);
  return std::make_unique<HeadlessPlatform>(options.size);
}

}  // namespace engine
