#!/usr/bin/env bash
# A kill while a reward tap is being saved never pays the reward twice nor loses it, and coins spent are never
# lost without what they buy. Each tap below is reached through the game with real taps, and the game is killed
# at each file replacement from the tap on (strace stops it right at the call) and started again: what the tap
# pays and what records it (the mark as taken, the coins, the day's count) are both on disk or both not. Skips
# (exit 77) where strace is missing or may not trace.
set -u
build=$1
. "$(dirname "$0")/../support/expect.sh"
if ! command -v strace >/dev/null || ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "skipped: strace is missing or may not trace here"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/larder-kill-claim-XXXX")
trap 'rm -rf "$work"' EXIT
# A Wednesday morning: the pass has begun, the bank is open and no race starts.
options=(--clock "2026-01-07 10:00:00" --seed 3)
drive() { "$build/larder-drive" --data-dir "$1" "${options[@]}" "$work/$2" 2>/dev/null; }
save() { printf '\xef\xbb\xbf%s' "$3" >"$1/$2"; }
held() { grep -ao "\"id\":\"$2\",\"num\":[0-9]*" "$1/ResRecords" 2>/dev/null | head -1 | grep -o '[0-9]*$'; }
field() { grep -ao "\"$3\":[^,}]*" "$1/$2" 2>/dev/null | head -1 | cut -d: -f2-; }

# A player before level $2 with the lessons behind them and every race but those greeted for the day, in the
# folder $1.
player() {
  local d=$work/$1 day=2026-01-07 greeted='"todayTiming":"2026-01-07","isAutoPop":true,"iconToday":"2026-01-07"'
  mkdir -p "$d"
  echo '{"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1, "_GG_6": 1, "_GG_7": 1,
        "_GG_8": 1}' >"$d/prefs.json"
  save "$d" LevelRecords "{\"levelidx\":$(($2 - 1)),\"showLevel\":0,\"victorycount_streak\":0,\"\$type\":\"LevelRecords\"}"
  save "$d" ThemeGuideRecords '{"passRecords":["G1"],"$type":"ThemeGuideRecords"}'
  save "$d" UnlockRecords '{"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],"$type":"UnlockRecords"}'
  save "$d" ResRecords '{"idNumArr":[{"id":"tol_01","num":500},{"id":"tol_03","num":2},{"id":"tol_09","num":2}],"$type":"ResRecords"}'
  save "$d" LightningChallengeRecords "{\"todayTiming\":\"$day\",\"iconToday\":\"$day\",\"\$type\":\"LightningChallengeRecords\"}"
  local record
  for record in SpeedRacingRecord TreasureHunterRecord StarRichListRecord IslandActivityRecord; do
    save "$d" $record "{$greeted,\"\$type\":\"$record\"}"
  done
  save "$d" KingTreasureRecords "{\"iconToday\":\"$day\",\"\$type\":\"KingTreasureRecords\"}"
  save "$d" StarExchangeRecords "{\"isEnd\":true,\"endDay\":\"2100-01-01 00:00:00\",\"iconToday\":\"$day\",\"\$type\":\"StarExchangeRecords\"}"
  save "$d" DailyTasksRecord "{\"_isFail\":true,\"_failTime\":\"$day\",\"isEnd\":true,\"\$type\":\"DailyTasksRecord\"}"
  save "$d" FlowerHouseRecord '{"endDateTime":"2000-01-01 00:00:00","isStart":true,"isEnd":true,"cdDateTime":"2100-01-01 00:00:00","$type":"FlowerHouseRecord"}'
}

# Each reward: its folder (NAME.ready), the taps that take it (NAME; the line "list scenes" stands just before the
# tap that pays, so that the calls after its reply are the tap's) and what it pays beside its mark (pair_NAME).
printf 'wait 0.2\n' >"$work/start"

# The piggy bank, full, bought through the store's sheet: the coins and the emptied bank.
player piggy.ready 25
save "$work/piggy.ready" PiggyBankRecord '{"isCD":false,"cdTime":"","fullTime":"2026-01-07 22:00:00","restartTime":"2026-01-08 10:00:00","gold":3000,"goldOld":3000,"isPop1500":true,"isPop3000":true,"isFull":true,"purchaseGold":0,"todayTiming":"","endDateTime":"","isStart":true,"isEnd":false,"isAutoPop":true,"iconToday":"2026-01-07","$type":"PiggyBankRecord"}'
printf 'until scene MainScene\nwait 3\ntap piggy_bank\nuntil dialog 0660\nwait 1\ntap ok\nwait 1\nlist scenes\ntap ok\nwait 2\n' >"$work/piggy"
pair_piggy() { echo "coins $(held "$1" tol_01), bank $(field "$1" PiggyBankRecord gold)"; }

