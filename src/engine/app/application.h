// The running program around a World: the data folder, the log file, preferences, fonts, and (unless headless)
// the window and renderer. The game's main and the drive both make one; the game runs its real-time loop, the
// drive steps frames itself and draws only when asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/clock.h"
#include "engine/data_dir.h"
#include "engine/world.h"

namespace engine {

class Window;
class Renderer;
class ShaderWarmup;
class FontLibrary;

struct AppConfig {
  std::string dataDir;
  std::string assetsDir;
  glm::ivec2 windowSize{0, 0};  // zero: 9:16 fitted to the display
  bool fullscreen = false;
  bool debug = false;
  // No window until something asks to draw (the drive).
  bool headless = false;
  std::shared_ptr<WallClock> clock;  // default: the system clock
  std::optional<uint32_t> seed;
  // The game's own check of its files, whose refusal (one line) must come before anything opens. It runs on a
  // thread of its own while the window is made, hidden, and Create waits for it before it opens the data folder:
  // its refusal is given as if it had run first, and the window never shows.
  std::function<std::optional<std::string>()> startCheck;
};

struct FrameTimes {
  double updateMs = 0;
  // The processor time the update took on its own thread: without the time the system gave to others.
  double updateCpuMs = 0;
  double drawMs = 0;
  int drawCalls = 0;
};

class Application {
 public:
  // Opens the data folder, log and preferences, loads the fonts, and opens the window unless headless. The
  // error is one line fit to print.
  static std::variant<std::unique_ptr<Application>, std::string> Create(const AppConfig& config);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  World& GetWorld() { return *world_; }
  DataDir& Data() { return data_; }
  const AppConfig& Config() const { return config_; }
  FontLibrary& Fonts() { return *fonts_; }
  Renderer* GetRenderer() { return renderer_.get(); }
  Window* GetWindow() { return window_.get(); }

  // The real-time loop until the window closes or Quit is called; returns the exit code.
  int Run();
  // Frames of `dt` seconds one after another, without drawing and without waiting, until Quit or the World asks
  // to close; returns the exit code. For work that needs no one to watch it.
  int RunUnpaced(double dt);
  // One frame of `dt` seconds: platform events (when there is a window), input, the world, and drawing if asked.
  void Step(double dt, bool draw);
  // Creates the window and renderer when headless; returns an error line or "".
  std::string EnsureDrawing();
  void Draw();
  bool SaveScreenshot(const std::string& path);
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  const FrameTimes& LastFrame() const { return last_; }
  // The window size the pointer is mapped from (the headless default is 540x960).
  glm::vec2 WindowSize() const;
  // The window size without a window; the design size (and so the screen a scene is built for) follows at once.
  void SetHeadlessSize(glm::vec2 size) {
    headlessSize_ = size;
    UpdateMapping();
  }

 private:
  Application() = default;
  void UpdateMapping();
  void SetPaused(bool paused);
  void Shutdown();
  // Makes the window (hidden until EnsureDrawing shows it); the reason it cannot be had is kept for EnsureDrawing.
  void MakeWindow(bool hidden);

  AppConfig config_;
  DataDir data_;
  std::unique_ptr<World> world_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<Window> window_;
  std::string windowError_;
  bool windowHidden_ = false;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<ShaderWarmup> warmup_;
  glm::vec2 headlessSize_{540, 960};
  bool quit_ = false;
  bool minimized_ = false;
  bool firstFrameShown_ = false;
  int framesDrawn_ = 0;  // counted up to 2
  std::string steppedScene_;
  bool shutDown_ = false;
  FrameTimes last_;
};

}  // namespace engine
