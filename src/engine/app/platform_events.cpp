/*
 * Turns SDL events into queued input and into flags for the application loop. The pump takes
 * events from SDL one at a time and passes each to a single switch, which either queues pointer,
 * key, text, wheel and focus input or marks the caller's state. The quit, resized and exposed
 * flags are only ever raised here, so the caller starts each pump with a fresh state. The
 * minimized flag moves both ways, so the caller must fill in its current value first, or an
 * unchanged window would seem restored.
 */
#include "engine/app/platform_events.h"

#include <SDL.h>

namespace engine {
namespace {

void Handle(const SDL_Event& e, Input& input, PlatformState& state) {
  switch (e.type) {
    case SDL_QUIT:
      state.quit = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.QueueFocusLost();
          break;
        // Without a window manager to iconify it, a minimised window is only unmapped: hidden is as good.
        case SDL_WINDOWEVENT_MINIMIZED:
        // Minimized and exposed can change several times in one pump; the last minimize or show
        // event decides `minimized`, while `exposed` stays raised.
        case SDL_WINDOWEVENT_HIDDEN:
          state.minimized = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          state.minimized = false;
          state.exposed = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          state.resized = true;
          state.exposed = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as a mouse event under this id. The finger cases below already
      // queue it, so letting it through would count one touch twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.QueuePointerMove({e.motion.x, e.motion.y});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        SDL_CaptureMouse(SDL_TRUE);  // a drag that leaves the window still ends
        input.QueuePointerDown({e.button.x, e.button.y});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        SDL_CaptureMouse(SDL_FALSE);
        input.QueuePointerUp({e.button.x, e.button.y});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int w = 0, h = 0;
      if (SDL_Window* win = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GL_GetCurrentWindow()) {
        SDL_GetWindowSize(win, &w, &h);
      }
      // Finger positions arrive as fractions of the window, mouse positions in window units: 0.5
      // across a 540-wide window becomes 270. If no window is found, the size stays zero and the
      // point falls at the origin.
      const glm::vec2 p{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
      if (e.type == SDL_FINGERDOWN) input.QueuePointerDown(p);
      if (e.type == SDL_FINGERUP) input.QueuePointerUp(p);
      if (e.type == SDL_FINGERMOTION) input.QueuePointerMove(p);
      break;
    }
    case SDL_MOUSEWHEEL:
      input.QueueWheel(static_cast<float>(e.wheel.y));
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.QueueBack();
      if (e.key.keysym.sym == SDLK_BACKSPACE) input.QueueKey(Input::kBackspace);
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.QueueKey(Input::kEnter);
      break;
    case SDL_TEXTINPUT:
      input.QueueText(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace

void PumpPlatformEvents(Input& input, PlatformState& state, int waitMs) {
  SDL_Event e;
  // The wait consumes the event it returns, so that event must be handled here or it would be
  // lost. The loop below then drains the rest without blocking.
  if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) Handle(e, input, state);
  while (SDL_PollEvent(&e)) Handle(e, input, state);
}

}  // namespace engine
