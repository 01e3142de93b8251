#!/usr/bin/env bash
# Levels played to their end by the drive through the real pointer path: a normal, a Single, a Solid (drop-down),
# a conveyor and an ad-locked level won by "solve"; the time running out and the board state's fields; the
# banner, the conversion records and the start event around a level. (Shipped
# levels are all winnable, so the drop-down board with no way on is a fixture in the board rule tests.)
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/expect.sh"

. "$(dirname "$0")/../support/drive_folders.sh"

for level in 2 9 16 12 10; do
  out=$(printf 'wait 3\nsolve\nstate\n' | "$build/larder-drive" --data-dir "$(at_level $level win)" --seed 4 2>&1)
  expect "level $level won by real drags" '"dialogs":\["0031"\]' "$out"
done

out=$(printf 'wait 3\nstate\n' | "$build/larder-drive" --data-dir "$(at_level 10 state)" --seed 4 2>&1)
expect "the board in the state" '"board":{"level":10,"timeLeft":' "$out"
expect "a locked shelf in the state" '"locked":true' "$out"
expect "slots with goods, front first" '"slots":\[{"x":' "$out"

out=$(printf 'wait 2\ndrag 270 485 150 485\nwait 200\nstate\n' | "$build/larder-drive" --data-dir "$(at_level 2 time)" 2>&1)
expect "time over after the first press" '"dialogs":\["0026"\]' "$out"

# A won level feeds the offers in their order: a key, a streak step (unlocked at level 8), a chest win and 400
# gold in the piggy bank.
d=$(at_level 10 feeds)
out=$(printf 'wait 3\nsolve\nwait 1\nstate\n' | "$build/larder-drive" --data-dir "$d" --seed 4 2>&1)
expect "level 10 won" 'Level complete!' "$out"
expect "a pass key" '"keyCount":1,' "$(cat "$d/PassRecords")"
expect "a streak step" '"winState":1,' "$(cat "$d/WinRecord")"
expect "a chest win" '"victoryCount":1,' "$(cat "$d/VictoryRecords")"
expect "the piggy bank fed" '"gold":400,' "$(cat "$d/PiggyBankRecord")"

# With the banner up the booster tray rises over it (its foot under the banner): its buttons stay above the
# banner and can still be pressed.
out=$(printf 'wait 3\nstate\n' | "$build/larder-drive" --data-dir "$(at_level 5 banner)" --ads all 2>&1)
expect "the banner shows" '"Advertisement"' "$out"
expect "the boosters above the banner" '"name":"tol_06","x":[0-9.]*,"y":833' "$out"

# A lost level takes the banner down before its offer opens.
out=$(printf 'wait 2\ndrag 270 485 150 485\nwait 200\nuntil dialog 0025\nwait 1\nstate\n' |
  "$build/larder-drive" --data-dir "$(at_level 5 lost)" --ads all 2>&1)
expect "the offer after the time ran out" '"dialogs":\["0025"\]' "$(tail -1 <<<"$out")"
if grep -q '"Advertisement"' <<<"$(tail -1 <<<"$out")"; then echo "FAILED: the banner stays over the loss"; fail=1; else echo "ok: no banner over the loss"; fi

# Each booster used in a level reaches the first-week conversion records, and the second magnifier its milestone.
d=$(at_level 9 uses)
out=$(printf 'wait 2\ntap tol_06\nwait 3\ntap tol_06\nwait 3\nstate\n' | "$build/larder-drive" --data-dir "$d" --seed 4 2>&1)
expect "the uses counted" '"utol":2,' "$(cat "$d/AdjustRecords1128")"
expect "the magnifier's uses counted" '"utol06":2,' "$(cat "$d/FirebaseRecords1128")"
expect "the milestone sent" 'prop_use_res_tol_06_number' "$(cat "$d/analytics.jsonl")"

# The level's start event tells the streak the player brings in.
d=$(at_level 10 streak)
printf '\xef\xbb\xbf{"winState":2,"$type":"WinRecord"}' >"$d/WinRecord"
printf 'wait 2\n' | "$build/larder-drive" --data-dir "$d" --seed 4 >/dev/null 2>&1
expect "the streak in the start event" '"event":"level_enter".*"winning_streak_status":"win2"' "$(cat "$d/analytics.jsonl")"

exit $fail
