#!/usr/bin/env bash
# How much of a processor a windowed battle takes once it runs: the game in a
# real window under Xvfb (Mesa's software renderer, as on a machine without a
# GPU), the processor time the whole process (its rasteriser threads
# included) spends over a stretch of the battle after start-up, divided by
# that stretch's wall time.
#
#   tools/perf/windowed_cpu.sh [--binary PATH] [--battle WORLD:X,Y] [--size WxH]
#                              [--settle SECONDS] [--measure SECONDS]
#
# Prints one line: "cpu <cores> of a core over <seconds> s (start-up <s> s left out)".
set -euo pipefail
cd "$(dirname "$0")/../.."

binary=build/test/drumfield
battle=Grimwald:2,4
size=412x915
settle=8
measure=15
while [[ $# -gt 0 ]]; do
  case $1 in
    --binary) binary=$2; shift 2 ;;
    --battle) battle=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --measure) measure=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[[ -x $binary ]] || { echo "no game binary at $binary" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  [[ -n ${game:-} ]] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --data-dir "$work/data" --no-tutorial --battle "$battle" \
  --size "$size" --seconds $((settle + measure + 5)) >"$work/log" 2>&1 &
game=$!

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hertz=$(getconf CLK_TCK)
sleep "$settle"
before=$(ticks)
started=$(date +%s.%N)
sleep "$measure"
after=$(ticks)
ended=$(date +%s.%N)
grep -m1 '^.*Window ' "$work/log" || echo "(the game did not report a window; see its log)" >&2
awk -v t0="$before" -v t1="$after" -v s0="$started" -v s1="$ended" -v hz="$hertz" -v settle="$settle" \
  'BEGIN { wall = s1 - s0; printf "cpu %.2f of a core over %.1f s (start-up %d s left out)\n", (t1 - t0) / hz / wall, wall, settle }'
