#!/usr/bin/env bash
# Finishing Grimwald opens Frostreach: the next lobby announces it and offers
# the world list, choosing it shows its own map with the first cell open,
# and a battle of each of its field pieces starts.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
assets=$(cd "$(dirname "$0")/../../assets" && pwd)

"$game" --headless --data-dir "$out/data" --frames 5 2>/dev/null
python3 - "$out/data/profile.json" "$assets/Worlds/Grimwald.json" <<'PY'
import json, sys
path, world = sys.argv[1], sys.argv[2]
doc = json.load(open(path))
cells = [c["grid"] for c in json.load(open(world))["cells"] if not c.get("isDecor") and "grid" in c]
campaign = doc["modules"]["WorldMapData"]
campaign["worlds"]["Grimwald"] = {"conquered": cells, "totalCells": len(cells)}
campaign["totalConquered"] = len(cells)
json.dump(doc, open(path, "w"))
PY

cat > "$out/travel.script" <<SCRIPT
3.5 screenshot $out/1-world-list.png
3.6 tapnode world.IceWorld
5.0 screenshot $out/2-frostreach.png
5.1 tapnode cell.0,0
6.0 screenshot $out/3-first-offer.png
6.1 quit
SCRIPT
"$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/travel.script" \
  --seconds 7 --log "$out/travel.log" 2>/dev/null
for shot in 1-world-list 2-frostreach 3-first-offer; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -a -q "Opening Pop-up faild" "$out/travel.log" && { echo "the world list was not there to offer"; exit 1; }
grep -a -q "CLICKED! .* cell: (0, 0)" "$out/travel.log" || { echo "the first cell of the new map was not tapped"; exit 1; }
python3 - "$out/data/profile.json" <<'PY'
import json, sys
campaign = json.load(open(sys.argv[1]))["modules"]["WorldMapData"]
assert campaign["currentWorld"] in (2, "IceWorld"), campaign["currentWorld"]
assert sorted(campaign["unlockedWorlds"]) == [1, 2], campaign["unlockedWorlds"]
ice = campaign["worlds"]["IceWorld"]
assert ice["totalCells"] >= 20 and not ice["conquered"], ice
PY

# One cell for each of the world's field pieces.
for cell in 0,0 1,1 -2,0 5,3; do
  echo "2.5 screenshot $out/battle-$cell.png" > "$out/battle.script"
  echo "2.6 quit" >> "$out/battle.script"
  "$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --battle "IceWorld:$cell" \
    --script "$out/battle.script" --seconds 3 --log "$out/battle-$cell.log" 2>/dev/null
  grep -q "Development battle IceWorld ${cell}" "$out/battle-$cell.log" || { echo "battle $cell not set up"; exit 1; }
  grep -q "no field piece" "$out/battle-$cell.log" && { echo "battle $cell lacks a field piece"; exit 1; }
  [ -s "$out/battle-$cell.png" ] || { echo "missing screenshot of battle $cell"; exit 1; }
done
echo "ice world ok"
