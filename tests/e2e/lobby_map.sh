#!/usr/bin/env bash
# A new player's lobby: the map of Grimwald with its first cell open; tapping
# that cell's marker goes through the map's pointer and opens its battle offer,
# and only the offer. Then the lobby after three conquests: owned cells lit,
# their neighbours open, the cards and rewards sections unlocked.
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

"$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/lobby.script" \
  --seconds 6 --log "$out/run.log" 2>/dev/null

for shot in 1-lobby 2-battle-popup; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -a -q "CLICKED! .* cell: (0, 0)" "$out/run.log" || { echo "the tap did not reach the map"; exit 1; }
grep -a -q "Opening Pop-up faild" "$out/run.log" && { echo "no battle popup in the lobby"; exit 1; }
grep -a -q "Loading scene gameplay" "$out/run.log" && { echo "the tap that opened the offer also started the battle"; exit 1; }

# Three cells conquered: (2, 0)'s neighbour (4, 0) is decoration, so the
# first open cell of the next ring is (3, 1).
python3 - "$out/data/profile.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
campaign = doc["modules"]["WorldMapData"]
campaign["worlds"]["Grimwald"]["conquered"] = [{"x": 0, "y": 0}, {"x": 1, "y": 1}, {"x": 2, "y": 0}]
campaign["totalConquered"] = 3
json.dump(doc, open(path, "w"))
PY
cat > "$out/conquered.script" <<SCRIPT
3.0 screenshot $out/3-after-conquests.png
3.1 tapnode cell.3,1
3.9 screenshot $out/4-next-offer.png
4.0 quit
SCRIPT
"$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/conquered.script" \
  --seconds 5 --log "$out/conquered.log" 2>/dev/null
for shot in 3-after-conquests 4-next-offer; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -a -q "CLICKED! .* cell: (3, 1)" "$out/conquered.log" || { echo "a neighbour of an owned cell is not open"; exit 1; }
grep -a -q "Loading scene gameplay" "$out/conquered.log" && { echo "the second offer started a battle by itself"; exit 1; }
echo "lobby map ok"
