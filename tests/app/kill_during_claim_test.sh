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

# A player before level $2 with the lessons behind them and every race but those greeted for the day ($3, or
# the Wednesday), in the folder $1.
player() {
  local d=$work/$1 day=${3:-2026-01-07}
  local greeted="\"todayTiming\":\"$day\",\"isAutoPop\":true,\"iconToday\":\"$day\""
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
# tap that pays, so that the calls after its reply are the tap's; before the pop-up where its opening pays) and
# what it pays beside its mark (pair_NAME); the clock where it is not the Wednesday's (clock[NAME]).
printf 'wait 0.2\n' >"$work/start"
declare -A clock=()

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

# The flower pass's second tier, its drops gathered: it pops up with the house, where the tier's tap pays. Its
# tulip buckets and the tier's mark as taken.
player flower.ready 45
save "$work/flower.ready" FlowerGuideRecord '{"step":"GuideOK","$type":"FlowerGuideRecord"}'
save "$work/flower.ready" FlowerHouseRecord '{"todayTiming":"2026-01-07","endDateTime":"2026-01-09 10:00:00","isStart":true,"isEnd":false,"isAutoPop":true,"iconToday":"2026-01-07","isFirstPlay":true,"flowerShopPopDate":"2026-01-07","flowerPacks":[],"$type":"FlowerHouseRecord"}'
save "$work/flower.ready" FlowerPassRecord '{"waterDrop":25,"showWaterDrop":25,"unlocks":[1,2],"takeRewards":[1],"$type":"FlowerPassRecord"}'
printf 'until scene MainScene\nuntil dialog 0756\nwait 1.5\nlist scenes\ntap claim_2\nwait 2\n' >"$work/flower"
pair_flower() {
  echo "buckets $(held "$1" ZH08), taken $(grep -ao '"takeRewards":\[[^]]*\]' "$1/FlowerPassRecord" | cut -d: -f2)"
}

# The treasure hunt won on a Thursday, its run over: the result pops up once. The coins and the cool-down the
# claim starts.
clock[treasure]="2026-01-08 10:00:00"
player treasure.ready 55 2026-01-08
racers='{"userName":"Ava","userIcon":"","userStar":6,"nid":0},{"userName":"Bruno","userIcon":"","userStar":9,"nid":0},{"userName":"Cleo","userIcon":"","userStar":3,"nid":0},{"userName":"Dmitri","userIcon":"","userStar":7,"nid":0},{"userName":"","userStar":10,"isUser":true}'
save "$work/treasure.ready" TreasureHunterRecord "{\"todayTiming\":\"2026-01-08\",\"endDateTime\":\"2026-01-08 12:00:00\",\"isStart\":true,\"isEnd\":true,\"isAutoPop\":true,\"iconToday\":\"2026-01-08\",\"isShowNpcAdd\":true,\"npcs\":[$racers],\"hasRewards\":true,\"\$type\":\"TreasureHunterRecord\"}"
printf 'until scene MainScene\nuntil dialog 0671\nwait 2\nlist scenes\ntap claim\nwait 2\n' >"$work/treasure"
pair_treasure() {
  local cd
  cd=$(field "$1" TreasureHunterRecord isCD)
  echo "coins $(held "$1" tol_01), cooling down ${cd:-false}"
}

# The island race with its seven wins: its treasure pops up at home and is shared as it opens. The coins and the
# run's end.
player island.ready 55
rivals=""
for i in 0 1 2 3 4 5 6 7 8; do rivals+="{\"userName\":\"Rival$i\",\"userIcon\":\"\",\"userStar\":0,\"nid\":$((i + 1))},"; done
save "$work/island.ready" IslandActivityRecord "{\"todayTiming\":\"2026-01-07\",\"endTiming\":\"2026-01-08 23:00:00\",\"isStart\":true,\"isShowNpcAdd\":true,\"isShowMatch\":true,\"isAutoPop\":true,\"iconToday\":\"2026-01-07\",\"userLevel\":7,\"lastRank\":7,\"npcs\":[${rivals%,}],\"\$type\":\"IslandActivityRecord\"}"
printf 'until scene MainScene\nlist scenes\nuntil dialog 0657\nwait 2\n' >"$work/island"
pair_island() {
  local ended
  ended=$(field "$1" IslandActivityRecord isEnd)
  echo "coins $(held "$1" tol_01), ended ${ended:-false}"
}

# Last week ended at place 650: the result is settled at home and its Collect pays. The coins and the result
# still owed (settled and waiting, or not yet settled).
player week.ready 25
save "$work/week.ready" WeekRankRecords '{"rank":650,"endTime":"2026-01-05 00:00:00","lastRank":0,"$type":"WeekRankRecords"}'
printf 'until scene MainScene\nuntil dialog 0501\nwait 1.5\nlist scenes\ntap ok\nwait 2\n' >"$work/week"
pair_week() {
  local owed=no
  [[ $(field "$1" WeekRankRecords lastRank) != 0 || $(field "$1" WeekRankRecords endTime) == *2026-01-05* ]] && owed=yes
  echo "coins $(held "$1" tol_01), owed $owed"
}

# The daily challenge's first task with its last two goals reached: the dialog pops up and claims them as it
# shows, with the milestone their points pass and the task's pack. The coins, the pack's refresh and the points
# with the marks of goals and milestones.
player daily.ready 30
clips=""
for tid in $(seq 1 22); do
  clips+="{\"tid\":$tid,\"count\":$((tid == 11 ? 100 : tid == 12)),\"isGet\":$([[ $tid -le 10 ]] && echo true || echo false)},"
done
save "$work/daily.ready" DailyTasksRecord "{\"currentTaskId\":1,\"_clipRecords\":[${clips%,}],\"_rewardRecords\":[{\"id\":1,\"isGet\":true}],\"_taskValue\":440,\"endDateTime\":\"2026-01-07 23:59:59\",\"isStart\":true,\"isAutoPop\":true,\"iconToday\":\"2026-01-07\",\"\$type\":\"DailyTasksRecord\"}"
printf 'until scene MainScene\nlist scenes\nuntil dialog 0720\nwait 2\nuntil dialog 0010\nwait 1\n' >"$work/daily"
pair_daily() {
  echo "coins $(held "$1" tol_01), refreshes $(held "$1" tol_09), points $(field "$1" DailyTasksRecord _taskValue)," \
    "goals taken $(grep -ao '"isGet":true' "$1/DailyTasksRecord" | wc -l)"
}

# The daily challenge's last task with every level won: its pack is paid as the dialog shows and the day is over.
# The coins, the pack's freeze and the day's end.
player levels.ready 30
clips=""
for tid in $(seq 1 22); do clips+="{\"tid\":$tid,\"count\":1,\"isGet\":true},"; done
save "$work/levels.ready" DailyTasksRecord "{\"currentTaskId\":3,\"_clipRecords\":[${clips%,}],\"_rewardRecords\":[{\"id\":1,\"isGet\":true},{\"id\":2,\"isGet\":true},{\"id\":3,\"isGet\":true}],\"_taskValue\":800,\"endDateTime\":\"2026-01-07 23:59:59\",\"isStart\":true,\"isAutoPop\":true,\"iconToday\":\"2026-01-07\",\"\$type\":\"DailyTasksRecord\"}"
printf 'until scene MainScene\nlist scenes\nuntil dialog 0720\nwait 3\n' >"$work/levels"
pair_levels() {
  local over
  over=$(field "$1" DailyTasksRecord _isFail)
  echo "coins $(held "$1" tol_01), freezes $(held "$1" tol_08), day over ${over:-false}"
}

# The star exchange's first step within the stars counted: it pops up at home and its swap pays. The coins, the
# stars left and the step.
player exchange.ready 30
save "$work/exchange.ready" StarExchangeRecords '{"isStart":true,"isEnd":false,"endDay":"2026-01-09 00:00:00","step":0,"star":44,"iconToday":"2026-01-07","$type":"StarExchangeRecords"}'
printf 'until scene MainScene\nuntil dialog 0620\nwait 1.5\nlist scenes\ntap swap1\nwait 2\n' >"$work/exchange"
pair_exchange() {
  echo "coins $(held "$1" tol_01), stars $(field "$1" StarExchangeRecords star), step $(field "$1" StarExchangeRecords step)"
}

# The stars of a win fill the first star goal as they fly in at home: its chest pays as the goal closes. The
# coins and the goal the bar is on.
player stars.ready 25
save "$work/stars.ready" StarRecords '{"wheelId":0,"starCount":65,"showStarCount":5,"totalStarCount":65,"round":1,"starWheel":{"wheel":1},"$type":"StarRecords"}'
printf 'until scene MainScene\nlist scenes\nuntil dialog 0010\nwait 1\n' >"$work/stars"
pair_stars() { echo "coins $(held "$1" tol_01), goal $(field "$1" StarRecords wheel)"; }

# The collection's last goal filled as its count catches up at home: its chest pays and a new round begins. The
# coins, the hammers and the round.
player collect.ready 25
save "$work/collect.ready" CollectRecords '{"wheelId":5,"colCount":52,"showColCount":40,"round":1,"collectWheel":{"wheel":5},"collectId":0,"updateTime":"","takes":["1","2","3","4"],"$type":"CollectRecords"}'
printf 'until scene MainScene\nlist scenes\nuntil dialog 0010\nwait 1\n' >"$work/collect"
pair_collect() { echo "coins $(held "$1" tol_01), hammers $(held "$1" tol_03), round $(field "$1" CollectRecords round)"; }

# The game killed at replacement $1 of the taps of $name and started again: prints what it shows when that is
# neither $before nor $after.
kill_at() {
  local run=$work/run.$1 now
  rm -rf "$run" && cp -a "$ready" "$run"
  (strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=KILL:when=$1 "$build/larder-drive" \
    --data-dir "$run" "${options[@]}" "$work/$name" >/dev/null 2>&1; true) 2>/dev/null
  rm -f "$run/.lock"
  drive "$run" start >/dev/null
  now=$(pair_$name "$run")
  [[ $now == "$before" || $now == "$after" ]] || printf "killed at replacement %s: '%s' " "$1" "$now"
  rm -rf "$run"
}

for name in piggy pass chest race king lives video star speed booster flower treasure island week daily levels \
  exchange stars collect; do
  ready=$work/$name.ready
  options=(--clock "${clock[$name]:-2026-01-07 10:00:00}" --seed 3)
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
  # Two kills at a time, each in its own folder; what each restart shows when it is neither is kept by its number.
  for ((n = first; n <= total; n++)); do
    while (($(jobs -rp | wc -l) >= 2)); do wait -n; done
    kill_at $n >"$work/half.$n" &
  done
  wait
  halves=$(for ((n = first; n <= total; n++)); do cat "$work/half.$n"; done)
  rm -f "$work"/half.*
  expect "$name: every kill from the tap on keeps all of it or none ($((total - first + 1)) kills)" '^$' "$halves"
done
exit $fail
