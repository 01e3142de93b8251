#!/usr/bin/env bash
# The installed game runs from its prefix alone: installed, then moved elsewhere (so nothing can lead back to the
# build tree) and started from another folder, it reports its version, plays a level headless with the installed
# tables, fonts and sounds, and opens its window under Xvfb. The desktop entry starts the installed program and
# its icon is there. Skips (exit 77) where Xvfb or xdotool is missing.
set -u
build=$1
cmake=${2:-cmake}
. "$(dirname "$0")/../../support/real_window.sh"
. "$(dirname "$0")/../../support/expect.sh"

# A prefix with a space in its name, as a home folder may have.
prefix="$work/a prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  echo "FAILED: cmake --install"; tail -5 "$work/install.log"; exit 1
}
entry=$(cat "$prefix/share/applications/larder.desktop" 2>/dev/null)
expect "the entry starts the installed program" "^Exec=\"$prefix/bin/larder\"$" "$entry"
expect "the entry names the icon" '^Icon=larder$' "$entry"
if command -v desktop-file-validate >/dev/null; then
  expect "the entry is valid" '^$' "$(desktop-file-validate "$prefix/share/applications/larder.desktop" 2>&1)"
fi
[ -x "$prefix/bin/larder" ] || { echo "FAILED: no installed program"; fail=1; }
[ -s "$prefix/share/icons/hicolor/scalable/apps/larder.svg" ] || { echo "FAILED: no icon"; fail=1; }

# Moved, the prefix still runs: the program finds its assets beside itself.
mv "$prefix" "$work/moved"
mkdir "$work/elsewhere" && cd "$work/elsewhere" || exit 1
unset LARDER_ASSETS
export SDL_AUDIODRIVER=dummy
expect "--version" '^larder [0-9]' "$("$work/moved/bin/larder" --version 2>&1)"
out=$("$work/moved/bin/larder" --data-dir "$work/bot-data" --bot 1-1 --runs 1 --output "$work/bot" --headless 2>&1)
code=$?
expect "a level played from the installed assets" '^lv_1: 1 runs' "$out"
[ $code -eq 0 ] || { echo "FAILED: the bot exited $code"; fail=1; }
expect "no error logged by the bot" '^$' "$(grep '^\[error\]' "$work/bot-data/automation/larder.log" 2>/dev/null)"

# And as a player starts it: a window of its own, still running a few seconds on, nothing logged as an error.
start_game "$work/moved/bin"
sleep 3
if kill -0 "$game" 2>/dev/null; then echo "ok: the window stays up"; else echo "FAILED: the game ended"; fail=1; fi
expect "no error logged in the window" '^$' "$(grep '^\[error\]' "$work/data/larder.log" 2>/dev/null)"
exit $fail
