# Compiler flags, linker, cache and sanitizers shared by every target.
find_program(LARDER_CCACHE ccache)
if(LARDER_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${LARDER_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${LARDER_CCACHE})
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
