// The game's own sprites as files, for what can be learnt of one without drawing it. A sprite named "a/b" is
// <assetsDir>/sprites/a/b.webp, else .png, as the renderer loads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// The size in pixels; nullopt when there is no such sprite or its file does not decode.
std::optional<glm::ivec2> SpriteFileSize(const std::string& assetsDir, std::string_view name);

// The size a PNG or WebP file's header gives, read without decoding it; nullopt for anything else.
std::optional<glm::ivec2> ImageHeaderSize(const std::string& path);

// The size of every sprite in <assetsDir>/sprites (one for a name with both files), by name: what the renderer would
// place if every sprite were drawn. A file whose header cannot be read is decoded instead; one that does not decode
// is left out.
std::vector<glm::ivec2> AllSpriteSizes(const std::string& assetsDir);

}  // namespace engine
