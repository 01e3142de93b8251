# Build step: copies the game's fonts into OUT_DIR under our own names, so the game never sees npm paths.
# cmake -DFREDOKA_DIR=node_modules/@expo-google-fonts/fredoka -DCJK_FONT=/usr/share/.../wqy-microhei.ttc
#       -DOUT_DIR=build/assets/fonts -P fonts.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var FREDOKA_DIR CJK_FONT OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "fonts.cmake: ${var} is not set")
  endif()
endforeach()

set(pairs
  "${FREDOKA_DIR}/600SemiBold/Fredoka_600SemiBold.ttf|fredoka_semibold.ttf"
  "${FREDOKA_DIR}/700Bold/Fredoka_700Bold.ttf|fredoka_bold.ttf"
  "${CJK_FONT}|wqy_microhei.ttc")

file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(pair IN LISTS pairs)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "font ${target}: ${source} is missing (run tools/setup)")
  endif()
  file(COPY_FILE "${source}" "${OUT_DIR}/${target}")
endforeach()
