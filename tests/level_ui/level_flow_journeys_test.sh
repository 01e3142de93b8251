#!/usr/bin/env bash
# Journeys through the dialogs around a level, played by the drive through the real pointer path, with the
# save files read after each: a win and its video, the revive offer taken by coins and by video after a
# time-out, the offer declined down to the failure dialog, quitting from the pause, a
# time-out before the offered booster is unlocked, and the campaign from an empty folder and past the home's lesson.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

. "$(dirname "$0")/../support/drive_folders.sh"
drive() { "$build/larder-drive" --data-dir "$1" --seed 4 2>&1; }
# The count of an item in the saved inventory ("tol_01" coins, "tol_02" lives).
held() { grep -o "\"id\":\"$2\",\"num\":[0-9-]*" "$1/ResRecords" | grep -o '[0-9-]*$' || echo 0; }
saved() { grep -o "\"$3\":[0-9-]*" "$1/$2" | head -1 | grep -o '[0-9-]*$'; }
expect() {  # name, pattern, text
  if grep -q -- "$2" <<<"$3"; then echo "ok: $1"; else echo "FAILED: $1"; echo "$3" | tail -4 | cut -c1-500; fail=1; fi
}
same() {  # name, wanted, got
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: wanted $2, got $3"; fail=1; fi
}
# Level 6 played until its clock runs out: the magnifier starts the clock.
time_out='wait 2\ntap tol_06\nwait 200\nuntil dialog 0025\nwait 1\n'

# A win pays its stars once: Continue, a second tap on it and the next level leave the balance alone.
d=$(at_level 2)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\nstate\ntap ok\ntap 270 663\nuntil scene GameScene\nwait 3\nstate\n' | drive "$d")
stars=$(grep -o '"Well done!","[0-9]*"' <<<"$out" | grep -o '[0-9]*"$' | tr -d '"')
expect "the win dialog after the win animation" '"dialogs":\["0030"\]' "$out"
expect "Continue goes straight into the next level" '"board":{"level":3' "$(tail -1 <<<"$out")"
same "the stars were paid once" "$stars" "$(saved "$d" StarRecords starCount)"
same "the next level is saved" 2 "$(saved "$d" LevelRecords levelidx)"
[ "${stars:-0}" -gt 0 ] && echo "ok: stars were won" || { echo "FAILED: no stars won"; fail=1; }

# With a pre-level booster unlocked, Continue opens the next level's start dialog; a booster picked there is
# paid and applied when that level starts (level 8 lasts 4 minutes, the extra time adds one).
d=$(at_level 7)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap ok\nuntil dialog 0008\nwait 1\ntap slot_tol_04\nwait 0.5\ntap ok\nuntil scene GameScene\nwait 4\nstate\n' | drive "$d")
expect "the next level with the picked extra time" '"dialogs":\[\],.*"board":{"level":8,"timeLeft":300' "$(tail -1 <<<"$out")"
same "the pick was paid once" 1 "$(held "$d" tol_04)"
same "entering from the win screen spends no life" 4 "$(held "$d" tol_02)"

# With interstitials on, Continue shows one and the next step runs once behind it; after a watched video there
# is none.
d=$(at_level 7)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap ok\nwait 1\nstate\ntap close\nwait 1\nstate\n' | "$build/larder-drive" --data-dir "$d" --seed 4 --ads all 2>&1)
expect "the interstitial over the next level's start dialog" '"dialogs":\["0008"\],"controls":\[{"name":"close"' "$out"
expect "the start dialog once it has gone" '"dialogs":\["0008"\],"controls":\[{"name":"slot_tol_0' "$(tail -1 <<<"$out")"
same "one interstitial shown" 1 "$(grep -c '"interstitialad"' "$d/analytics.jsonl")"
d=$(at_level 7)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap video\nwait 9\nstate\n' | "$build/larder-drive" --data-dir "$d" --seed 4 --ads all 2>&1)
expect "after a watched video the start dialog comes at once" '"dialogs":\["0008"\],"controls":\[{"name":"slot_tol_0' "$(tail -1 <<<"$out")"
same "and no interstitial" 0 "$(grep -c '"interstitialad"' "$d/analytics.jsonl")"

# The video multiplies them once more, however often it is tapped, and the dialog goes on by itself.
d=$(at_level 2)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap video\ntap video\nwait 0.2\nstate\nwait 8\nstate\n' | drive "$d")
shown=$(grep -o '"Get [0-9]*"' <<<"$out" | head -1 | grep -o '[0-9]*')
expect "the video leaves the win dialog by itself" '"scene":"GameLoadingScene"\|"scene":"GameScene","dialogs":\[\]' "$(tail -1 <<<"$out")"
same "the video paid the lottery's stars once" "$shown" "$(saved "$d" StarRecords starCount)"

# A skipped video pays nothing and leaves the dialog to be left.
d=$(at_level 2)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap video\nwait 0.5\ntap close\nwait 1\nstate\ntap ok\nwait 2\nstate\n' | drive "$d")
expect "after a skipped video the dialog still leaves" '"scene":"GameLoadingScene"\|"dialogs":\[\]' "$(tail -1 <<<"$out")"
same "a skipped video pays nothing" 50 "$(saved "$d" StarRecords starCount)"

