#pragma once
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/render/null_platform.h"

namespace engine::testing {

// The null render backend at a fixed window size, in the test's fresh game.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr Int2 kScreen{400, 800};
  void SetUp() override {
    auto platform = std::make_unique<NullPlatform>();
    platform->SetWindowSize(kScreen);
    platform_ = platform.get();
    Application::SetPlatform(std::move(platform));
  }
  NullPlatform* platform_ = nullptr;
};

}  // namespace engine::testing
