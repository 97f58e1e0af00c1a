#!/usr/bin/env bash
# Plays seeded random input aimed at what is on screen through a headless
# game (the "monkey" script verb) and reports the seed and the last event
# when the run fails.
#   tools/monkey.sh GAME [--seed N] [--events N] [--long] [--out DIR]
# --long plays 100000 events; the default is 5000. The seed defaults to the
# current time and is printed either way, so a failure can be replayed.
set -euo pipefail
game=${1:?usage: tools/monkey.sh GAME [--seed N] [--events N] [--long] [--size WxH] [--out DIR]}
shift
seed=$(date +%s)
events=5000
out=$(mktemp -d -t drumfield-monkey-XXXXXX)
size=()
while [ $# -gt 0 ]; do
  case $1 in
    --seed) seed=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    --long) events=100000; shift ;;
    --out) out=$2; shift 2 ;;
    --size) size=(--size "$2"); shift 2 ;;
    *) echo "monkey: unknown option $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$out"
rm -rf "$out/data"
printf '0 monkey %s %s\n' "$seed" "$events" > "$out/monkey.script"
# Each event takes a few frames at most; the run ends when the monkey quits.
seconds=$(( events * 30 / 60 + 60 ))
echo "monkey: seed $seed, $events events, output in $out"
status=0
"$game" --headless --no-tutorial --dev --data-dir "$out/data" --seed "$seed" --seconds "$seconds" \
  --script "$out/monkey.script" --log "$out/run.log" "${size[@]}" 2>"$out/stderr" || status=$?
last=$(grep "^monkey $seed event " "$out/stderr" | tail -n 1 || true)
if [ "$status" -ne 0 ] || ! grep -q "^monkey $seed: all $events events played" "$out/stderr" ||
   grep -q "runtime error\|AddressSanitizer\|LeakSanitizer" "$out/stderr"; then
  echo "monkey: FAILED with exit $status, seed $seed"
  echo "monkey: last event: ${last:-none}"
  grep -v "^monkey " "$out/stderr" | tail -n 30
  exit 1
fi
echo "monkey: seed $seed, all $events events played without a failure"
