#include "engine/app/application.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/anim/clip_set.h"
#include "engine/app/platform_events.h"
#include "engine/app/scene_drawer.h"
#include "engine/audio/sound_device.h"
#include "engine/camera.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_events.h"
#include "engine/gfx/font_library.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader_warmup.h"
#include "engine/gfx/window.h"
#include "engine/log.h"

namespace engine {

namespace {

// How long this process has run, from the kernel's record of its start (in its clock ticks, 10 ms here).
double ProcessAgeMs() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which may itself hold spaces, in brackets; the start time is the 22nd.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22 && rest >> field;) ++i;
  unsigned long long startTicks = 0;
  if (!(rest >> startTicks)) return -1;
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double startMs = static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6 - startMs;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Restores the log's echo to stderr however start-up ends.
struct QuietStart {
  QuietStart() { Log::SetEcho(false); }
  ~QuietStart() { Log::SetEcho(true); }
};

}  // namespace

std::variant<std::unique_ptr<Application>, std::string> Application::Create(const AppConfig& config) {
  const QuietStart quiet;
  std::unique_ptr<Application> app(new Application());
  app->config_ = config;
  // The drawing's programs are compiled into the driver's cache meanwhile, for the first frame to find.
  if (!config.headless) app->warmup_ = ShaderWarmup::Start();
  if (config.startCheck) {
    // A display lost meanwhile ends the process only once the check is done with the tables.
    auto check = std::async(std::launch::async, [hold = std::make_unique<ExitHold>(), &config]() mutable {
      std::optional<std::string> problem = config.startCheck();
      hold.reset();
      return problem;
    });
    // Meanwhile the window is made, hidden: it shows where start-up always showed it, and never when the check
    // refuses.
    if (!config.headless) app->MakeWindow(true);
    if (std::optional<std::string> problem = check.get()) return *problem;
  }
  std::string error;
  if (!app->data_.Open(config.dataDir, error)) return error;
  Log::SetVerbose(config.debug);
  Log::OpenFile(app->data_.File("larder.log"));
  std::error_code ec;
  if (config.assetsDir.empty() || !std::filesystem::is_directory(config.assetsDir, ec)) {
    return fmt::format("missing assets folder: {}", config.assetsDir.empty() ? "(none)" : config.assetsDir);
  }
  app->fonts_ = std::make_unique<FontLibrary>(config.assetsDir);
  FontLibrary& fonts = *app->fonts_;
  const bool fontsOpen = fonts.Complete() && fonts.Line(fonts.Primary(FontWeight::Regular), 32) &&
                         fonts.Line(fonts.Primary(FontWeight::Bold), 32) &&
                         fonts.FontFor(FontWeight::Regular, U'字') >= 0;
  if (!fontsOpen) return fmt::format("missing or broken font in {}/fonts", config.assetsDir);

  app->world_ = std::make_unique<World>();
  World& world = *app->world_;
  if (config.clock) world.SetClock(config.clock);
  world.Rng().Seed(config.seed ? *config.seed : static_cast<uint32_t>(world.Clock().UtcMillis()));
  world.Preferences().Open(app->data_.File("prefs.json"));
  world.AddSystem(std::make_shared<TextSystem>(*app->fonts_));
  UiEvents::Of(world);
  LayoutSystem::Of(world);
  if (std::filesystem::is_directory(config.assetsDir + "/clips", ec) &&
      !ClipSet::Of(world).LoadFolder(config.assetsDir + "/clips")) {
    return fmt::format("broken animation clips in {}/clips", config.assetsDir);
  }
  RenderSettings::Of(world);
  if (!config.headless) {
    if (std::string e = app->EnsureDrawing(); !e.empty()) return e;
  }
  auto sound = std::make_shared<SoundDevice>();
  if (config.headless) {
    sound->audio.Init(config.assetsDir);
  } else {
    // The device is looked for once the first frame is on screen (Run).
    sound->audio.Prepare(config.assetsDir);
  }
  sound->haptics.Init();
  world.AddSystem(sound);
  app->UpdateMapping();
  return app;
}

