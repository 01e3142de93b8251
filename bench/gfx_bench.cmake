# Drawing: a busy frame on the software rasteriser and the cost of text layout.
add_executable(larder-gfx-bench gfx_bench.cpp)
target_link_libraries(larder-gfx-bench PRIVATE larder_engine benchmark::benchmark)
set_target_properties(larder-gfx-bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