# Time-out, then the revive by coins (at its revive price) or by video: the booster is used at once, play goes
# on with the time it adds, and no life is spent.
for way in "ok 350" "video 500"; do
  set -- $way
  d=$(at_level 6)
  out=$(printf "${time_out}tap $1\nwait 5\nstate\n" | drive "$d")
  expect "time-out, revive by $1: play goes on" '"dialogs":\[\],.*"timeLeft":5[0-9]' "$(tail -1 <<<"$out")"
  same "revive by $1: the coins left" "$2" "$(held "$d" tol_01)"
  same "revive by $1: the booster granted was used" 2 "$(held "$d" tol_04)"
  same "revive by $1: no life spent" 4 "$(held "$d" tol_02)"
done

# (A stuck board's revive offer is in the dialog tests: every shipped level can be won, so no journey reaches one.)

# Declining leads through the loss page to the failure dialog and costs exactly one life; the retry none more.
d=$(at_level 6)
out=$(printf "${time_out}tap quit\nuntil dialog 0021\nwait 1\nstate\ntap quit\nuntil dialog 0026\nwait 1\nstate\ntap retry\nuntil scene GameScene\nwait 3\nstate\n" | drive "$d")
expect "the loss page offers the booster again" '"dialogs":\["0021"\],"controls":\[{"name":"ok"' "$out"
expect "then the failure dialog" '"dialogs":\["0026"\]' "$out"
expect "retry plays the level again" '"dialogs":\[\],.*"board":{"level":6' "$(tail -1 <<<"$out")"
same "declining and retrying cost one life" 3 "$(held "$d" tol_02)"
expect "the loss reported after the failure handler" '"level_result":"revive_failed"' "$(cat "$d/analytics.jsonl")"

# Quitting from the pause: the loss page with its exit buttons; Continue goes back, Leave costs one life.
d=$(at_level 3)
out=$(printf 'wait 2\ntap pause\nuntil dialog 0020\ntap quit\nuntil dialog 0021\nwait 1\nstate\ntap continue\nwait 1\nstate\ntap pause\nuntil dialog 0020\ntap quit\nuntil dialog 0021\nwait 1\ntap quit\nuntil scene MainLoadingScene\nstate\n' | drive "$d")
expect "the pause's quit shows the exit buttons" '"dialogs":\["0021"\],"controls":\[{"name":"continue"' "$out"
expect "Continue goes back to the level" '"scene":"GameScene","dialogs":\[\]' "$out"
expect "Leave goes home" '"scene":"MainLoadingScene"' "$(tail -1 <<<"$out")"
same "quitting cost one life" 3 "$(held "$d" tol_02)"
expect "the quit reported as failed" '"level_result":"failed"' "$(cat "$d/analytics.jsonl")"

# A time-out before the extra time is unlocked: the failure dialog alone, no life spent, nothing left open.
d=$(at_level 2)
out=$(printf 'wait 2\ndrag 270 485 150 485\nwait 200\nwait 1\nstate\ntap retry\nuntil scene GameScene\nwait 3\nstate\n' | drive "$d")
expect "only the failure dialog opens" '"dialogs":\["0026"\]' "$out"
expect "and its retry leaves no dialog behind" '"dialogs":\[\],.*"board":{"level":2' "$(tail -1 <<<"$out")"
same "no life spent without an offer" 4 "$(held "$d" tol_02)"

# The campaign from an empty folder.
d="$work/campaign"
mkdir -p "$d"
out=$(printf 'campaign 5\nstate\n' | drive "$d")
expect "campaign 5 stands on level 5" '"board":{"level":5' "$out"
same "with level 5 next in the save" 4 "$(saved "$d" LevelRecords levelidx)"
out=$(printf 'campaign 3\n' | drive "$d")
expect "a level already behind is an error" '"ok":false,"error":"level 3 is already behind' "$out"
# Past level 11 the home's decoration lesson stands before the level button: the campaign goes through it.
d=$(at_level 12)
out=$(printf 'campaign 14\nstate\n' | drive "$d")
expect "campaign 14 through the decoration lesson" '"level":14' "$(tail -1 <<<"$out")"

# Too few coins for a booster: the shop opens over the level with its close button, which leads back.
d=$(at_level 10)
printf '\xef\xbb\xbf{"idNumArr":[{"id":"tol_06","num":0},{"id":"tol_01","num":0}],"$type":"ResRecords"}' >"$d/ResRecords"
printf '\xef\xbb\xbftrue' >"$d/app.firstStart"
out=$(printf 'until control pause\nwait 2\ntap tol_06\nuntil dialog 0035\nwait 1\ntap ok\nuntil dialog 0001\nwait 2\ntap close\nwait 2\nstate\n' | drive "$d")
expect "the shop over the level closes back to the purchase" '"dialogs":\["0035"\]' "$(tail -1 <<<"$out")"

exit $fail