# A royal pass tier, its keys won in two levels and spent by the pass's first opening: the coins and the tier's
# mark as taken.
player pass.ready 10
printf 'until scene MainScene\nwait 3\ncampaign 12\nwait 3\ntap pass\nuntil dialog 0016\nwait 1\ntap ok\nwait 2.5\n' \
  >"$work/pass.first"
drive "$work/pass.ready" pass.first >/dev/null
printf 'until scene MainScene\nwait 3\ntap pass\nuntil dialog 0006\nwait 1.5\nlist scenes\ntap free_1\nwait 2\n' \
  >"$work/pass"
pair_pass() { echo "coins $(held "$1" tol_01), taken $(field "$1" PassRecords takePass)"; }

# The victory chest, one win short of full: leaving the win screen opens it. Its boosters and the next chest.
player chest.ready 25
save "$work/chest.ready" VictoryRecords '{"victoryCount":6,"victoryWheel":{"wheel":3},"$type":"VictoryRecords"}'
printf 'until scene MainScene\nwait 3\ntap play\nuntil dialog 0008\nwait 1\ntap ok\nuntil scene GameScene\nwait 3
solve\nuntil dialog 0030\nwait 4\nlist scenes\ntap ok\nuntil dialog 0012\nwait 1\n' >"$work/chest"
pair_chest() { echo "hammers $(held "$1" tol_03), next chest $(field "$1" VictoryRecords wheel)"; }

# The lightning race won an hour ago: its settlement pops up at home. The coins and the race's mark as paid.
player race.ready 25
save "$work/race.ready" LightningChallengeRecords '{"todayTiming":"2026-01-07","endTiming":"2026-01-07 09:30:00","isStart":true,"isEnd":true,"userStar":30,"hasReward":true,"lastRank":1,"npcs":[],"iconToday":"2026-01-07","isAddNpc":true,"$type":"LightningChallengeRecords"}'
printf 'until scene MainScene\nuntil dialog 0603\nwait 1\nlist scenes\ntap ok\nwait 2\n' >"$work/race"
pair_race() { echo "coins $(held "$1" tol_01), owed $(field "$1" LightningChallengeRecords hasReward)"; }

# The king's treasure with its first chest reached and not yet opened: the coins and the chest's mark as opened.
player king.ready 30
save "$work/king.ready" KingTreasureRecords '{"endTiming":"2026-01-12 10:00:00","step":6,"isStart":true,"isEnd":false,"stepTakes":[{"step":6,"isFull":true,"isTake":false}],"iconToday":"2026-01-07","$type":"KingTreasureRecords"}'
printf 'until scene MainScene\nwait 3\ntap king\nuntil dialog 0610\nwait 1\nlist scenes\ntap chest6\nuntil dialog 0010\nwait 1\n' \
  >"$work/king"
pair_king() { echo "coins $(held "$1" tol_01), opened $(field "$1" KingTreasureRecords isTake)"; }

# Not a reward but the same fault the other way round: lives bought with coins. The coins and the lives' timer.
player lives.ready 25
printf 'until scene MainScene\nwait 3\ntap lives_plus\nuntil dialog 0002\nwait 1.5\nlist scenes\ntap ok\nwait 1\n' >"$work/lives"
pair_lives() { echo "coins $(held "$1" tol_01), lives waiting $(grep -c LifeRecover "$1/TimeRecords")"; }

# A life for a watched video: the life and the day's count of such videos.
cp -a "$work/lives.ready" "$work/video.ready"
printf 'until scene MainScene\nwait 3\ntap lives_plus\nuntil dialog 0002\nwait 1.5\nlist scenes\ntap video\nwait 6\n' >"$work/video"
# (The day's count is written as none before the video, so no count and a count of 0 are the same.)
pair_video() {
  local seen
  seen=$(field "$1" DailyCountRecords todayCount)
  echo "lives waiting $(grep -c LifeRecover "$1/TimeRecords"), seen today ${seen:-0}"
}

# The star challenge ended half an hour ago at place 5 (four rivals ahead): its settlement pops up at home. The
# coins and the challenge's mark as paid.
player star.ready 55
rivals=""
for i in 0 1 2 3 4 5 6 7; do
  rivals+="{\"userName\":\"Rival$i\",\"userIcon\":\"\",\"userStar\":$((i < 4 ? 40 - i * 3 : 10 - i)),\"nid\":$((i + 1))},"
