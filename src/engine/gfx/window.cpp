#include "engine/gfx/window.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/gfx/gfx_log.h"

namespace engine {
namespace {

std::mutex holdsMutex;
std::condition_variable holdsChanged;
int holds = 0;

struct XlibDisplay;  // Xlib's Display, only passed on
using IoErrorHandler = int (*)(XlibDisplay*);
IoErrorHandler xlibIoErrorHandler = nullptr;

int EndOnceLetGo(XlibDisplay* display) {
  {
    std::unique_lock lock(holdsMutex);
    holdsChanged.wait_for(lock, std::chrono::seconds(3), [] { return holds == 0; });
  }
  return xlibIoErrorHandler ? xlibIoErrorHandler(display) : 0;
}

void WatchForALostDisplay() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Xlib is there where SDL's X11 video is; where it is not, no display can be lost this way.
    using Setter = IoErrorHandler (*)(IoErrorHandler);
    if (auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"))) {
      xlibIoErrorHandler = set(&EndOnceLetGo);
    }
  });
}

// Asks an EGL window surface to keep its back buffer across a swap, and whether it will: a frame can then be
// finished by drawing only what changed. A GLX context (no current EGL surface) and configs without the
// behaviour answer false.
bool KeepBackBuffer() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint id = 0, count = 0, types = 0;
  EGLConfig config = nullptr;
  if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return false;
  EGLint ask[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!eglChooseConfig(display, ask, &config, 1, &count) || count != 1) return false;
  if (!eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) || !(types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT))
    return false;
  EGLint behaviour = 0;
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool keepsBackBuffer = false;

  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// Exactly 9:16, at most 90% of the usable display either way.
glm::ivec2 DefaultSize() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {540, 960};
  int units = std::min(usable.h * 9 / 10 / 16, usable.w * 9 / 10 / 9);
  units = std::max(units, 10);
  return {units * 9, units * 16};
}

// SDL falls back to its offscreen driver when there is no display; a game nobody can see is a failure unless
// that driver was asked for (tests, screenshots).
bool InvisibleByAccident() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "offscreen") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || std::string_view(asked) != "offscreen";
}

// OpenGL ES 3.0 on the window's colour buffer, no depth nor stencil. Starting the video anew forgets these.
void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kWindowColorBits.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kWindowColorBits.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kWindowColorBits.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kWindowColorBits.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::variant<std::unique_ptr<Window>, std::string> Window::Create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fmt::format("cannot open a display: {}", SDL_GetError());
  auto impl = std::make_unique<Impl>();
  if (InvisibleByAccident()) return std::string("no display found (set DISPLAY, or SDL_VIDEODRIVER=offscreen)");
  glm::ivec2 size = options.size.x > 0 && options.size.y > 0 ? options.size : DefaultSize();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  // On X11, EGL rather than GLX where the player has not chosen: only an EGL surface can be asked to keep its
  // buffer across a swap. Where EGL cannot make the window, GLX is tried.
  const bool chooseEgl = SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) == nullptr;
  if (chooseEgl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  for (bool egl : {true, false}) {
    if (!egl) {
      if (!chooseEgl || impl->context) break;
      if (impl->window) SDL_DestroyWindow(impl->window), impl->window = nullptr;
      // Once it has tried EGL, SDL's X11 video keeps EGL's entry points for every later window and context: only
      // the video started anew goes back to GLX.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fmt::format("cannot open a display: {}", SDL_GetError());
    }
    AskForContext();
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
  }
  if (!impl->window) return fmt::format("cannot create a {}x{} window: {}", size.x, size.y, SDL_GetError());
  if (!impl->context) return fmt::format("cannot create an OpenGL ES 3.0 context: {}", SDL_GetError());
  SDL_GL_MakeCurrent(impl->window, impl->context);
  PinGlDriver();
  impl->keepsBackBuffer = KeepBackBuffer();
  std::unique_ptr<Window> window(new Window(std::move(impl)));
  window->SetVsync(options.vsync);
  return window;
}

glm::ivec2 Window::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {w, h};
}

glm::ivec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

bool Window::SetIcon(const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) return false;
  SDL_SetWindowIcon(impl_->window, icon);
  SDL_FreeSurface(icon);
  return true;
}

void Window::SetVsync(bool on) {
  // Adaptive first, as a missed frame then tears instead of halving the rate; not every driver has it.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  // Without it the frame loop keeps the pace itself.
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on)
    GfxLogWarning(fmt::format("vsync unavailable: {}", SDL_GetError()));
}

void Window::SetSize(glm::ivec2 size) { SDL_SetWindowSize(impl_->window, size.x, size.y); }

void Window::Show() { SDL_ShowWindow(impl_->window); }

bool Window::KeepsBackBuffer() const { return impl_->keepsBackBuffer; }

void Window::Present() { SDL_GL_SwapWindow(impl_->window); }

ExitHold::ExitHold() {
  WatchForALostDisplay();
  std::lock_guard guard(holdsMutex);
  ++holds;
}

ExitHold::~ExitHold() {
  {
    std::lock_guard guard(holdsMutex);
    --holds;
  }
  holdsChanged.notify_all();
}

// SDL unloads the GL driver with the window, and an offscreen display closed unloads it too. Pinning the loaded
// driver keeps its caches reachable; it would stay loaded anyway.
void PinGlDriver() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.ends_with("_dri.so") || name.find("libgallium") != std::string_view::npos) {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace engine
