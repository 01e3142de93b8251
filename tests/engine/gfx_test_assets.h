// Where the drawing tests find fonts and sprites: $LARDER_ASSETS, else the build's assets folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::test {

inline std::string GfxTestAssets() {
  if (const char* env = std::getenv("LARDER_ASSETS"); env && *env) return env;
  return LARDER_TEST_ASSETS_DIR;
}

inline bool GfxTestFontsPresent() {
  std::filesystem::path fonts = std::filesystem::path(GfxTestAssets()) / "fonts";
  return std::filesystem::exists(fonts / "fredoka_semibold.ttf") &&
         std::filesystem::exists(fonts / "fredoka_bold.ttf") && std::filesystem::exists(fonts / "wqy_microhei.ttc");
}

}  // namespace engine::test
