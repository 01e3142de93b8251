#include "engine/gfx/shader_warmup.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string_view>
#include <system_error>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/gfx/atlas_texture.h"
#include "engine/gfx/uber_shader.h"

namespace engine {
namespace {

bool EnvSaysYes(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return false;
  std::string v(value);
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  return v == "1" || v == "true" || v == "yes" || v == "y";
}

bool HasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  const std::string_view all(list);
  for (size_t at = 0; (at = all.find(name, at)) != std::string_view::npos; at += name.size()) {
    const bool starts = at == 0 || all[at - 1] == ' ';
    const bool ends = at + name.size() == all.size() || all[at + name.size()] == ' ';
    if (starts && ends) return true;
  }
  return false;
}

// A config of exactly the window's colour buffer, without depth, stencil or samples: the compiled code is kept
// for the buffer it writes. `chosen` is set to the config's.
EGLConfig WindowLikeConfig(EGLDisplay display, ColorBits& chosen) {
  const EGLint ask[] = {EGL_RED_SIZE,     kWindowColorBits.red,  EGL_GREEN_SIZE,      kWindowColorBits.green,
                        EGL_BLUE_SIZE,    kWindowColorBits.blue, EGL_ALPHA_SIZE,      kWindowColorBits.alpha,
                        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,       EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                        EGL_NONE};
  std::array<EGLConfig, 64> configs{};
  EGLint count = 0;
  if (!eglChooseConfig(display, ask, configs.data(), static_cast<EGLint>(configs.size()), &count)) return nullptr;
  for (EGLint i = 0; i < count; ++i) {
    auto attrib = [&](EGLint name) {
      EGLint value = -1;
      eglGetConfigAttrib(display, configs[i], name, &value);
      return value;
    };
    const ColorBits bits{attrib(EGL_RED_SIZE), attrib(EGL_GREEN_SIZE), attrib(EGL_BLUE_SIZE), attrib(EGL_ALPHA_SIZE)};
    if (bits == kWindowColorBits && attrib(EGL_DEPTH_SIZE) == 0 && attrib(EGL_STENCIL_SIZE) == 0 &&
        attrib(EGL_SAMPLES) == 0) {
      chosen = bits;
      return configs[i];
    }
  }
  return nullptr;
}

// One quad over the target, drawn by one program under the renderer's own state: the atlas's kind of texture, its
// vertex layout and indices, its blending.
bool DrawOnce(bool textured) {
  UberShader shader;
  std::string error;
  if (!shader.Build(error, textured)) return false;
  GLuint buffers[2] = {0, 0};
  GLuint texture = 0;
  glGenBuffers(2, buffers);
  glGenTextures(1, &texture);
  glBindVertexArray(shader.Vao());
  const uint32_t indices[6] = {0, 1, 2, 2, 3, 0};
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
  std::array<Vertex, 4> quad{};
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i].clip = {corners[i][0], corners[i][1], 0, 1};
    quad[i].shape = {1, 1, 0, 0};
    quad[i].color = 0xffffffffu;
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
  shader.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  AtlasTexture::TakeStorage(4, 2);
  UberShader::SetDrawState();
  shader.Bind(textured);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  glFinish();
  const bool drawn = glGetError() == GL_NO_ERROR;
  glBindVertexArray(0);
  glDeleteTextures(1, &texture);
  glDeleteBuffers(2, buffers);
  return drawn;
}

// What the current context draws with, and into.
ColorBits CurrentColorBits() {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  if (bound) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  auto size = [](GLenum what) {
    GLint value = -1;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_BACK, what, &value);
    return static_cast<int>(value);
  };
  const ColorBits bits{size(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE), size(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE),
                       size(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE), size(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE)};
  if (bound) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
  return bits;
}

std::string CurrentRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace

