#!/usr/bin/env bash
# The real game in a real X window: start it under Xvfb, press its close button with xdotool, and expect it to
# close cleanly. Skips (exit 77) where Xvfb or xdotool is missing.
set -u
build=$1
. "$(dirname "$0")/../support/real_window.sh"
start_game "$build" --scene EngineSample
sleep 1
# The close button sits at (470, 210) of a 540x960 window.
xdotool mousemove --window "$window" 470 210 click 1
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the game did not close on its close button"; exit 1; fi
wait "$game"
code=$?
[[ $code -eq 0 ]] || { echo "the game exited with $code"; cat "$work/game.log"; exit 1; }
echo "window test passed"
