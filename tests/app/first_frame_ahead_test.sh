#!/usr/bin/env bash
# A first launch in a real X window, with an empty shader cache: the drawing's programs are compiled ahead on a
# thread of their own, into the driver's cache, and the first frame waits for them instead of compiling them
# itself. With the driver's cache switched off nothing is compiled ahead and the first frame still shows. A display
# whose connection breaks while the programs compile ends the game as Xlib ends it, with status 1, not a crash. Skips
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
kill "$game"
wait "$game" 2>/dev/null

# The X connection cut as soon as the window exists, hidden, while the programs compile and the tables are checked:
# Xlib's exit must not tear the libraries and the tables down under those threads.
for attempt in 1 2 3; do
  MESA_SHADER_CACHE_DIR="$work/cut$attempt" "$build/larder" --data-dir "$work/cut$attempt" --size 540x960 \
    2>"$work/game.log" &
  game=$!
  cut=
  for _ in $(seq 1000); do
    cut=$(xdotool search --name '^Larder$' 2>/dev/null | head -n 1)
    [[ -n "$cut" ]] && break
    sleep 0.01
  done
  [[ -n "$cut" ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
  xdotool windowkill "$cut"
  wait "$game"
  status=$?
  # Status 1 is also the sanitizers': their report is looked for too.
  if [[ $status -ne 1 ]] || grep -q "Sanitizer" "$work/game.log"; then
    echo "a display lost during start-up ended the game with status $status"
    cat "$work/game.log"
    exit 1
  fi
done
echo "first frame ahead test passed"
