/*
 * Translates SDL events into calls on Input, with mouse and finger positions both made relative to
 * `origin`. The result tells whether the event type is one handled here, so it is true even for an
 * event that is deliberately dropped.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <cctype>

#include "engine/input/input.h"

namespace engine {
namespace {

// SDL numbers the middle button before the right one, while here right is 1 and middle 2; other
// buttons give -1.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

std::string KeyNameFromSdl(int keycode) {
  // Android's back button shares the name that the Escape key gets below.
  if (keycode == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(SDL_Keycode(keycode));
  // tolower is undefined for negative values, which a plain char of a non-ASCII key name can have.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool FeedSdlInputEvent(const SDL_Event& e, Int2 windowSize, Vec2 origin, Vec2 scale) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports a touch as a mouse press; the finger events carry it,
      // and counting both would tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      int button = ButtonIndex(e.button.button);
      Vec2 p{float(e.button.x) * scale.x - origin.x, float(e.button.y) * scale.y - origin.y};
      // A button without an index still updates the pointer position.
      if (button < 0) {
        Input::PointerMove(p);
      } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        Input::PointerDown(p, button);
      } else {
        Input::PointerUp(p, button);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      Input::PointerMove({float(e.motion.x) * scale.x - origin.x, float(e.motion.y) * scale.y - origin.y});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are fractions of the window: 0.5 in a window 800 wide with origin 100
      // gives 300.
      Vec2 p{e.tfinger.x * float(windowSize.x) - origin.x, e.tfinger.y * float(windowSize.y) - origin.y};
      auto phase = e.type == SDL_FINGERDOWN   ? Input::TouchPhase::Began
                   : e.type == SDL_FINGERUP ? Input::TouchPhase::Ended
                                            : Input::TouchPhase::Moved;
      Input::TouchEvent(int(e.tfinger.fingerId), p, phase);
      return true;
    }
    case SDL_KEYDOWN:
      // A repeat would set the down edge again in later frames while the key is simply held.
      if (!e.key.repeat) Input::KeyDown(KeyNameFromSdl(e.key.keysym.sym));
      return true;
    case SDL_KEYUP:
      Input::KeyUp(KeyNameFromSdl(e.key.keysym.sym));
      return true;
    default:
      return false;
  }
}

}  // namespace engine
