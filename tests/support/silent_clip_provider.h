#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_provider.h"
#include "engine/audio/audio_clip.h"

namespace testing_support {

// Answers every sound under the given folders with a silent clip of
// `samples` at 44.1 kHz, so audio tests see exactly which clips the game
// asked for. Names containing "missing" stay absent, for the miss paths.
class SilentClipProvider : public engine::AssetProvider {
 public:
  static constexpr int kRate = 44100;

  explicit SilentClipProvider(std::vector<std::string> folders, size_t samples)
      : folders_(std::move(folders)), samples_(samples) {}

  engine::AudioClipPtr LoadAudio(const std::string& path) override {
    if (path.find("missing") != std::string::npos) return nullptr;
    for (const std::string& folder : folders_) {
      if (path.starts_with(folder)) {
        return engine::AudioClip::FromSamples(path, std::vector<int16_t>(samples_, 0), kRate, 1);
      }
    }
    return nullptr;
  }

 private:
  std::vector<std::string> folders_;
  size_t samples_;
};

}  // namespace testing_support
