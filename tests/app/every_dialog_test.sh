#!/usr/bin/env bash
# Every dialog each scene lists, opened by its nickname over that scene, and every developer scene, opened on its
# own: each comes up, shows no raw text id and logs no error. The lists come from the game itself (`list
# dialogs`, `list scenes`), so a dialog or a scene added later is covered without a change here.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
failed() {
  echo "FAILED: $1"
  fail=1
}

drive() {  # data folder, drive options...; commands on standard input
  local dir=$1
  shift
  "$build/larder-drive" --data-dir "$dir" "$@" 2>>"$work/stderr"
}
names() { grep -o '"names":\[[^]]*\]' | head -1 | sed 's/.*\[//; s/\]//; s/","/\n/g; s/"//g'; }

# check WHAT REPLY: a state reply with no error logged and no raw text id on show.
check() {
  grep -q '"errors":\[\]' <<<"$2" || failed "$1: an error was logged: $(grep -o '"errors":.*' <<<"$2" | cut -c1-300)"
  if grep -qE '"tx[0-9]{4}"' <<<"$(grep -o '"texts":\[[^]]*\]' <<<"$2")"; then
    failed "$1: a raw text id shows: $(grep -oE '"tx[0-9]{4}"' <<<"$2" | head -3 | tr '\n' ' ')"
  fi
}

# open_all SCENE DATA SETUP: in one game, each dialog of the scene's list opened, looked at and closed in turn.
open_all() {
  local scene=$1 dir=$2 setup=$3
  local list
  list=$(printf '%s\nlist dialogs\n' "$setup" | drive "$dir" | names)
  [ "$(wc -l <<<"$list")" -ge 10 ] || failed "$scene lists hardly any dialogs: $list"
  local script="$setup"$'\n' count=0
  while read -r nick _; do
    [ -n "$nick" ] || continue
    script+="open $nick"$'\n'"wait 1.2"$'\n'"state"$'\n'"close"$'\n'"wait 0.6"$'\n'
    count=$((count + 1))
  done <<<"$list"
  local out
  out=$(printf '%s' "$script" | drive "$dir")
  local opened=0 i=0
  while read -r nick _; do
    [ -n "$nick" ] || continue
    i=$((i + 1))
    # The replies of each dialog's five commands follow the setup's and the list's.
    local state
    state=$(grep '"scene"' <<<"$out" | sed -n "${i}p")
    # A dialog with nothing to say (a cool-down that is over) may close itself; the open's reply said it came up.
    if grep -q "\"scene\":\"$scene\"" <<<"$state"; then
      opened=$((opened + 1))
    else
      failed "$scene: dialog $nick left the scene: $(cut -c1-200 <<<"$state")"
    fi
    check "$scene dialog $nick" "$state"
  done <<<"$list"
  grep -q '"ok":false' <<<"$out" && failed "$scene: $(grep -m1 '"ok":false' <<<"$out")"
  echo "$scene: $opened of $count dialogs opened"
}

# The level scene, as a newcomer finds it, and the home scene of a player who has won the first level.
open_all GameScene "$work/level" $'until scene GameScene\nwait 2'
printf 'until scene GameScene\nwait 2\nsolve\nuntil dialog 0030\nwait 2\ntap ok\nwait 3\n' | drive "$work/home" >/dev/null
open_all MainScene "$work/home" $'until scene MainScene\nwait 3'

# The developer scenes: every scene the game registers but those it runs itself and the bot's.
scenes=0
for scene in $(printf 'list scenes\n' | drive "$work/scenes" | names); do
  case $scene in MainLoadingScene | GameLoadingScene | GameScene | MainScene | AutomationTestScene) continue ;; esac
  rm -rf "$work/scene"
  state=$(printf 'wait 2\nstate\n' | drive "$work/scene" --scene "$scene" | tail -1)
  grep -q "\"scene\":\"$scene\"" <<<"$state" || failed "scene $scene did not open: $(cut -c1-200 <<<"$state")"
  check "scene $scene" "$state"
  scenes=$((scenes + 1))
done
[ $scenes -ge 8 ] || failed "only $scenes developer scenes"
echo "$scenes developer scenes opened"
exit $fail
