#pragma once
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/render/null_platform.h"

namespace engine::testing {

// A blank application with the null render backend at a fixed window size.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr Int2 kScreen{400, 800};
  void SetUp() override {
    Application::ResetForTests();
    auto platform = std::make_unique<NullPlatform>();
    platform->SetWindowSize(kScreen);
    platform_ = platform.get();
    Application::SetPlatform(std::move(platform));
  }
  void TearDown() override { Application::ResetForTests(); }
  NullPlatform* platform_ = nullptr;
};

}  // namespace engine::testing
