# Sourced by the real-window tests: starts a private Xvfb display and the game on it, and sets $work, $game
# and $window (the game's X window). Skips the test (exit 77) where Xvfb or xdotool is missing.
# Usage: start_game BUILD_DIR [the game's options...]
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
work=$(mktemp -d)
xvfb=
game=
trap 'kill $xvfb $game 2>/dev/null; rm -rf "$work"' EXIT
start_game() {
  local build=$1
  shift
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  "$build/larder" --data-dir "$work/data" --size 540x960 "$@" 2>"$work/game.log" &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Larder$' | head -n 1)
  [[ -n "$window" ]] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
}