done
save "$work/star.ready" StarRichListRecord "{\"todayTiming\":\"2026-01-07\",\"endTiming\":\"2026-01-07 09:30:00\",\"isStart\":true,\"userStar\":20,\"npcs\":[${rivals%,}],\"iconToday\":\"2026-01-07\",\"isAutoPop\":true,\"isShowNpcAdd\":true,\"\$type\":\"StarRichListRecord\"}"
printf 'until scene MainScene\nuntil dialog 0631\nwait 4\nlist scenes\ntap ok\nwait 2\n' >"$work/star"
# (The settlement is written as owed once worked out, so no mark and a mark of owed are the same.)
pair_star() {
  local owed
  owed=$(field "$1" StarRichListRecord hasReward)
  echo "coins $(held "$1" tol_01), owed ${owed:-true}"
}

# The speed race's first step finished first: its prize pops up at home. The coins and the step the race is on.
player speed.ready 55
save "$work/speed.ready" SpeedRacingRecord '{"todayTiming":"2026-01-07","endDateTime":"2026-01-07 11:30:00","isStart":true,"isAutoPop":true,"iconToday":"2026-01-07","currentTaskId":1,"_stepRecords":[{"sid":1,"count":60,"isStart":true,"endDateTime":"2026-01-07 11:30:00","npcs":[{"userName":"","userStar":60,"isUser":true},{"userName":"Ava","userIcon":"","userStar":20,"nid":1},{"userName":"Bruno","userIcon":"","userStar":55,"nid":2},{"userName":"Cleo","userIcon":"","userStar":41,"nid":3},{"userName":"Dmitri","userIcon":"","userStar":59,"nid":4}]}],"$type":"SpeedRacingRecord"}'
printf 'until scene MainScene\nuntil dialog 0731\nwait 4\nlist scenes\ntap ok\nwait 2\n' >"$work/speed"
pair_speed() { echo "coins $(held "$1" tol_01), step $(field "$1" SpeedRacingRecord currentTaskId)"; }

# A booster bought with coins in a level, none held: the coins and the booster, which flies to its button after
# the tap.
player booster.ready 25
printf 'until scene MainScene\nwait 3\ntap play\nuntil dialog 0008\nwait 1\ntap ok\nuntil scene GameScene\nwait 3
tap tol_06\nuntil dialog 0035\nwait 1\nlist scenes\ntap ok\nwait 3\n' >"$work/booster"
pair_booster() { echo "coins $(held "$1" tol_01), magnifiers $(held "$1" tol_06)"; }

for name in piggy pass chest race king lives video star speed booster; do
  ready=$work/$name.ready
  rm -f "$ready/.lock"
  # What a restart shows without the tap, and after it.
  rm -rf "$work/run" && cp -a "$ready" "$work/run" && drive "$work/run" start >/dev/null
  before=$(pair_$name "$work/run")
  rm -rf "$work/run" && cp -a "$ready" "$work/run"
  strace -f -qq -e trace=rename,write -o "$work/calls" "$build/larder-drive" --data-dir "$work/run" "${options[@]}" \
    "$work/$name" >/dev/null 2>&1
  drive "$work/run" start >/dev/null
  after=$(pair_$name "$work/run")
  expect "$name: the tap changes what is saved ('$before', then '$after')" '^1$' "$([[ $before != "$after" ]] && echo 1)"
  # The replacements as the kill counts them: those after the marker's reply are the tap's.
  total=$(grep -c 'rename(' "$work/calls")
  first=$(($(sed -n '/write(1, .*names/q;p' "$work/calls" | grep -c 'rename(') + 1))
  expect "$name: the tap replaces files" '^1$' "$((first <= total))"
  halves=""
  for ((n = first; n <= total; n++)); do
    rm -rf "$work/run" && cp -a "$ready" "$work/run"
    (strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=KILL:when=$n "$build/larder-drive" \
      --data-dir "$work/run" "${options[@]}" "$work/$name" >/dev/null 2>&1; true) 2>/dev/null
    rm -f "$work/run/.lock"
    drive "$work/run" start >/dev/null
    now=$(pair_$name "$work/run")
    [[ $now == "$before" || $now == "$after" ]] || halves+="killed at replacement $n: '$now' "
  done
  expect "$name: every kill from the tap on keeps all of it or none ($((total - first + 1)) kills)" '^$' "$halves"
done
exit $fail
