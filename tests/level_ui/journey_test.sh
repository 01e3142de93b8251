#!/usr/bin/env bash
# A newcomer's first nine levels through the drive, by real taps and drags from an empty data folder: the drag
# lesson of level 1, the boosters' panel of level 2, the seven boosters taught on levels 2 to 8 (each unlocked,
# granted and used; the campaign taps what each lesson points at), and on level 9 a magnifier bought in the level
# once the stock (with the star wheel's four) is spent. The first star goal fills on level 2 and, its home bar closed
# until level 6, calls every win home until then; the win of level 8 leaves the next goal short and goes straight on
# into level 9. The script is newcomer_levels.txt beside this file.
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../support/expect.sh"

out=$("$build/larder-drive" --data-dir "$work/d" --seed 4 "$here/newcomer_levels.txt" 2>&1)
code=$?
if [ $code -ne 0 ]; then
  echo "FAILED: the script stopped"; echo "$out" | grep -m1 '"ok":false'; fail=1
fi
expect "the drag lesson's hint" 'Drag the goods into the gap' "$out"
expect "the booster panel of level 2" '"Boosters!"' "$out"
expect "the unlock dialog of level 2" '"dialogs":\["0051"\].*"New booster!","Magnifier"' "$out"
expect "level 9 reached" '"Level 9"' "$(tail -1 <<<"$out")"
expect "level 9 won" '"Level complete!"' "$(tail -1 <<<"$out")"
expect "the purchase dialog opened from the empty button" '"dialogs":\["0035"\]' "$out"
unlocks=$(cat "$work/d/UnlockRecords" 2>/dev/null)
for id in tol_03 tol_04 tol_05 tol_06 tol_07 tol_08 tol_09; do
  expect "$id unlocked" "\"$id\"" "$unlocks"
done
res=$(cat "$work/d/ResRecords" 2>/dev/null)
# Three of each in-level booster arrive and one is used; the magnifier's second and third go, one is bought.
expect "one magnifier bought back" '{"id":"tol_06","num":1}' "$res"
for id in tol_07 tol_08; do expect "$id: three granted, one used" "{\"id\":\"$id\",\"num\":2}" "$res"; done
# The second victory chest (after eight wins) adds a tol_09.
expect "tol_09: three granted, one used, one from the chest" '{"id":"tol_09","num":3}' "$res"
# The boosters picked before levels are granted one each and used once for free by their lesson. The star
# wheel opens at level 6 with every star since level 1 and closes its first two goals (40 and 250 stars): three
# tol_03, four magnifiers and 460 coins. The home's hammer lesson, met on the way home after level 4, gives three more.
expect "tol_03: one granted, three from the home's lesson, three from the star wheel" '{"id":"tol_03","num":7}' "$res"
expect "tol_04: one granted, kept" '{"id":"tol_04","num":1}' "$res"
expect "tol_05: one granted, kept" '{"id":"tol_05","num":1}' "$res"
# 500 to start, 100 from two victory chests and 460 from the star wheel's goals, less the magnifier's 120.
expect "the magnifier cost its first price" '{"id":"tol_01","num":940}' "$res"
prefs=$(cat "$work/d/prefs.json" 2>/dev/null)
for level in 1 2 3 4 5 6 7 8; do expect "lesson of level $level passed" "\"_GG_$level\": *1" "$prefs"; done
exit $fail
