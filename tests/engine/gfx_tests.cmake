# Drawing and text: layout and letterbox run without a display; the render test uses SDL's offscreen driver.
larder_test(larder_gfx_test
  SOURCES gfx_letterbox_test.cpp gfx_text_layout_test.cpp gfx_render_test.cpp
  DEPS larder_engine)
# The render test writes its sprite with SDL_image; only SDL's headers, as its compile flags would not match the
# shared precompiled header (the engine already links SDL).
target_include_directories(larder_gfx_test SYSTEM PRIVATE ${SDL2_INCLUDE_DIRS})
target_compile_definitions(larder_gfx_test PRIVATE LARDER_TEST_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
add_dependencies(larder_gfx_test larder_assets)
