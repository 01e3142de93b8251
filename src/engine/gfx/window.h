// The game's one window and its OpenGL ES 3.0 context. The application owns it; the renderer draws into it.
// Creation fails with a message rather than an exception, so the caller can print one clear line.
#pragma once
#include <memory>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

#include "engine/gfx/letterbox.h"

namespace engine {

// The colour buffer every window asks for, with neither depth nor stencil.
struct ColorBits {
  int red = 8, green = 8, blue = 8, alpha = 0;
  bool operator==(const ColorBits&) const = default;
};
inline constexpr ColorBits kWindowColorBits{};

struct WindowOptions {
  std::string title = "Larder";
  // Zero means 9:16 fitted to the display.
  glm::ivec2 size{0, 0};
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
  // Made without showing it; Show puts it on screen.
  bool hidden = false;
};

class Window {
 public:
  // Returns the window, or the reason it could not be made.
  static std::variant<std::unique_ptr<Window>, std::string> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Window size in points (what pointer events are in) and drawable size in pixels (larger on high-DPI).
  glm::ivec2 Size() const;
  glm::ivec2 DrawableSize() const;
  // Letterbox over the window points, for pointer mapping, and over the drawable pixels, for the viewport.
  Letterbox WindowLetterbox() const { return Letterbox::Fit(Size()); }
  Letterbox DrawableLetterbox() const { return Letterbox::Fit(DrawableSize()); }

  // The window's icon from an image file (SVG or PNG); false when it cannot be read.
  bool SetIcon(const std::string& path);
  void SetVsync(bool on);
  void SetSize(glm::ivec2 size);
  void Show();
  // Shows the frame the renderer finished.
  void Present();
  // Whether the window's buffer still holds the last frame after Present, so a frame may redraw only a part.
  bool KeepsBackBuffer() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Xlib ends the process with exit() when the display's connection breaks, which can happen while the window is
// being made: the libraries' teardown at exit must not run under work that start-up does on threads of its own.
// While such a hold is kept, that end first waits for it to be let go, for a few seconds at most.
class ExitHold {
 public:
  ExitHold();
  ~ExitHold();
  ExitHold(const ExitHold&) = delete;
  ExitHold& operator=(const ExitHold&) = delete;
};

// Keeps the GL driver loaded for the rest of the process once something has loaded it: the leak checker takes
// the caches of a driver unloaded for leaks it cannot even name.
void PinGlDriver();

}  // namespace engine
