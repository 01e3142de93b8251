# The drawing demo: a mock dialog drawn with the renderer's primitives, written to a PNG.
add_executable(larder-gfx-demo gfx_demo.cpp)
target_link_libraries(larder-gfx-demo PRIVATE larder_engine)
set_target_properties(larder-gfx-demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
