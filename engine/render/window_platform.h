#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/platform.h"
#include "engine/render/draw_list.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

// A desktop or phone window: SDL events feed Input and the application's
// lifecycle (focus, pause, quit); frames are drawn with an accelerated
// renderer, or SDL's software renderer when no accelerated one is available.
class WindowPlatform : public Platform {
 public:
  // Null when no window can be opened (no display); the reason is logged.
  static std::unique_ptr<WindowPlatform> Create(Int2 size, const std::string& title);
  ~WindowPlatform() override;

  void PollEvents() override;
  void Render() override;
  // Draws the last frame again in software and writes it as PNG.
  bool SaveScreenshot(const std::string& path) override;
  void SetWindowSize(Int2 size) override;
  bool IsHeadless() const override { return false; }
  void PaceFrame(int targetFrameRate) override;

  bool IsAccelerated() const { return accelerated_; }
  bool HasVsync() const { return vsync_; }
  // Frames per second a windowed run keeps to: the target, but never above
  // the display's refresh (60 when the display does not say).
  static int FrameRateCap(int targetFrameRate, int refreshRate);
  static constexpr int kFallbackRefreshRate = 60;
  const DrawList& lastFrame() const { return frame_; }

 private:
  WindowPlatform() = default;
  void RefreshSize();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawer> drawer_;
  DrawList frame_;
  bool accelerated_ = false;
  bool vsync_ = false;
  int refreshRate_ = kFallbackRefreshRate;
  Vec2 pointScale_{1, 1};  // window pixels per point SDL reports the mouse in
  bool minimized_ = false;
  bool paused_ = false;
  std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace engine
