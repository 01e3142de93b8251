#!/usr/bin/env bash
# A kill while a win is being saved never keeps half of it. The game is killed at each file replacement of a win
# in turn (strace stops it right at the call) and started again: the level won and the stars it paid are either
# both on disk or both not. Skips (exit 77) where strace is missing or may not trace.
set -u
build=$1
. "$(dirname "$0")/../support/expect.sh"
if ! command -v strace >/dev/null || ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "skipped: strace is missing or may not trace here"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/larder-kill-win-XXXX")
trap 'rm -rf "$work"' EXIT
drive() { "$build/larder-drive" --data-dir "$1" --clock "2026-01-05 10:00:00" --seed 3 "$work/$2" 2>/dev/null; }
value() { grep -ao "\"$2\":[0-9]*" "$1/$3" 2>/dev/null | head -1 | grep -o '[0-9]*$'; }
pair() { echo "$(value "$1" levelidx LevelRecords) $(value "$1" totalStarCount StarRecords)"; }
printf 'campaign 2\n' >"$work/first"
printf 'campaign 3\n' >"$work/win"
printf 'wait 0.2\n' >"$work/start"

# Level 1 won; the run under test wins level 2.
drive "$work/ready" first >/dev/null
rm -f "$work/ready/.lock"
before=$(pair "$work/ready")
cp -a "$work/ready" "$work/whole"
strace -f -qq -e trace=rename -o "$work/renames" "$build/larder-drive" --data-dir "$work/whole" \
  --clock "2026-01-05 10:00:00" --seed 3 "$work/win" >/dev/null 2>&1
after=$(pair "$work/whole")
expect "the run wins level 2" '^2 ' "$after"
# The win's replacements: from the first that touches the level record or the win's side folder, on.
total=$(grep -c 'rename(' "$work/renames")
first=$(grep 'rename(' "$work/renames" | grep -n 'LevelRecords\|\.group' | head -1 | cut -d: -f1)
expect "the win replaces files" '^[0-9]' "${first:-}"
halves=""
for ((n = ${first:-1}; n <= total; n++)); do
  rm -rf "$work/run" && cp -a "$work/ready" "$work/run"
  (strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=KILL:when=$n "$build/larder-drive" \
    --data-dir "$work/run" --clock "2026-01-05 10:00:00" --seed 3 "$work/win" >/dev/null 2>&1; true) 2>/dev/null
  drive "$work/run" start >/dev/null
  now=$(pair "$work/run")
  [[ $now == "$before" || $now == "$after" ]] || halves+="killed at replacement $n: level and stars '$now' "
done
expect "every kill keeps the whole win or none of it (before '$before', after '$after')" '^$' "$halves"
exit $fail
