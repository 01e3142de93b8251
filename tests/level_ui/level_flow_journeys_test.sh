#!/usr/bin/env bash
# Journeys through the dialogs around a level, played by the drive through the real pointer path, with the
# save files read after each: a win and its video, the revive offer taken by coins and by video after a
# time-out, the offer declined down to the failure dialog, quitting from the pause, a
# time-out before the offered booster is unlocked, and the campaign from an empty folder and past the home's lesson.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/expect.sh"

. "$(dirname "$0")/../support/drive_folders.sh"
drive() { "$build/larder-drive" --data-dir "$1" --seed 4 2>&1; }
# The count of an item in the saved inventory ("tol_01" coins, "tol_02" lives).
held() { grep -o "\"id\":\"$2\",\"num\":[0-9-]*" "$1/ResRecords" | grep -o '[0-9-]*$' || echo 0; }
saved() { grep -o "\"$3\":[0-9-]*" "$1/$2" | head -1 | grep -o '[0-9-]*$'; }
same() {  # name, wanted, got
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: wanted $2, got $3"; fail=1; fi
}
# The star goal at its largest need (400) with no star towards it: a win of level 2 (50 stars) leaves it short.
far_goal() {
  printf '\xef\xbb\xbf{"wheelId":4,"starCount":0,"showStarCount":0,"totalStarCount":0,"round":1,"starWheel":{"wheel":5},"$type":"StarRecords"}' >"$1/StarRecords"
}
# Level 2 with the extra time unlocked and two held.
with_extra_time() {
  printf '\xef\xbb\xbf{"idArr":["tol_04"],"$type":"UnlockRecords"}' >"$1/UnlockRecords"
  printf '\xef\xbb\xbf{"idNumArr":[{"id":"tol_04","num":2}],"$type":"ResRecords"}' >"$1/ResRecords"
}
# Level 6 played until its clock runs out: the magnifier starts the clock.
time_out='wait 2\ntap tol_06\nwait 200\nuntil dialog 0025\nwait 1\n'

# A win whose stars fill the star goal calls the player home. Before level 6 the home's star bar is still
# closed and the stars wait for it; once it is open (and no home lesson stands first) its catch-up closes every
# goal they fill and shows their rewards.
win_home='wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap ok\nuntil scene MainScene\nwait 8\nstate\n'
d=$(at_level 2)
out=$(printf "$win_home" | drive "$d")
expect "a full star goal: Continue goes home" '"scene":"MainScene"' "$(tail -1 <<<"$out")"
same "the stars wait for the closed bar" 50 "$(saved "$d" StarRecords starCount)"
d=$(at_level 9)
# With 200 stars towards the first goal already won, level 9's stars fill the first two (40 and 250).
printf '\xef\xbb\xbf{"wheelId":0,"starCount":200,"showStarCount":0,"totalStarCount":200,"round":1,"starWheel":{"wheel":1},"$type":"StarRecords"}' >"$d/StarRecords"
out=$(printf "$win_home" | drive "$d")
expect "a full star goal on level 9: home, and the goals' rewards" '"scene":"MainScene","dialogs":\["0010"\]' "$(tail -1 <<<"$out")"
same "the home bar caught up with the stars" "$(saved "$d" StarRecords starCount)" "$(saved "$d" StarRecords showStarCount)"
expect "and closed the two goals its stars filled" '"starWheel":{"wheel":3}' "$(cat "$d/StarRecords")"

# A win pays its stars once: Continue, a second tap on it and the next level leave the balance alone.
d=$(at_level 2)
far_goal "$d"
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\nstate\ntap ok\ntap 270 663\nuntil scene GameScene\nwait 3\nstate\n' | drive "$d")
stars=$(grep -o '"Well done!","[0-9]*"' <<<"$out" | grep -o '[0-9]*"$' | tr -d '"')
expect "the win dialog after the win animation" '"dialogs":\["0030"\]' "$out"
expect "Continue goes straight into the next level" '"board":{"level":3' "$(tail -1 <<<"$out")"
same "the stars were paid once" "$stars" "$(saved "$d" StarRecords starCount)"
same "the next level is saved" 2 "$(saved "$d" LevelRecords levelidx)"
[ "${stars:-0}" -gt 0 ] && echo "ok: stars were won" || { echo "FAILED: no stars won"; fail=1; }

