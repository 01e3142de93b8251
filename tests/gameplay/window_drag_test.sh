#!/usr/bin/env bash
# A new player in the real X window: the game opens on level 1, two drags with xdotool clear its two triples, and
# the won level is saved. Skips (exit 77) where Xvfb or xdotool is missing.
set -u
build=$1
. "$(dirname "$0")/../support/real_window.sh"
start_game "$build"
sleep 5
drag() {
  xdotool mousemove --window "$window" "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.1
  for i in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6)); sleep 0.03
  done
  sleep 0.1; xdotool mouseup 1
  sleep 1.5
}
# Level 1: the carrot beside the open slot, then the last apple.
drag 270 485 150 470
drag 210 485 420 470
sleep 1
for _ in $(seq 50); do grep -q '"levelidx":1' "$work/data/LevelRecords" 2>/dev/null && break; sleep 0.1; done
grep -q '"levelidx":1' "$work/data/LevelRecords" 2>/dev/null || { echo "level 1 was not won"; cat "$work/game.log"; exit 1; }
echo "window drag test passed"
