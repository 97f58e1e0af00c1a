#!/usr/bin/env bash
# Every run passes through the splash: a normal start shows it, a run
# started in the lobby is sent there once, and both reach the lobby about
# 1.5 s after start-up.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

# "first@0" for the scene the run started in, then "name@seconds" per scene change.
scene_loads() {
  grep -o -e 'Current scene: [a-z]*' -e 'Scene loaded: [a-z]* at [0-9.]* s' "$1" |
    awk '/^Current/ {print $3 "@0"} /^Scene/ {print $3 "@" $5}' | tr '\n' ' '
}
seconds_of() { echo "$1" | tr ' ' '\n' | grep "^$2@" | sed -n "${3}p" | cut -d@ -f2; }

# A normal start: the splash, then the lobby after 1.5 s, then a clean exit.
"$game" --headless --no-tutorial --data-dir "$out/data" --frames 300 --log "$out/run.log" 2>/dev/null
loads=$(scene_loads "$out/run.log")
names=$(echo "$loads" | tr ' ' '\n' | cut -d@ -f1 | tr '\n' ' ' | sed 's/ *$//')
if [ "$names" != "splash lobby" ]; then
  echo "expected the splash then the lobby, got: $names"; cat "$out/run.log"; exit 1
fi
lobby_at=$(seconds_of "$loads" lobby 1)
# Start-up finishes with the advertising SDK (0.5 s); the lobby follows 1.5 s later.
if ! awk -v t="$lobby_at" 'BEGIN { exit !(t >= 1.5 && t <= 2.5) }'; then
  echo "the lobby came at $lobby_at s, not about 1.5 s after start-up"; exit 1
fi
[ -f "$out/data/profile.json" ] || { echo "no profile.json after a clean exit"; exit 1; }

# Started in the lobby: sent to the splash once, then back to the lobby.
"$game" --headless --no-tutorial --data-dir "$out/data" --scene lobby --frames 400 --log "$out/lobby.log" 2>/dev/null
names=$(scene_loads "$out/lobby.log" | tr ' ' '\n' | cut -d@ -f1 | tr '\n' ' ' | sed 's/ *$//')
if [ "$names" != "lobby splash lobby" ]; then
  echo "expected lobby, splash, lobby, got: $names"; exit 1
fi

# The splash screenshot shows the loading screen.
"$game" --headless --no-tutorial --data-dir "$out/data" --frames 30 --screenshot "$out/splash.png" 2>/dev/null
[ -s "$out/splash.png" ] || { echo "no splash screenshot"; exit 1; }
echo "splash ok"
