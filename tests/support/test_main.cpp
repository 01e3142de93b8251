// The entry point of every test binary: no display, no sound device, and the leak checker told about system
// libraries' lifetime caches, for the tests themselves and for the programs they start.
#include <cstdlib>

#include <gtest/gtest.h>

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(readability-identifier-naming): the sanitizer's hook
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n"
         "leak:libasound.so\n";
}

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("LSAN_OPTIONS", "suppressions=" LARDER_LSAN_SUPPRESSIONS, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
