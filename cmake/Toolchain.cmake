# Compiler flags, linker, cache and sanitizers shared by every target.
find_program(LARDER_CCACHE ccache)
if(LARDER_CCACHE)
  # Every file uses a precompiled header: ccache caches those only with this sloppiness and clang's
  # PCH timestamp left out.
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
               ${LARDER_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  add_compile_options(-Xclang -fno-pch-timestamp)
endif()

find_program(LARDER_MOLD mold)
if(LARDER_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-c99-designator
                    -Wno-gnu-zero-variadic-macro-arguments -Wno-nullability-extension
                    -Wno-missing-field-initializers)

option(LARDER_ASAN "Build with address and undefined-behaviour sanitizers" OFF)
if(LARDER_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
