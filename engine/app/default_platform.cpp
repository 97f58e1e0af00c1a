#include "engine/app/default_platform.h"

#include "engine/core/log.h"
#include "engine/render/headless_platform.h"
#include "engine/render/window_platform.h"

namespace engine {

std::unique_ptr<Platform> MakeDefaultPlatform(const RunOptions& options) {
  if (!options.headless) {
    if (auto window = WindowPlatform::Create(options.size, "Drumfield")) return window;
    PlatformLog::Info("No display; running headless");
  }
  return std::make_unique<HeadlessPlatform>(options.size);
}

}  // namespace engine
