#!/usr/bin/env bash
# A first launch in a real X window, with an empty shader cache: the drawing's programs are compiled ahead on a
# thread of their own, into the driver's cache, and the first frame waits for them instead of compiling them
# itself. With the driver's cache switched off nothing is compiled ahead and the first frame still shows. Skips
# (exit 77) where Xvfb or xdotool is missing, or where the driver offers no offscreen display to compile on.
# Usage: first_frame_ahead_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/../support/real_window.sh"
first_frame() {
  for _ in $(seq 200); do
    grep -q "First frame shown" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "no first frame in $1"
  cat "$work/game.log"
  exit 1
}
export MESA_SHADER_CACHE_DIR="$work/cache"
start_game "$build"
first_frame "$work/data/larder.log"
ahead=$(grep -m1 "compiled ahead" "$work/data/larder.log")
echo "${ahead:-no line about the programs compiled ahead}"
[[ "$ahead" == *"offers no offscreen display"* ]] && exit 77
[[ "$ahead" =~ waited\ [0-9]+\ ms ]] || exit 1
entries=$(find "$work/cache" -type f | wc -l)
[[ "$entries" -gt 0 ]] || { echo "the driver's cache stayed empty"; exit 1; }

kill "$game"
wait "$game" 2>/dev/null
MESA_SHADER_CACHE_DISABLE=true "$build/larder" --data-dir "$work/off" --size 540x960 2>"$work/game.log" &
game=$!
first_frame "$work/off/larder.log"
if grep "compiled ahead" "$work/off/larder.log"; then
  echo "programs were compiled ahead with the driver's cache switched off"
  exit 1
fi
echo "first frame ahead test passed"
