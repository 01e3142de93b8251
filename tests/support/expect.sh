# Sourced by the shell tests: `expect NAME PATTERN TEXT` prints "ok: NAME" when a line of TEXT matches PATTERN,
# else "FAILED: NAME" and the end of TEXT, and then sets $fail, which the test exits with.
fail=0
expect() {
  if grep -q -- "$2" <<<"$3"; then echo "ok: $1"; else echo "FAILED: $1"; echo "$3" | tail -4 | cut -c1-600; fail=1; fi
}
