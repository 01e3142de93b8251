/*
 * Image sizes come from a full decode through SDL_image or from the first bytes of the file alone.
 * The listing of all sprites first gathers one path per name, then tries the header of each and
 * decodes only where that gives nothing. A size that cannot be had is an empty optional, and the
 * listing skips that name.
 */
#include "engine/gfx/sprite_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

namespace {

// Little-endian, as WebP stores numbers; the highest byte goes in first, so 0x20 0x03 gives
// 0x0320, which is 800.
uint32_t Le(const std::array<uint8_t, 32>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
  return v;
}

// Big-endian, as PNG stores numbers. The casts come before the shifts because a byte would
// otherwise be promoted to a signed int.
uint32_t Be32(const std::array<uint8_t, 32>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

bool Tag(const std::array<uint8_t, 32>& b, size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<ptrdiff_t>(at));
}

}  // namespace

std::optional<glm::ivec2> SpriteFileSize(const std::string& assetsDir, std::string_view name) {
  // A .webp that does not load falls through to the .png of the same name.
  for (const char* ext : {".webp", ".png"}) {
    const std::string path = fmt::format("{}/sprites/{}{}", assetsDir, name, ext);
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      const glm::ivec2 size{loaded->w, loaded->h};
      SDL_FreeSurface(loaded);
      return size;
    }
  }
  return std::nullopt;
}

std::optional<glm::ivec2> ImageHeaderSize(const std::string& path) {
  std::array<uint8_t, 32> b{};
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(b.data()), b.size());
  // The furthest read below is the three bytes at 27 to 29, so 30 bytes cover every branch.
  if (in.gcount() < 30) return std::nullopt;
  glm::ivec2 size{0, 0};
  constexpr std::array<uint8_t, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::equal(kPng.begin(), kPng.end(), b.begin()) && Tag(b, 12, "IHDR")) {
    // A value too large for int turns negative here and is rejected by the check at the end.
    size = {static_cast<int>(Be32(b, 16)), static_cast<int>(Be32(b, 20))};
  } else if (Tag(b, 0, "RIFF") && Tag(b, 8, "WEBP")) {
    if (Tag(b, 12, "VP8 ") && b[23] == 0x9d && b[24] == 0x01 && b[25] == 0x2a) {
      // In a lossy file the low 14 bits are the size; the two above them are a scaling hint and
      // are masked off.
      size = {static_cast<int>(Le(b, 26, 2) & 0x3fff), static_cast<int>(Le(b, 28, 2) & 0x3fff)};
    } else if (Tag(b, 12, "VP8L") && b[20] == 0x2f) {
      const uint32_t bits = Le(b, 21, 4);
      // A lossless file packs both sizes less one, 14 bits each: 800 by 600 is stored as 799 and
      // 599.
      size = {static_cast<int>((bits & 0x3fff) + 1), static_cast<int>((bits >> 14 & 0x3fff) + 1)};
    } else if (Tag(b, 12, "VP8X")) {
      // The extended header holds the canvas size, again less one, in 24 bits each.
      size = {static_cast<int>(Le(b, 24, 3) + 1), static_cast<int>(Le(b, 27, 3) + 1)};
    }
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::vector<glm::ivec2> AllSpriteSizes(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(assetsDir) / "sprites";
  std::error_code ec;
  // A name's .webp is the one loaded when both exist; the map keeps the names in a fixed order.
  std::map<std::string, fs::path> byName;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::string ext = path.extension().string();
    if ((ext != ".webp" && ext != ".png") || !it->is_regular_file(ec)) continue;
    const std::string name = path.lexically_relative(root).replace_extension().generic_string();
    auto [at, added] = byName.emplace(name, path);
    // The walk's order is unspecified, so a .webp must replace a .png found earlier, while a .png
    // found later changes nothing.
    if (!added && ext == ".webp") at->second = path;
  }
  std::vector<glm::ivec2> sizes;
  for (const auto& [name, path] : byName) {
    std::optional<glm::ivec2> size = ImageHeaderSize(path.string());
    if (!size) size = SpriteFileSize(assetsDir, name);
    if (size) sizes.push_back(*size);
  }
  return sizes;
}

}  // namespace engine
