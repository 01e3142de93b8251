#!/usr/bin/env bash
# Levels played to their end by the drive through the real pointer path: a normal, a Single, a Solid (drop-down),
# a conveyor and an ad-locked level won by "solve"; the time running out and the board state's fields. (Shipped
# levels are all winnable, so the drop-down board with no way on is a fixture in the board rule tests.)
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# A data folder in which a player stands before level $1.
at_level() {
  local d="$work/$1-$2"
  mkdir -p "$d"
  printf '\xef\xbb\xbf{"levelidx":%d,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"}' $(($1 - 1)) >"$d/LevelRecords"
  echo '{"FirstLoading": 0}' >"$d/prefs.json"
  echo "$d"
}

expect() {  # name, pattern, output
  if grep -q -- "$2" <<<"$3"; then echo "ok: $1"; else echo "FAILED: $1"; echo "$3" | tail -3 | cut -c1-400; fail=1; fi
}

for level in 2 5 16 8 7; do
  out=$(printf 'wait 3\nsolve\nstate\n' | "$build/larder-drive" --data-dir "$(at_level $level win)" --seed 3 2>&1)
  expect "level $level won by real drags" 'Level complete!' "$out"
done

out=$(printf 'wait 3\nstate\n' | "$build/larder-drive" --data-dir "$(at_level 7 state)" --seed 3 2>&1)
expect "the board in the state" '"board":{"level":7,"timeLeft":' "$out"
expect "a locked shelf in the state" '"locked":true' "$out"
expect "slots with goods, front first" '"slots":\[{"x":' "$out"

out=$(printf 'wait 2\ndrag 270 485 150 485\nwait 200\nstate\n' | "$build/larder-drive" --data-dir "$(at_level 2 time)" 2>&1)
expect "time over after the first press" "Time's up!" "$out"

exit $fail
