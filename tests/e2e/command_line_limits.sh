#!/usr/bin/env bash
# Hostile command lines and scripts end with the documented exit code and a
# reason; key names are read in any letter case.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

expect_exit() {
  local want_status=$1 want_text=$2; shift 2
  local status=0
  "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  if [ "$status" -ne "$want_status" ]; then
    echo "expected exit $want_status, got $status from: $*"; cat "$out/stderr"; exit 1
  fi
  if ! grep -q -- "$want_text" "$out/stderr"; then
    echo "expected '$want_text' in the error of: $*"; cat "$out/stderr"; exit 1
  fi
}

run=("$game" --headless --no-tutorial --data-dir "$out/data")
expect_exit 2 "more than the 1000000000 frames" "${run[@]}" --seconds 1e300
expect_exit 2 "--dt needs a step" "${run[@]}" --dt 1e-300 --seconds 1
expect_exit 2 "--data-dir needs a folder" "$game" --headless --no-tutorial --data-dir '' --frames 1
mkdir -p "$out/folder.script"
expect_exit 3 "is not a file" "${run[@]}" --frames 1 --script "$out/folder.script"
printf '0 tap 10 10\n0.1 key Escpae\n' > "$out/badkey.script"
expect_exit 3 "script line 2: unknown key name 'Escpae'" "${run[@]}" --frames 1 --script "$out/badkey.script"

# Key names in any letter case are keys the game knows.
printf '0.1 key Escape\n0.2 key ESCAPE\n0.3 quit\n' > "$out/keys.script"
"${run[@]}" --seconds 1 --script "$out/keys.script" 2>"$out/stderr" || { cat "$out/stderr"; exit 1; }
echo ok
