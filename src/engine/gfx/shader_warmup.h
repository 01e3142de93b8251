// The renderer's programs compiled ahead, on a thread and an offscreen display of their own, while the main thread
// makes the window and the first scene. A driver that keeps compiled shaders in a cache on disk (Mesa's does) then
// finds them there when the first frame draws: on the software renderer an empty cache otherwise costs that frame
// the compilation of both programs, the largest part of a first launch's wait.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/gfx/window.h"

namespace engine {

class ShaderWarmup {
 public:
  // Starts the thread; nullptr where nothing could be gained: the driver's cache is switched off, or the window
  // is drawn by SDL's offscreen driver.
  static std::unique_ptr<ShaderWarmup> Start();
  // Stops the thread after the step it is in and waits for it.
  ~ShaderWarmup();
  ShaderWarmup(const ShaderWarmup&) = delete;
  ShaderWarmup& operator=(const ShaderWarmup&) = delete;

  struct Outcome {
    double waitedMs = -1;  // -1: not waited for
    std::string unused;    // why the work done ahead is of no use to the window, where it is not
  };
  // With the window's context current: waits for the thread to finish where it draws on the same driver into the
  // same colour buffer, so that the draws that follow find its work in the cache. Returns at once where its work
  // is of no use: another driver, another buffer, or the thread failed.
  Outcome Await();

 private:
  ShaderWarmup() = default;
  void Run();
  void Finish(std::string failure);

  enum class Stage { Starting, Drawing, Done, Failed };
  std::mutex mutex_;
  std::condition_variable changed_;
  Stage stage_ = Stage::Starting;
  std::string renderer_;
  std::string failure_;
  ColorBits bits_;
  std::atomic<bool> stop_{false};
  std::unique_ptr<ExitHold> hold_;
  std::thread thread_;
};

}  // namespace engine
