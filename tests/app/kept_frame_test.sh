#!/usr/bin/env bash
# The real game in a real X window keeps its frame and draws only what changed: the pause dialog opened over a
# level is built of many partial frames, and must show the same pixels as the whole frame the game draws after
# the window is hidden and shown again. Skips (exit 77) where Xvfb, xdotool or ImageMagick is missing.
set -u
build=$1
command -v import >/dev/null && command -v compare >/dev/null || { echo "no ImageMagick"; exit 77; }
. "$(dirname "$0")/../support/real_window.sh"
. "$(dirname "$0")/../support/drive_folders.sh"
mv "$(at_level 10)" "$work/data"
start_game "$build"
sleep 5
# The pause button at the window's top right.
xdotool mousemove --window "$window" 494 43 click 1
sleep 3
import -window "$window" "$work/partial.png"
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window"
sleep 2
import -window "$window" "$work/whole.png"
grep -q "Frames are kept" "$work/data/larder.log" || { echo "the window never kept a frame"; cat "$work/game.log"; exit 1; }
grep "Frames are kept" "$work/data/larder.log" | head -1
differing=$(compare -metric AE "$work/partial.png" "$work/whole.png" null: 2>&1)
[[ "$differing" == 0 ]] || { echo "the kept frame differs from the whole one in $differing pixels"; exit 1; }
echo "kept frame test passed"
