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

# Paths that cannot serve, and numbers written loosely, are refused before
# anything runs.
touch "$out/a-file"
mkdir -p "$out/empty-assets"
expect_exit 2 "--data-dir: $out/a-file is not a folder" "$game" --headless --no-tutorial --data-dir "$out/a-file" --frames 1
expect_exit 2 "--data-dir: /dev/null is not a folder" "$game" --headless --no-tutorial --data-dir /dev/null --frames 1
expect_exit 2 "--assets: $out/missing is not a folder" "${run[@]}" --frames 1 --assets "$out/missing"
expect_exit 2 "--assets: the folder $out/empty-assets is empty" "${run[@]}" --frames 1 --assets "$out/empty-assets"
expect_exit 2 "--scene needs a scene name" "${run[@]}" --frames 1 --scene ''
expect_exit 2 "--screenshot: the folder $out/missing does not exist" "${run[@]}" --frames 1 --screenshot "$out/missing/a.png"
expect_exit 2 "--seed needs a whole number" "${run[@]}" --frames 1 --seed ' 5'
expect_exit 2 "--seed needs a whole number" "${run[@]}" --frames 1 --seed '+5'
expect_exit 2 "--size needs WIDTHxHEIGHT" "${run[@]}" --frames 1 --size ' 10x10'
expect_exit 2 "--size needs WIDTHxHEIGHT" "${run[@]}" --frames 1 --size '10x +10'
expect_exit 2 "--seconds needs a number" "${run[@]}" --seconds ' 1'
expect_exit 2 "--out: /dev/null is not a folder" "$game" simulate --world Grimwald --cell 0,0 --runs 1 --quiet --out /dev/null
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  mkdir -p "$out/read-only"
  chmod 555 "$out/read-only"
  expect_exit 2 "--data-dir: cannot write in $out/read-only" setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$game" --headless --no-tutorial --data-dir "$out/read-only" --frames 1
fi
# A log that cannot be written is only a warning: the run goes on.
expect_exit 0 "warning: the log file /dev/full cannot be written" "${run[@]}" --frames 5 --log /dev/full

# Key names in any letter case are keys the game knows.
printf '0.1 key Escape\n0.2 key ESCAPE\n0.3 quit\n' > "$out/keys.script"
"${run[@]}" --seconds 1 --script "$out/keys.script" 2>"$out/stderr" || { cat "$out/stderr"; exit 1; }
echo ok
