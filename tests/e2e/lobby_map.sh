#!/usr/bin/env bash
# A new player's lobby: the map of Grimwald with its first cell open; tapping
# that cell's marker goes through the map's pointer and opens its battle offer.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

cat > "$out/lobby.script" <<SCRIPT
3.5 screenshot $out/1-lobby.png
3.6 tapnode cell.0,0
4.4 screenshot $out/2-battle-popup.png
4.5 quit
SCRIPT

"$game" --headless --dev --size 540x960 --data-dir "$out/data" --script "$out/lobby.script" \
  --seconds 6 --log "$out/run.log" 2>/dev/null

for shot in 1-lobby 2-battle-popup; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -a -q "CLICKED! .* cell: (0, 0)" "$out/run.log" || { echo "the tap did not reach the map"; exit 1; }
grep -a -q "Opening Pop-up faild" "$out/run.log" && { echo "no battle popup in the lobby"; exit 1; }
grep -a -q "Loading scene gameplay" "$out/run.log" && { echo "the tap that opened the offer also started the battle"; exit 1; }
echo "lobby map ok"