Application::~Application() { Shutdown(); }

void Application::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (world_) {
    world_->Quit();
    world_->Preferences().Save();
    world_->Shutdown();
  }
  world_.reset();
  warmup_.reset();
  renderer_.reset();
  window_.reset();
  fonts_.reset();
  Log::CloseFile();
}

void Application::MakeWindow(bool hidden) {
  WindowOptions options;
  options.size = config_.headless ? glm::ivec2(headlessSize_) : config_.windowSize;
  options.fullscreen = config_.fullscreen;
  options.vsync = !config_.headless;
  options.hidden = hidden;
  auto made = Window::Create(options);
  if (auto* e = std::get_if<std::string>(&made)) {
    windowError_ = *e;
    return;
  }
  window_ = std::move(std::get<std::unique_ptr<Window>>(made));
  windowHidden_ = hidden;
}

std::string Application::EnsureDrawing() {
  if (renderer_) return "";
  if (!window_) {
    // A window made early that could not be had is reported here, where the window is always made; a later call
    // tries again.
    if (!windowError_.empty()) return std::exchange(windowError_, {});
    MakeWindow(false);
    if (!window_) return windowError_;
  }
  if (windowHidden_) {
    windowHidden_ = false;
    window_->Show();
  }
  auto made = Renderer::Create(*window_, *fonts_, config_.assetsDir);
  if (auto* e = std::get_if<std::string>(&made)) return *e;
  renderer_ = std::move(std::get<std::unique_ptr<Renderer>>(made));

  UpdateMapping();
  return "";
}

glm::vec2 Application::WindowSize() const {
  if (window_ && !config_.headless) return glm::vec2(window_->Size());
  return headlessSize_;
}

void Application::UpdateMapping() {
  const ScreenMapping mapping = ScreenMapping::ForWindow(WindowSize());
  world_->GetInput().SetMapping(mapping);
  Camera::SetScreenSize(mapping.DesignSize());
}

void Application::Step(double dt, bool draw) {
  if (window_ && !config_.headless) {
    PlatformState state;
    state.minimized = minimized_;
    PumpPlatformEvents(world_->GetInput(), state);
    if (state.quit) quit_ = true;
    if (state.resized) UpdateMapping();
    if ((state.exposed || state.minimized != minimized_) && renderer_) renderer_->Invalidate();
    if (state.minimized != minimized_) {
      minimized_ = state.minimized;
      SetPaused(minimized_);
    }
  }
  const auto t0 = std::chrono::steady_clock::now();
  const double cpu0 = ThreadCpuMs();
  world_->GetInput().BeginFrame();
  world_->Tick(dt);
  const auto t1 = std::chrono::steady_clock::now();
  last_.updateMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
  last_.updateCpuMs = ThreadCpuMs() - cpu0;
  // Memory the C library keeps after a free goes back to the system once a scene has gone: a long run then holds
  // what its open screens use, not the most it ever held. The allocator otherwise keeps freed blocks for ever.
  // Not before the first frame, which has nothing to give back yet.
  if (world_->ActiveSceneName() != steppedScene_) {
    const bool first = steppedScene_.empty();
    steppedScene_ = world_->ActiveSceneName();
    if (!first) malloc_trim(0);
  }
  if (draw) Draw();
}

