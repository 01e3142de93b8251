#!/usr/bin/env bash
# The real game in a real X window: start it under Xvfb, press its close button with xdotool, and expect it to
# close cleanly. Skips (exit 77) where Xvfb or xdotool is missing.
set -u
build=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
work=$(mktemp -d)
trap 'kill "$xvfb" "$game" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
"$build/larder" --data-dir "$work/data" --size 540x960 --scene EngineSample 2>"$work/game.log" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Larder$' | head -n 1)
[[ -n "$window" ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
sleep 1
# The close button sits at (470, 210) of a 540x960 window.
xdotool mousemove --window "$window" 470 210 click 1
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the game did not close on its close button"; exit 1; fi
wait "$game"
code=$?
[[ $code -eq 0 ]] || { echo "the game exited with $code"; cat "$work/game.log"; exit 1; }
echo "window test passed"
