# Sourced by the drive's shell tests: a data folder, under "$work", in which a player stands before level $1, the
# lessons of the first levels behind them: the boosters they taught unlocked and two of each held.
at_level() {
  local d ids="" held="" id lv
  d=$(mktemp -d "$work/level$1-XXXX")
  printf '\xef\xbb\xbf{"levelidx":%d,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"}' $(($1 - 1)) >"$d/LevelRecords"
  echo '{"FirstLoading": 0, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1, "_GG_6": 1, "_GG_7": 1, "_GG_8": 1}' >"$d/prefs.json"
  for id in tol_06:2 tol_04:3 tol_07:4 tol_03:5 tol_08:6 tol_05:7 tol_09:8; do
    lv=${id#*:}
    if [ "$lv" -lt "$1" ]; then
      ids="$ids,\"${id%:*}\""
      held="$held,{\"id\":\"${id%:*}\",\"num\":2}"
    fi
  done
  printf '\xef\xbb\xbf{"idArr":[%s],"$type":"UnlockRecords"}' "${ids#,}" >"$d/UnlockRecords"
  printf '\xef\xbb\xbf{"idNumArr":[%s],"$type":"ResRecords"}' "${held#,}" >"$d/ResRecords"
  echo "$d"
}
