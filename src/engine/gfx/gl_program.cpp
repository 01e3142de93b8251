/*
 * Compiles the two stages in turn and links them into a program that the caller owns. Each failure
 * path frees what was made so far, fills `error` and returns 0; on success `error` is left as it
 * was.
 */
#include "engine/gfx/gl_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

GLuint CompileStage(GLenum type, const char* source, std::string_view what, std::string& error) {
  GLuint shader = glCreateShader(type);
  // With no lengths given, the source must end in a zero byte.
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed, so an empty driver log still formats as text; longer logs are cut to fit.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = fmt::format("{} {} shader: {}", what, type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

uint32_t LinkGlProgram(const char* vertexSource, const char* fragmentSource, std::string_view what,
                       std::string& error) {
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, what, error);
  if (!vs) return 0;
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, what, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here and go away with the program, so later paths need not
  // free them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    error = fmt::format("{} shader link: {}", what, log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine
