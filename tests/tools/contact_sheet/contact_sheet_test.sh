#!/usr/bin/env bash
# A short contact sheet in German: the level and the home screen with one dialog each and one developer scene,
# each shot in the language asked for, laid out on one sheet.
set -u
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
expect() {  # name, pattern, text
  if grep -q -- "$2" <<<"$3"; then echo "ok: $1"; else echo "FAILED: $1"; echo "$3" | tail -3 | cut -c1-400; fail=1; fi
}

out=$("$source_dir/tools/contact-sheet" --build "$build" --lang de --size 540x960 --out "$work/sheet" \
  --max-dialogs 1 --scenes KitSample 2>&1)
code=$?
[ $code -eq 0 ] || { echo "FAILED: contact-sheet exited $code"; echo "$out" | tail -5; fail=1; }
index=$(cat "$work/sheet/index.jsonl" 2>/dev/null)
expect "five screens" '^5 screens' "$out"
expect "the level, in German" '^{"name":"level","scene":"GameScene".*Zieh die Ware in die Lücke' "$index"
expect "the home screen, in German" '^{"name":"home","scene":"MainScene".*"Zuhause"' "$index"
expect "a level dialog open over the level" '^{"name":"level-[^"]*","scene":"GameScene","dialogs":\["[^"]' "$index"
expect "a home dialog open over home" '^{"name":"home-[^"]*","scene":"MainScene","dialogs":\["[^"]' "$index"
expect "the developer scene" '^{"name":"scene-KitSample","scene":"KitSample"' "$index"
expect "no error logged anywhere" '^$' "$(grep -v '"errors":\[\]' <<<"$index")"
# Five tiles of 270 px and their margins, side by side.
expect "the sheet" '^PNG 1430x' "$(identify -format '%m %wx%h' "$work/sheet/sheet.png" 2>&1)"
exit $fail