std::unique_ptr<ShaderWarmup> ShaderWarmup::Start() {
  // Mesa's switches for its cache; with it off the work would be done twice.
  if (EnvSaysYes("MESA_SHADER_CACHE_DISABLE") || EnvSaysYes("MESA_GLSL_CACHE_DISABLE")) return nullptr;
  // SDL's offscreen driver may draw through the very display the thread would open, and close.
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string_view(driver) == "offscreen") {
    return nullptr;
  }
  std::unique_ptr<ShaderWarmup> warmup(new ShaderWarmup());
  // Let go once the driver is closed and its cache written (Run), or with the warm-up where no thread is had.
  warmup->hold_ = std::make_unique<ExitHold>();
  try {
    warmup->thread_ = std::thread([w = warmup.get()] { w->Run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  return warmup;
}

ShaderWarmup::~ShaderWarmup() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void ShaderWarmup::Finish(std::string failure) {
  {
    std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
    stage_ = failure_.empty() ? Stage::Done : Stage::Failed;
  }
  changed_.notify_all();
}

void ShaderWarmup::Run() {
  // Let go however this ends: the display is closed by then.
  const std::unique_ptr<ExitHold> hold = std::move(hold_);
  if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
    return Finish("the driver offers no offscreen display");
  }
  auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  const EGLDisplay display =
      getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    return Finish("the offscreen display cannot be opened");
  }
  // Closing the display unloads the driver where no window has it yet.
  PinGlDriver();
  ColorBits chosen{-1, -1, -1, -1};
  const EGLConfig config = WindowLikeConfig(display, chosen);
  // Each program on a context and a thread of its own: the two compile side by side.
  auto draw = [&](bool textured) -> std::string {
    if (!config || !eglBindAPI(EGL_OPENGL_ES_API)) return "the offscreen display has no buffer like the window's";
    const EGLint contextAsk[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    const EGLint surfaceAsk[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAsk);
    const EGLSurface surface =
        context != EGL_NO_CONTEXT ? eglCreatePbufferSurface(display, config, surfaceAsk) : EGL_NO_SURFACE;
    std::string failure = "no OpenGL ES 3.0 context offscreen";
    if (surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context)) {
      {
        std::lock_guard lock(mutex_);
        renderer_ = CurrentRenderer();
        bits_ = chosen;
        if (stage_ == Stage::Starting) stage_ = Stage::Drawing;
      }
      changed_.notify_all();
      failure = stop_ ? "stopped" : DrawOnce(textured) ? "" : "a program did not draw offscreen";
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglReleaseThread();
    return failure;
  };
  std::future<std::string> sprites;
  try {
    sprites = std::async(std::launch::async, draw, true);
  } catch (const std::system_error&) {
    // No second thread: one after the other.
  }
  std::string failure = draw(false);
  if (std::string other = sprites.valid() ? sprites.get() : draw(true); failure.empty()) failure = std::move(other);
  // Closing the display waits for the driver to write what it compiled to its cache.
  eglTerminate(display);
  eglReleaseThread();
  // What the compilation freed goes back at once rather than staying with these threads' heaps.
  malloc_trim(0);
  Finish(std::move(failure));
}

ShaderWarmup::Outcome ShaderWarmup::Await() {
  const auto start = std::chrono::steady_clock::now();
  const std::string renderer = CurrentRenderer();
  const ColorBits bits = CurrentColorBits();
  // A driver that hangs on the offscreen display costs the first frame no more than this.
  const auto deadline = start + std::chrono::seconds(2);
  std::unique_lock lock(mutex_);
  if (!changed_.wait_until(lock, deadline, [&] { return stage_ != Stage::Starting; })) {
    return {.unused = "the offscreen display took too long to open"};
  }
  if (stage_ == Stage::Failed) return {.unused = failure_};
  if (renderer != renderer_) return {.unused = fmt::format("they were compiled for {}, not {}", renderer_, renderer)};
  if (bits != bits_) return {.unused = "they were compiled for another colour buffer than the window's"};
  if (!changed_.wait_until(lock, deadline, [&] { return stage_ != Stage::Drawing; })) {
    return {.unused = "compiling ahead took too long"};
  }
  if (stage_ == Stage::Failed) return {.unused = failure_};
  return {.waitedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace engine
