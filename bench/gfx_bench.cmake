# Drawing: a busy frame on the software rasteriser and the cost of text layout.
add_executable(larder-gfx-bench gfx_bench.cpp)
target_link_libraries(larder-gfx-bench PRIVATE larder_engine benchmark::benchmark)
target_compile_definitions(larder-gfx-bench PRIVATE LARDER_BENCH_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
set_target_properties(larder-gfx-bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
add_dependencies(larder-gfx-bench larder_assets)
