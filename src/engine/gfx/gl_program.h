// Compiles and links a vertex and a fragment shader into a GL program for the renderer's passes; on failure
// returns 0 with the driver's message. Needs a current GL context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

uint32_t LinkGlProgram(const char* vertexSource, const char* fragmentSource, std::string_view what, std::string& error);

}  // namespace engine
