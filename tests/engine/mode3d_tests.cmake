# The engine's 3D side: shapes, bodies, rays and one small frame drawn with SDL's offscreen driver.
larder_test(engine_mesh_physics_test SOURCES mesh_physics_test.cpp DEPS larder_engine)
target_compile_definitions(engine_mesh_physics_test PRIVATE LARDER_TEST_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets")
add_dependencies(engine_mesh_physics_test larder_assets)