# With a pre-level booster unlocked, Continue opens the next level's start dialog; a booster picked there is
# paid and applied when that level starts (the extra time adds a minute).
d=$(at_level 2)
far_goal "$d"
with_extra_time "$d"
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap ok\nuntil dialog 0008\nwait 1\ntap slot_tol_04\nwait 0.5\ntap ok\nuntil scene GameScene\nwait 4\nstate\n' | drive "$d")
expect "the next level with the picked extra time" '"dialogs":\[\],.*"board":{"level":3,"timeLeft":210' "$(tail -1 <<<"$out")"
same "the pick was paid once" 1 "$(held "$d" tol_04)"
same "entering from the win screen spends no life" 4 "$(held "$d" tol_02)"

# With interstitials on, Continue shows one and the next step (home, for the star goal level 7's stars fill)
# runs once behind it; after a watched video there is none.
d=$(at_level 7)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap ok\nwait 1\nstate\ntap close\nuntil scene MainScene\nwait 1\nstate\n' | "$build/larder-drive" --data-dir "$d" --seed 4 --ads all 2>&1)
expect "the interstitial after the win" '"controls":\[{"name":"close".*"Advertisement"' "$out"
expect "home once it has gone" '"scene":"MainScene"' "$(tail -1 <<<"$out")"
same "one interstitial shown" 1 "$(grep -c '"interstitialad"' "$d/analytics.jsonl")"
d=$(at_level 7)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap video\nwait 9\nstate\n' | "$build/larder-drive" --data-dir "$d" --seed 4 --ads all 2>&1)
expect "after a watched video the home comes at once" '"scene":"MainScene"' "$(tail -1 <<<"$out")"
same "and no interstitial" 0 "$(grep -c '"interstitialad"' "$d/analytics.jsonl")"

# The video multiplies them once more, however often it is tapped, and the dialog goes on by itself.
d=$(at_level 2)
out=$(printf 'wait 3\nsolve\nuntil dialog 0030\nwait 3\ntap video\ntap video\nwait 0.2\nstate\nwait 8\nstate\n' | drive "$d")
shown=$(grep -o '"Get [0-9]*"' <<<"$out" | head -1 | grep -o '[0-9]*')
expect "the video leaves the win dialog by itself" '"scene":"MainLoadingScene"\|"scene":"MainScene"' "$(tail -1 <<<"$out")"
same "the video paid the lottery's stars once" "$shown" "$(saved "$d" StarRecords totalStarCount)"

# A skipped video pays nothing and leaves the dialog to be left.
d=$(at_level 2)
far_goal "$d"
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

# Too few coins for the revive: the shop opens at its coin packs with a way out, back to the offer.
d=$(at_level 6)
sed -i 's/"idNumArr":\[/"idNumArr":[{"id":"tol_01","num":100},/' "$d/ResRecords"
printf 'true' >"$d/app.firstStart"
out=$(printf "${time_out}tap ok\nwait 2\nstate\ntap close\nwait 1\nstate\n" | drive "$d")
expect "the shop over the offer, at the coin packs" '"dialogs":\["0025","0001"\],"controls":\[{"name":"video"' "$out"
expect "its close leads back to the offer" '"dialogs":\["0025"\]' "$(tail -1 <<<"$out")"
same "nothing was spent" 100 "$(held "$d" tol_01)"

# A stuck board: the drive's fixture board in place of level 9 has one open slot, and the one move into it fills
# the board with no three alike. The revive offer sells the rearrange; by coins or by video it is granted and
# used at once and play goes on, no life spent.
declare -A coins
d=$(at_level 9)
board=$(printf 'fixture stuck 9\nwait 3\nstate\n' | drive "$d" | tail -1)
slots=($(sed 's/.*"board"//; s/"tray".*//' <<<"$board" | grep -o '"x":[0-9]*\.0,"y":[0-9]*\.0' | sed 's/"x":\([0-9]*\)\.0,"y":\([0-9]*\)\.0/\1,\2/'))
same "the fixture's twelve slots" 12 "${#slots[@]}"
gap=${slots[2]} lone=${slots[9]}
stuck="fixture stuck 9\nwait 3\ndrag ${lone%,*} ${lone#*,} ${gap%,*} $((${gap#*,} + 20))\nwait 2\n"
for way in ok video; do
  d=$(at_level 9)
  out=$(printf "${stuck}state\ntap $way\nwait 5\nstate\n" | drive "$d")
  expect "the last move into the gap brings the offer" '"dialogs":\["0025"\]' "$out"
  expect "revive by $way: play goes on" '"dialogs":\[\],.*"board":{"level":9' "$(tail -1 <<<"$out")"
  same "revive by $way: the rearrange granted was used" 2 "$(held "$d" tol_09)"
  same "revive by $way: no life spent" 4 "$(held "$d" tol_02)"
  coins[$way]=$(held "$d" tol_01)
done
[ "${coins[ok]}" -lt 500 ] && echo "ok: the coins paid" || { echo "FAILED: the coins did not pay"; fail=1; }
same "the video cost no coins" 500 "${coins[video]}"

# The quit confirmation with a win streak held: its first quit slides the streak's page in, the second leaves,
# spending the life the first page named; Keep playing closes it.
d=$(at_level 3)
sed -i 's/"victorycount_streak":0/"victorycount_streak":2/' "$d/LevelRecords"
out=$(printf 'wait 2\nopen 0023\nwait 1\nstate\ntap resume\nwait 1\nstate\nopen 0023\nwait 1\ntap quit\nwait 2\nstate\ntap quit\nuntil scene MainLoadingScene\nstate\n' | drive "$d")
expect "the first page names a life" '"dialogs":\["0023"\].*"Leave the level?","If you leave now you lose:"' "$out"
expect "Keep playing closes it" '"scene":"GameScene","dialogs":\[\]' "$out"
expect "the first quit shows the streak's page" '"dialogs":\["0023"\].*"Your win streak and its time bonus end too:"' "$out"
expect "the second quit goes home" '"scene":"MainLoadingScene"' "$(tail -1 <<<"$out")"
same "leaving from the confirmation cost one life" 3 "$(held "$d" tol_02)"

# The settings-and-quit screen: its quit turns to the cost of leaving; Leave goes to the failure dialog, Home goes
# home; one life spent either way.
for way in "leave dialog 0026" "home scene MainLoadingScene"; do
  set -- $way
  d=$(at_level 3)
  out=$(printf "wait 2\nopen 0024\nwait 1\nstate\ntap quit\nwait 1\nstate\ntap $1\nuntil $2 $3\nstate\n" | drive "$d")
  expect "the settings part first" '"dialogs":\["0024"\],"controls":\[[^]]*"name":"resume"' "$out"
  expect "then what leaving costs" '"dialogs":\["0024"\],.*"name":"leave".*"name":"home"' "$out"
  expect "$1 leads on" "\"$3\"" "$(tail -1 <<<"$out")"
  same "$1 from the settings screen cost one life" 3 "$(held "$d" tol_02)"
done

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

# Past the level where the difficulty starts to adapt, a life lost by quitting eases the next boards one step.
d=$(at_level 22)
printf 'wait 2\ntap pause\nuntil dialog 0020\ntap quit\nuntil dialog 0021\nwait 1\ntap quit\nuntil scene MainLoadingScene\n' | drive "$d" >/dev/null
same "the lost life moved the difficulty down" -1 "$(saved "$d" DARecord ls)"

# A time-out before the extra time is unlocked: the failure dialog alone, no life spent, nothing left open.
d=$(at_level 2)
out=$(printf 'wait 2\ndrag 270 485 150 485\nwait 200\nwait 1\nstate\ntap retry\nuntil scene GameScene\nwait 3\nstate\n' | drive "$d")
expect "only the failure dialog opens" '"dialogs":\["0026"\]' "$out"
expect "and its retry leaves no dialog behind" '"dialogs":\[\],.*"board":{"level":2' "$(tail -1 <<<"$out")"
same "no life spent without an offer" 4 "$(held "$d" tol_02)"

# The campaign from an empty folder.
d="$work/campaign"
mkdir -p "$d"
out=$(printf 'campaign 5\nstate\nopen 0008\nwait 1\nstate\n' | drive "$d")
expect "campaign 5 stands before level 5, at home or on its board" '"board":{"level":5\|"home":{"level":5' "$out"
# Level 5's lesson showed the start dialog without its close button; opened again by its nickname, as the
# home's level button does, the dialog has it.
expect "the start dialog after the lesson's can be closed" '"dialogs":\["0008"\],"controls":\[.*"name":"close"' "$(tail -1 <<<"$out")"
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
