#!/usr/bin/env bash
# "generate" writes, from the layouts and the curve file, exactly the level tables that are committed.
set -u
tool=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tables" "$work/levels"
cp "$assets/tables/LvLayout.json" "$work/tables/"
cp "$assets/levels/curve.json" "$work/levels/"
"$tool" --assets "$work" generate || { echo "FAILED: generate"; exit 1; }
fail=0
for t in LvConfig LvGrid; do
  if cmp -s "$assets/tables/$t.json" "$work/tables/$t.json"; then
    echo "ok: $t.json as committed"
  else
    echo "FAILED: $t.json differs from the committed table"
    diff "$assets/tables/$t.json" "$work/tables/$t.json" | head -5
    fail=1
  fi
done
exit $fail
