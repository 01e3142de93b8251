#!/usr/bin/env bash
# The game played through by the drive (tools/playthrough, in a shorter run): a newcomer's campaign from an
# empty folder to level 30 over four simulated days, joining what pops up, with no error logged, no raw text id
# shown and the races and offers of the first levels met; then a save at level 360 plays on into the table's
# loop with level 361.
set -u
build=$1
source_dir=$2
. "$(dirname "$0")/../support/expect.sh"

out=$("$source_dir/tools/playthrough" --build "$build" --levels 30 --days 4 --loop 1 --may-miss 2>&1)
code=$?
[ $code -eq 0 ] || { echo "FAILED: playthrough exited $code"; fail=1; }
echo "$out" | grep -v '^  dialogs:'
first=$(sed -n '/^campaign/,/^levels 361/p' <<<"$out")
loop=$(sed -n '/^levels 361/,$p' <<<"$out")
expect "the campaign reached level 30" 'result: *reached' "$first"
expect "29 levels won" 'levels won: 29$' "$first"
expect "four days went by" 'days: *4\(\.0\)\?$' "$first"
expect "no error logged" 'errors: *$' "$first"
expect "no raw text id shown" 'raw texts: *$' "$first"
met=$(grep 'met:' <<<"$first")
for activity in "treasure hunt" "lightning challenge" "royal pass" "winning streak" "victory chest" \
  "star wheel" "collection wheel" "piggy bank" "king's treasure" "star exchange" "daily challenge"; do
  expect "met: $activity" "$activity" "$met"
done
expect "past the table's end" 'result: *reached' "$loop"
expect "a level of the loop won" 'levels won: 1$' "$loop"
expect "no error past the end" 'errors: *$' "$loop"
exit $fail
