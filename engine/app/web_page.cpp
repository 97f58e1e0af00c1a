#include "engine/app/web_page.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "engine/app/application.h"
#include "engine/core/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_automation.h"

namespace engine {
namespace {

bool pageVisible = true;
std::string lastShownScene;

void SetVisible(bool visible) {
  if (visible == pageVisible) return;
  pageVisible = visible;
  if (!visible) {
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
  } else {
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
  }
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  SetVisible(!event->hidden);
  return EM_FALSE;
}

// The page's own listeners. A history entry of ours turns the back gesture
// into a popstate the game hears; it is pushed on a touch, since browsers
// skip entries a page adds without one. The first touches and keys also
// wake SDL's audio context.
EM_JS(void, engine_page_install, (), {
  var canvas = Module['canvas'];
  var stop = function(event) { event.preventDefault(); };
  if (canvas) {
    canvas.addEventListener('contextmenu', stop);
    canvas.addEventListener('selectstart', stop);
  }
  var armed = false;
  var gesture = function() {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    if (!armed && window.history && history.pushState) {
      history.pushState({drumfield: true}, "");
      armed = true;
    }
  };
  ['touchend', 'mouseup', 'keydown'].forEach(function(type) {
    document.addEventListener(type, gesture, true);
  });
  window.addEventListener('popstate', function() {
    armed = false;
    _engine_page_back();
  });
  Module['engineLocate'] = function(name) {
    var bytes = lengthBytesUTF8(name) + 1;
    var text = _malloc(bytes);
    stringToUTF8(name, text, bytes);
    var answer = UTF8ToString(_engine_page_locate(text));
    _free(text);
    if (!answer) return null;
    var n = answer.split(' ').map(Number);
    var page = Module['canvas'].getBoundingClientRect();
    var sx = page.width / Module['canvas'].width;
    var sy = page.height / Module['canvas'].height;
    return {x: page.left + n[0] * sx, y: page.top + n[1] * sy, left: page.left + n[2] * sx,
            top: page.top + n[3] * sy, width: n[4] * sx, height: n[5] * sy};
  };
  Module['engineScene'] = function() { return UTF8ToString(_engine_page_scene()); };
  Module['engineMemory'] = function() { return HEAP8.length; };
});

EM_JS(void, engine_page_scene_shown, (const char* name), {
  var scene = UTF8ToString(name);
  if (typeof performance !== 'undefined' && performance.mark) performance.mark('scene-shown:' + scene);
  if (Module['onSceneShown']) Module['onSceneShown'](scene);
});

}  // namespace

extern "C" {

// The phone's back button, as SDL reports it on phones.
EMSCRIPTEN_KEEPALIVE void engine_page_back() {
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.state = SDL_PRESSED;
  press.key.keysym.sym = SDLK_AC_BACK;
  press.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&press);
  SDL_Event release = press;
  release.type = SDL_KEYUP;
  release.key.state = SDL_RELEASED;
  SDL_PushEvent(&release);
}

// "x y left top width height" in window pixels: the point tapnode taps, and
// the node's rectangle when it is a UI node (else the point, of no size).
// Empty when nothing has the name, and outside development builds.
EMSCRIPTEN_KEEPALIVE const char* engine_page_locate(const char* name) {
  static std::string answer;
  answer.clear();
  if (!Application::isDevelopmentBuild()) return answer.c_str();
  const auto point = UiAutomation::Locate(name);
  if (!point) return answer.c_str();
  Rect box{point->x, point->y, 0, 0};
  if (Node* node = UiAutomation::FindUiNode(name)) box = node->GetBehaviour<RectTransform>()->ScreenRect();
  // Located in the game's screen; the page sees the whole window.
  const Vec2 origin{float(Application::platform().ScreenOrigin().x), float(Application::platform().ScreenOrigin().y)};
  char text[160];
  std::snprintf(text, sizeof text, "%g %g %g %g %g %g", double(point->x + origin.x), double(point->y + origin.y),
                double(box.x + origin.x), double(box.y + origin.y), double(box.width), double(box.height));
  answer = text;
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* engine_page_scene() {
  static std::string answer;
  answer = Application::isDevelopmentBuild() ? SceneManager::ActiveSceneName() : std::string();
  return answer.c_str();
}

}  // extern "C"

void WebPage::Install() {
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
  engine_page_install();
}

void WebPage::FrameShown() {
  const std::string scene = SceneManager::ActiveSceneName();
  if (scene == lastShownScene) return;
  lastShownScene = scene;
  engine_page_scene_shown(scene.c_str());
}

}  // namespace engine
