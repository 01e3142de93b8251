#!/usr/bin/env bash
# A full disk loses no progress silently. On a small tmpfs as the data folder a player wins levels, the disk
# fills, the player wins on and is told that progress cannot be saved, the disk is freed, saving catches up by
# itself and the player is told so; after a restart the game stands where it stood, and every file on the disk
# is a whole one. Skips (exit 77) where a tmpfs cannot be mounted (no root or no mount rights, as in some CI).
set -u
build=$1
. "$(dirname "$0")/../support/expect.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/larder-full-disk-XXXX")
data=$work/data
mkdir -p "$data"
if ! mount -t tmpfs -o size=300k tmpfs "$data" 2>/dev/null; then
  echo "skipped: cannot mount a 300 KiB tmpfs on $data (needs root and the right to mount)"
  rm -rf "$work"
  exit 77
fi
trap 'umount "$data" 2>/dev/null; rm -rf "$work"' EXIT

start_drive() {
  coproc DRIVE { exec "$build/larder-drive" --data-dir "$data" --clock "2026-01-05 10:00:00" --seed 3 2>>"$work/stderr"; }
}
reply=""
say() {
  echo "$1" >&"${DRIVE[1]}" 2>/dev/null || { reply=""; return 1; }
  IFS= read -r -t 900 reply <&"${DRIVE[0]}" || { reply=""; return 1; }
  case $reply in '{"ok":true'*) return 0 ;; *) return 1 ;; esac
}
stop_drive() {
  exec {DRIVE[1]}>&- 2>/dev/null
  wait "$DRIVE_PID" 2>/dev/null
}
level_on_disk() { grep -ao '"levelidx":[0-9]*' "$data/LevelRecords" | grep -o '[0-9]*$'; }
shown_level() { grep -o '"level":[0-9]*' <<<"$1" | head -1 | grep -o '[0-9]*$'; }

start_drive
say "campaign 4" || { echo "FAILED: the first levels: ${reply:0:400}"; exit 1; }
expect "three levels kept before the disk fills" '^3$' "$(level_on_disk)"
# Fill the disk to the last block.
dd if=/dev/zero of="$data/filler" bs=1k 2>/dev/null
# Half an hour on, a life comes back: it cannot be saved, and the player hears of it.
say "clock 1800" && say "wait 1" && say "state"
expect "the player was told progress cannot be saved" "progress can't be saved right now" "$reply"
say "campaign 7" || { echo "FAILED: play on a full disk: ${reply:0:600}"; exit 1; }
full=$reply
expect "the disk was full" 'No space left on device' "$full"
expect "what is on disk stayed at level 4" '^3$' "$(level_on_disk)"
say "state"
expect "the game shows level 7 next" '"Level 7"' "$reply"
expect "each file's failure logged once" '^1$' "$(grep -o 'Cannot write [^"]*LevelRecords.tmp' <<<"$reply" | wc -l)"
expect "the inventory's too" '^1$' "$(grep -o 'Cannot write [^"]*ResRecords.tmp' <<<"$reply" | wc -l)"
# Free the disk: within the retry's few seconds the saves catch up, and the player is told.
rm -f "$data/filler"
say "wait 6" && say "state"
expect "the player was told saving works again" 'Your progress is being saved again' "$reply"
expect "the win of level 6 is on disk" '^6$' "$(level_on_disk)"
say "campaign 8" || { echo "FAILED: play on after freeing: ${reply:0:400}"; exit 1; }
stop_drive

# Every file on the disk is whole: the restarted game reads each without a word, and no copy was set aside.
start_drive
say "state"
restarted=$reply
expect "no damaged file after the restart" '"errors":\[\]' "$restarted"
expect "no file set aside" '^0$' "$(find "$data" -name '*.bad*' -o -name '*.tmp' | wc -l)"
expect "the restart stands where play stopped" '^7$' "$(level_on_disk)"
stop_drive
exit $fail