void Application::Draw() {
  if (!renderer_) return;
  const auto t0 = std::chrono::steady_clock::now();
  bool giveBack = false;
  const bool first = framesDrawn_ == 0;
  if (first) {
    // The first frame takes one atlas page for sprites and glyphs, all a first screen fills: the whole atlas costs a
    // software renderer some 100 ms to clear, which a first frame need not wait for.
    renderer_->ReserveFirstAtlasPages();
  } else if (framesDrawn_ == 1) {
    // Then room for every sprite at once: each screen met later draws into pages that are already there, so
    // memory holds over a long run. The pages of the first frame are given up before the new are taken.
    renderer_->ReserveAtlas();
    giveBack = true;
  }
  if (framesDrawn_ < 2) ++framesDrawn_;
  RenderSettings& settings = RenderSettings::Of(*world_);
  renderer_->SetQuality(settings.qualityLevel);
  renderer_->BeginFrame(settings.clearColor);
  const float scale = settings.DrawScale();
  const bool reduced = scale < 0.999f;
  if (reduced) renderer_->BeginOffscreen(scale);
  SceneDrawer::Draw(*world_, *renderer_);
  if (reduced) renderer_->EndOffscreen();
  if (first && warmup_) {
    // The first frame's draw calls come at its end: they find the programs compiled ahead once these are in
    // the cache.
    if (const ShaderWarmup::Outcome ahead = warmup_->Await(); ahead.waitedMs >= 0) {
      Log::Info("The first frame waited {:.0f} ms for the programs compiled ahead", ahead.waitedMs);
    } else {
      Log::Info("The programs compiled ahead are of no use: {}", ahead.unused);
    }
  }
  renderer_->EndFrame();
  if (config_.headless) {
    // An offscreen surface is never presented. A swap on the software renderer waits for the frame; without that
    // wait the next frames queue up behind the rasteriser, each holding its vertices and bins, and the process
    // grows by tens of megabytes that the real window never holds. Finishing stands in for the swap.
    renderer_->Finish();
  } else if (renderer_->FrameChanged()) {
    // A frame equal to the one on screen is not shown again: an idle screen costs next to nothing.
    window_->Present();
  }
  const auto t1 = std::chrono::steady_clock::now();
  // The atlas's former storage, freed above, goes back at once.
  if (giveBack) malloc_trim(0);
  last_.drawMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
  last_.drawCalls = renderer_->DrawCalls();
}

bool Application::SaveScreenshot(const std::string& path) {
  if (!EnsureDrawing().empty()) return false;
  Draw();
  return renderer_->SavePng(path);
}

void Application::SetPaused(bool paused) {
  if (auto* sound = SoundDevice::Of(*world_)) {
    if (paused) {
      sound->audio.PauseAll();
    } else {
      sound->audio.ResumeAll();
    }
  }
  world_->Pause(paused);
}

int Application::RunUnpaced(double dt) {
  while (!quit_ && !world_->QuitRequested()) Step(dt, false);
  Shutdown();
  return 0;
}

int Application::Run() {
  auto last = std::chrono::steady_clock::now();
  while (!quit_) {
    if (minimized_) {
      // Sleep until the desktop has something for us: a minimised game uses next to no processor.
      PlatformState state;
      state.minimized = true;
      PumpPlatformEvents(world_->GetInput(), state, 200);
      if (state.quit) quit_ = true;
      if (!state.minimized) {
        minimized_ = false;
        SetPaused(false);
        if (renderer_) renderer_->Invalidate();
        last = std::chrono::steady_clock::now();
      }
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    Step(dt, true);
    if (!firstFrameShown_) {
      firstFrameShown_ = true;
      // The main thread's processor time counts from the process's start, the dynamic linker's work included.
      Log::Info("First frame shown {:.0f} ms after launch, {:.0f} ms of the main thread's processor time",
                ProcessAgeMs(), ThreadCpuMs());
      if (auto* sound = SoundDevice::Of(*world_)) sound->audio.Open();
      // The desktop shows the window's icon from here on: drawn from its vector file, it is no part of the first
      // frame's work.
      if (window_) window_->SetIcon(config_.assetsDir + "/icon/larder.svg");
      // From the second frame on the window draws only what changed (the drive, without a window, draws every
      // frame it is asked for whole). Not the first: copying the kept frame to the window needs one more shader,
      // which an empty shader cache would compile before the first frame could show.
      if (renderer_) renderer_->SetRetained(true);
    }
    // Without vsync (some drivers, offscreen) hold the pace at 60 frames a second instead of spinning.
    const auto spent = std::chrono::steady_clock::now() - now;
    constexpr auto kFrame = std::chrono::microseconds(16600);
    if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    if (world_->QuitRequested()) quit_ = true;
  }
  Shutdown();
  return 0;
}

}  // namespace engine
