#include "engine/render/window_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/input/sdl_input.h"
#include "engine/render/render_passes.h"
#include "engine/render/sdl_drawer.h"
#include "engine/render/surface_renderer.h"

#ifdef __EMSCRIPTEN__
#include "engine/app/web_page.h"
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// In a browser the page's stylesheet sizes the canvas and its pixels follow
// the screen's density; the browser shows each frame when it paints, so the
// renderer asks for no swap interval of its own (which would reach for a
// frame loop that does not exist yet).
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
constexpr Uint32 kVsyncFlag = 0;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE;
constexpr Uint32 kVsyncFlag = SDL_RENDERER_PRESENTVSYNC;
#endif

// Mesa's software rasteriser (a machine or virtual display without a GPU)
// starts a thread per core. For a phone-sized frame, sharing the tiles out
// among them costs more than drawing them: two threads keep a windowed
// battle at 60 frames per second on a third less processor time than
// fifteen. A value the player set themselves wins.
constexpr const char* kSoftwareRasteriserThreads = "2";

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::Create(Int2 size, const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    PlatformLog::Info(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<WindowPlatform> p(new WindowPlatform());
  p->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(size.x, 1),
                                std::max(size.y, 1), kWindowFlags);
  if (!p->window_) {
    PlatformLog::Info(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  // Presenting in step with the display keeps a windowed game from drawing
  // frames nobody sees; PaceFrame still sleeps where the driver ignores it.
  setenv("LP_NUM_THREADS", kSoftwareRasteriserThreads, /*overwrite=*/0);
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | kVsyncFlag);
  if (!p->renderer_ && kVsyncFlag) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED);
  p->accelerated_ = p->renderer_ != nullptr;
  if (!p->renderer_) {
    PlatformLog::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!p->renderer_) {
    PlatformLog::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  p->drawer_ = std::make_unique<SdlDrawer>(p->renderer_);
  p->RefreshSize();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(p->renderer_, &info);
  p->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(p->window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    p->refreshRate_ = mode.refresh_rate;
  }
  PlatformLog::Info("Window " + std::to_string(p->size_.x) + "x" + std::to_string(p->size_.y) + ", renderer " +
                    (info.name ? info.name : "?") + (p->accelerated_ ? "" : " (software)") +
                    (p->vsync_ ? ", vsync" : "") + ", " + std::to_string(p->refreshRate_) + " Hz");
  return p;
}

WindowPlatform::~WindowPlatform() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowPlatform::RefreshSize() {
  int w = 0, h = 0;
  int pointsW = 0, pointsH = 0;
  if (window_) SDL_GetWindowSize(window_, &pointsW, &pointsH);
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
    SetOutputSize({w, h});
  } else if (window_) {
    w = pointsW;
    h = pointsH;
    SetOutputSize({w, h});
  }
  pointScale_ = {pointsW > 0 ? float(w) / float(pointsW) : 1.0f, pointsH > 0 ? float(h) / float(pointsH) : 1.0f};
}

void WindowPlatform::SetWindowSize(Int2 size) {
#ifdef __EMSCRIPTEN__
  // A page's canvas is as large as the page makes it; a size of our own
  // would stretch the picture over it.
  (void)size;
#else
  if (window_ && size.x > 0 && size.y > 0) SDL_SetWindowSize(window_, size.x, size.y);
#endif
  RefreshSize();
}

void WindowPlatform::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (FeedSdlInputEvent(e, output_, {float(origin_.x), float(origin_.y)}, pointScale_)) continue;
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Application::Quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (!paused_) Application::NotifyPause(paused_ = true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (paused_) Application::NotifyPause(paused_ = false);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            RefreshSize();
            break;
#ifndef __EMSCRIPTEN__
          // A page follows its visibility instead (WebPage), the way a phone
          // app follows being sent to the background.
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::NotifyFocus(false);
            break;
#endif
          case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            if (!paused_) Application::NotifyPause(paused_ = true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            RefreshSize();
            if (paused_) Application::NotifyPause(paused_ = false);
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

void WindowPlatform::Render() {
  RenderPasses::BuildFrame(frame_, size_);
  // A minimised or zero-size window has nothing to show.
  if (minimized_ || size_.x <= 0 || size_.y <= 0) return;
  drawer_->Draw(frame_, origin_, output_);
  SDL_RenderPresent(renderer_);
#ifdef __EMSCRIPTEN__
  WebPage::FrameShown();
#endif
}

bool WindowPlatform::SaveScreenshot(const std::string& path) {
  SurfaceRenderer surface;
  if (!surface.Resize(frame_.screenSize()) || !surface.Draw(frame_)) return false;
  return surface.SavePng(path);
}

int WindowPlatform::FrameRateCap(int targetFrameRate, int refreshRate) {
  const int display = refreshRate > 0 ? refreshRate : kFallbackRefreshRate;
  return targetFrameRate > 0 ? std::min(targetFrameRate, display) : display;
}

void WindowPlatform::PaceFrame(int targetFrameRate) {
#ifdef __EMSCRIPTEN__
  // The browser calls each frame when it paints; sleeping would block the page.
  (void)targetFrameRate;
#else
  using Clock = std::chrono::steady_clock;
  auto now = Clock::now();
  // Never faster than the display: without this, a driver that ignores vsync
  // (a virtual display, software rendering) spins a whole core.
  const int rate = FrameRateCap(targetFrameRate, refreshRate_);
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  if (nextFrame_ == Clock::time_point{} || now > nextFrame_ + period) {
    nextFrame_ = now + period;  // first frame, or far behind: do not try to catch up
  } else {
    std::this_thread::sleep_until(nextFrame_);
    nextFrame_ += period;
  }
#endif
}

}  // namespace engine
