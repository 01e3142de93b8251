// The game's own sprites as files, for what can be learnt of one without drawing it. A sprite named "a/b" is
// <assetsDir>/sprites/a/b.webp, else .png, as the renderer loads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// The size in pixels; nullopt when there is no such sprite or its file does not decode.
std::optional<glm::ivec2> SpriteFileSize(const std::string& assetsDir, std::string_view name);

}  // namespace engine
