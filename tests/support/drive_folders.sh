# Sourced by the drive's shell tests: a data folder, under "$work", in which a player stands before level $1.
at_level() {
  local d
  d=$(mktemp -d "$work/level$1-XXXX")
  printf '\xef\xbb\xbf{"levelidx":%d,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"}' $(($1 - 1)) >"$d/LevelRecords"
  echo '{"FirstLoading": 0}' >"$d/prefs.json"
  echo "$d"
}
