#!/usr/bin/env bash
# The real game in a real X window keeps its frame and draws only what changed. On the kit's sample dialog, which
# holds still, buttons are pressed and let go away from them: the frames of their presses and returns are drawn
# only where they changed, and must end on the very pixels of the first frame, which was drawn whole, and of the
# whole frame drawn after the window is hidden and shown again. ROAD "window" (the default) keeps the frame in the
# window's own buffer through EGL; "texture" keeps EGL from every driver (the loader is given no vendor), so the
# window must fall back to GLX and keep its frame in a texture. Skips (exit 77) where Xvfb, xdotool or ImageMagick
# is missing, or where EGL cannot be kept away.
# Usage: kept_frame_test.sh BUILD_DIR [window|texture]
set -u
build=$1
road=${2:-window}
command -v import >/dev/null && command -v compare >/dev/null || { echo "no ImageMagick"; exit 77; }
. "$(dirname "$0")/../support/real_window.sh"
case $road in
  window) expected="Frames are kept in the window's own buffer" ;;
  texture) expected="Frames are kept in a texture"; export __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json ;;
  *) echo "unknown road $road"; exit 2 ;;
esac
start_game "$build" --scene EngineSample
differ() { compare -metric AE "$1" "$2" null: 2>&1; }
# A shot of the window once it has stopped changing: two shots half a second apart alike (a busy machine may still
# be finishing an animation, and a shot taken while the game presents can catch half a frame).
settled_shot() {
  local last="$work/settle.png"
  import -window "$window" "$last"
  for _ in $(seq 40); do
    sleep 0.5
    import -window "$window" "$1"
    [[ "$(differ "$last" "$1")" == 0 ]] && return 0
    cp "$1" "$last"
  done
  echo "the window never settled: $2"
  exit 1
}
settled_shot "$work/first.png" "at the start"
kept=$(grep -m1 "Frames are kept" "$work/data/larder.log")
[[ -n "$kept" ]] || { echo "the window never kept a frame"; cat "$work/game.log"; exit 1; }
echo "$kept"
if [[ "$kept" != *"$expected"* ]]; then
  [[ $road == texture ]] && { echo "EGL could not be kept from the driver here"; exit 77; }
  echo "expected: $expected"
  exit 1
fi
# Play and two booster tiles, each held, then let go below the dialog.
for at in "270 530" "155 410" "270 410"; do
  set -- $at
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 1
  import -window "$window" "$work/held.png"
  xdotool mousemove --window "$window" 270 880 mouseup 1
  [[ "$(differ "$work/first.png" "$work/held.png")" != 0 ]] || { echo "holding ($at) changed nothing"; exit 1; }
  settled_shot "$work/back.png" "after letting go of ($at)"
  differing=$(differ "$work/first.png" "$work/back.png")
  [[ "$differing" == 0 ]] || { echo "after letting go of ($at) the kept frame differs from the first in $differing pixels"; exit 1; }
done
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window"
sleep 1
settled_shot "$work/whole.png" "after the window was shown again"
differing=$(differ "$work/first.png" "$work/whole.png")
[[ "$differing" == 0 ]] || { echo "the whole frame after showing the window differs in $differing pixels"; exit 1; }
echo "kept frame test passed"
