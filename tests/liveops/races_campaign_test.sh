#!/usr/bin/env bash
# Three weeks of a newcomer's play, from an empty folder to level 100: every race pops up on its own, is joined,
# ends in its result dialog (the weekly results, the lightning, speed, treasure and star settlements and the
# island's reward) and pays a prize at least once, with no error logged and no raw text id shown.
set -u
build=$1
. "$(dirname "$0")/../support/expect.sh"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$(echo "campaign 100 21" | "$build/larder-drive" --data-dir "$dir" 2>/dev/null)
expect "the campaign stands before level 100" '"ok":true' "$out"
expect "nothing missed" '"missed":\[\]' "$out"
for start in '0601 LightningChallengeDialog' '0630 StarRichListDialog' '0650 IslandActivityStartDialog' \
  '0670 TreasureHunterStartDialog' '0730 SpeedRacingDialog'; do
  expect "joined: $start" "\"$start\":" "$out"
done
for result in '0501 WeekRankDialog' '0603 LightningChallengeRewardDialog' '0731 SpeedRacingStepDialog' \
  '0671 TreasureHunterRankDialog' '0631 StarRichListRewardDialog' '0657 IslandActivityRewardDialog'; do
  expect "result: $result" "\"$result\":" "$out"
done
# What each race paid, by the source the analytics name (the file and its older copy).
paid=$(cat "$dir"/analytics.jsonl* 2>/dev/null)
for source in rank_week_double lightning_challenge racing treasure_hunterget star_richlist "pirate's_treasure"; do
  expect "paid: $source" "\"$source\"" "$paid"
done
expect "no error logged" '"errors":\[\]' "$out"
expect "no raw text id shown" '"rawTexts":\[\]' "$out"
exit $fail
