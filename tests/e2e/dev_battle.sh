#!/usr/bin/env bash
# `--battle WORLD:X,Y` goes from the splash straight into that cell's battle;
# a value that names no battle cell is a bad command line.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

for bad in "Grimwald" "Grimwald:1" "Atlantis:0,0" "Grimwald:1,0" "Shell:0,0" "Grimwald:x,y"; do
  set +e
  "$game" --headless --no-tutorial --data-dir "$out/data" --frames 5 --battle "$bad" 2>"$out/err.txt" >/dev/null
  code=$?
  set -e
  if [ "$code" != 2 ]; then
    echo "--battle $bad exited with $code, not 2"; exit 1
  fi
  grep -q -- "--battle" "$out/err.txt" || { echo "--battle $bad gave no message:"; cat "$out/err.txt"; exit 1; }
done
[ ! -e "$out/data/profile.json" ] || { echo "a refused command line wrote a profile"; exit 1; }

set +e
"$game" --headless --no-tutorial --data-dir "$out/data" --frames 5 --battle 2>"$out/err.txt" >/dev/null
code=$?
set -e
[ "$code" = 2 ] || { echo "--battle without a value exited with $code"; exit 1; }

"$game" --headless --no-tutorial --data-dir "$out/data" --frames 300 --battle Grimwald:2,0 --log "$out/run.log" 2>/dev/null
grep -q "Development battle Grimwald 2,0" "$out/run.log" || { echo "the battle was not set up"; cat "$out/run.log"; exit 1; }
names=$(grep -o 'Scene loaded: [a-z]*' "$out/run.log" | awk '{print $3}' | tr '\n' ' ' | sed 's/ *$//')
if [ "$names" != "gameplay" ]; then
  echo "expected the splash to go to the battle, got: $names"; cat "$out/run.log"; exit 1
fi
echo "dev battle ok"
