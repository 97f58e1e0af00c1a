#!/usr/bin/env bash
# Finishing Frostreach opens the Sunscorch Dunes, and finishing the dunes
# opens the Emberpit: each time the next lobby announces the new world and
# offers the world list, choosing it shows its own map with the first cell
# open, and that cell's battle begins with the world's arrival story. Then a
# battle is fought on each of the two worlds' field pieces.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
assets=$(cd "$(dirname "$0")/../../assets" && pwd)

fail() { echo "$*"; exit 1; }

"$game" --headless --data-dir "$out/data" --frames 5 2>/dev/null
cp "$out/data/profile.json" "$out/new-profile.json"

# A profile that has conquered every battle cell of the given worlds, with
# the last of them as the current world.
finished_profile() {
  python3 - "$out/new-profile.json" "$out/data/profile.json" "$assets/Worlds" "$@" <<'PY'
import json, sys
src, dst, folder, worlds = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
ids = {"Grimwald": 1, "IceWorld": 2, "Deserts": 3, "HellWorld": 4}
doc = json.load(open(src))
campaign = doc["modules"]["WorldMapData"]
total = 0
for world in worlds:
    cells = [c["grid"] for c in json.load(open(f"{folder}/{world}.json"))["cells"] if not c.get("isDecor")]
    campaign.setdefault("worlds", {})[world] = {"conquered": cells, "totalCells": len(cells)}
    total += len(cells)
campaign["unlockedWorlds"] = [ids[w] for w in worlds]
campaign["currentWorld"] = ids[worlds[-1]]
campaign["totalConquered"] = total
json.dump(doc, open(dst, "w"))
PY
}

# The lobby announces the next world, the list is chosen from, the first cell
# offers its battle, and the story plays before it; then two cards go in.
travel() {
  local world=$1 dir=$2
  mkdir -p "$dir"
  cat > "$dir/travel.script" <<SCRIPT
3.5 screenshot $dir/1-world-list.png
3.6 tapnode world.$world
5.0 screenshot $dir/2-map.png
5.1 tapnode cell.0,0
6.0 screenshot $dir/3-first-offer.png
6.1 tapnode startBattle
7.0 screenshot $dir/4-story-1.png
7.1 tapnode cutsceneNext
7.8 screenshot $dir/4-story-2.png
7.9 tapnode cutsceneNext
8.6 screenshot $dir/4-story-3.png
8.7 tapnode cutsceneNext
10.5 dragnode unit.Peasant 270 300
11.0 dragnode unit.Archer 200 300
18.0 screenshot $dir/5-first-battle.png
18.1 quit
SCRIPT
  "$game" --headless --no-tutorial --dev --seed 5 --size 540x960 --data-dir "$out/data" --script "$dir/travel.script" \
    --seconds 19 --log "$dir/travel.log" 2>"$dir/stderr.txt" || { cat "$dir/stderr.txt"; fail "the game failed"; }
  for shot in 1-world-list 2-map 3-first-offer 4-story-1 4-story-2 4-story-3 5-first-battle; do
    [ -s "$dir/$shot.png" ] || fail "missing screenshot $world $shot"
  done
  grep -a -q "Opening Pop-up faild" "$dir/travel.log" && fail "the world list was not there to offer"
  grep -a -q "CLICKED! .* cell: (0, 0)" "$dir/travel.log" || fail "the first cell of $world was not tapped"
  grep -a -q "Scene loaded: cutscene" "$dir/travel.log" || fail "the arrival story of $world did not play"
  grep -a -q "Scene loaded: gameplay" "$dir/travel.log" || fail "the story did not lead on to the battle"
  [ "$(grep -a -c "Playing: page" "$dir/travel.log")" -ge 3 ] || fail "not every tap turned a page"
  grep -a -q -E "Can't load (sprite|texture|object template)" "$dir/travel.log" && fail "$world asks for a picture that is not there"
  return 0
}

finished_profile Grimwald IceWorld
travel Deserts "$out/deserts"
python3 - "$out/data/profile.json" <<'PY'
import json, sys
campaign = json.load(open(sys.argv[1]))["modules"]["WorldMapData"]
assert campaign["currentWorld"] in (3, "Deserts"), campaign["currentWorld"]
assert sorted(campaign["unlockedWorlds"]) == [1, 2, 3], campaign["unlockedWorlds"]
dunes = campaign["worlds"]["Deserts"]
assert dunes["totalCells"] >= 25 and not dunes["conquered"], dunes
PY

finished_profile Grimwald IceWorld Deserts
travel HellWorld "$out/hellworld"
python3 - "$out/data/profile.json" <<'PY'
import json, sys
campaign = json.load(open(sys.argv[1]))["modules"]["WorldMapData"]
assert campaign["currentWorld"] in (4, "HellWorld"), campaign["currentWorld"]
assert sorted(campaign["unlockedWorlds"]) == [1, 2, 3, 4], campaign["unlockedWorlds"]
pit = campaign["worlds"]["HellWorld"]
assert pit["totalCells"] >= 25 and not pit["conquered"], pit
PY

# Halfway through each world: the cells won so far in full colour, the ones
# open for attack marked, the rest still grey.
halfway() {
  local world=$1
  python3 - "$out/new-profile.json" "$out/data/profile.json" "$assets/Worlds/$world.json" "$world" <<'PY'
import json, sys
src, dst, path, world = sys.argv[1:]
ids = {"Grimwald": 1, "IceWorld": 2, "Deserts": 3, "HellWorld": 4}
def steps(x, y): return abs(y) + max(0, (abs(x) - abs(y)) // 2)
cells = [c["grid"] for c in json.load(open(path))["cells"] if not c.get("isDecor")]
won = [g for g in cells if steps(g["x"], g["y"]) <= 3]
doc = json.load(open(src))
campaign = doc["modules"]["WorldMapData"]
campaign["worlds"] = {world: {"conquered": won, "totalCells": len(cells)}}
campaign["unlockedWorlds"] = list(range(1, ids[world] + 1))
campaign["currentWorld"] = ids[world]
json.dump(doc, open(dst, "w"))
PY
  # A finger drags the map down to look further into the world.
  cat > "$out/halfway.script" <<SCRIPT
3.5 screenshot $out/$world-halfway.png
3.6 down 270 380
3.7 move 270 500
3.8 move 270 650
3.9 move 270 800
4.0 up 270 800
4.5 screenshot $out/$world-halfway-further.png
4.6 quit
SCRIPT
  "$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/halfway.script" \
    --seconds 5 --log "$out/$world-halfway.log" 2>/dev/null || fail "the lobby of $world failed"
  [ -s "$out/$world-halfway.png" ] && [ -s "$out/$world-halfway-further.png" ] || fail "missing screenshot of $world halfway"
}
halfway Deserts
halfway HellWorld

# One battle short of the end, after a restart: two long pans take the map to
# its top row, and the last hold there opens its battle offer.
far_end() {
  local world=$1 cell=$2
  python3 - "$out/new-profile.json" "$out/data/profile.json" "$assets/Worlds/$world.json" "$world" "$cell" <<'PY'
import json, sys
src, dst, path, world, cell = sys.argv[1:]
ids = {"Grimwald": 1, "IceWorld": 2, "Deserts": 3, "HellWorld": 4}
x, y = (int(v) for v in cell.split(","))
cells = [c["grid"] for c in json.load(open(path))["cells"] if not c.get("isDecor")]
doc = json.load(open(src))
campaign = doc["modules"]["WorldMapData"]
campaign["worlds"] = {world: {"conquered": [g for g in cells if g != {"x": x, "y": y}], "totalCells": len(cells)}}
campaign["unlockedWorlds"] = list(range(1, ids[world] + 1))
campaign["currentWorld"] = ids[world]
json.dump(doc, open(dst, "w"))
PY
  cat > "$out/far-end.script" <<SCRIPT
2.0 down 270 300
2.1 move 270 500
2.2 move 270 700
2.3 up 270 850
2.5 down 270 300
2.6 move 270 500
2.7 move 270 700
2.8 up 270 850
3.2 screenshot $out/$world-top.png
3.3 tapnode cell.$cell
4.2 screenshot $out/$world-last-offer.png
4.3 quit
SCRIPT
  "$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/far-end.script" \
    --seconds 5 --log "$out/$world-far-end.log" 2>/dev/null || fail "the lobby of $world failed"
  grep -a -q "CLICKED! .* cell: (${cell/,/, })" "$out/$world-far-end.log" || fail "the last hold of $world is out of reach"
  [ -s "$out/$world-last-offer.png" ] || fail "missing screenshot of the last offer of $world"
}
far_end Deserts 0,8
far_end HellWorld 0,10

# One cell for each field piece, each naming that piece alone: the leader's
# ground wears it, the units walk up into it and meet the enemy there.
fight() {
  local world=$1 cell=$2 piece=$3
  python3 - "$assets/Worlds/$world.json" "$cell" "$piece" <<'PY' || fail "$world $cell does not stand on $piece alone"
import json, sys
x, y = (int(v) for v in sys.argv[2].split(","))
cell = next(c for c in json.load(open(sys.argv[1]))["cells"] if c["grid"] == {"x": x, "y": y} and not c.get("isDecor"))
assert cell["chunks"] == ["Chunks/" + sys.argv[3]], cell["chunks"]
PY
  local shot="$out/battle-$world-$piece"
  cat > "$shot.script" <<SCRIPT
2.0 dragnode unit.Peasant 270 300
2.5 dragnode unit.Archer 200 300
3.0 screenshot $shot-1.png
8.5 dragnode unit.Peasant 150 300
11.0 dragnode unit.Archer 250 300
15.0 dragnode unit.Peasant 270 300
16.0 screenshot $shot-2.png
21.0 screenshot $shot-3.png
21.1 quit
SCRIPT
  cp "$out/new-profile.json" "$out/data/profile.json"
  "$game" --headless --no-tutorial --dev --seed 6 --size 540x960 --data-dir "$out/data" --battle "$world:$cell" \
    --script "$shot.script" --seconds 22 --log "$shot.log" 2>/dev/null || fail "battle $world $cell failed"
  grep -q "Development battle $world ${cell}" "$shot.log" || fail "battle $world $cell not set up"
  grep -q "no field piece" "$shot.log" && fail "battle $world $cell lacks a field piece"
  grep -q -E "Can't load (sprite|texture|object template)" "$shot.log" && fail "battle $world $cell asks for a picture that is not there"
  [ -s "$shot-1.png" ] && [ -s "$shot-2.png" ] && [ -s "$shot-3.png" ] || fail "missing screenshot of battle $world $cell"
  python3 - "$out/data/profile.json" "$world $cell" <<'PY'
import json, sys
stats = json.load(open(sys.argv[1]))["modules"]["StatisticsData"]
spawns = sum(int(v) for v in stats.get("spawns", {}).values())
assert spawns >= 3, f"{sys.argv[2]}: only {spawns} cards played"
# The two sides met on the piece: someone fell. A new deck may well lose
# the far worlds' later cells, whose enemies stand levels above it.
counters = stats.get("counters", {})
assert counters.get("EnemyKill", 0) + counters.get("FriendKill", 0) >= 1, f"{sys.argv[2]}: nobody fell: {stats}"
PY
}

fight Deserts -2,0 dunes
fight Deserts 2,0 oasis
fight Deserts -4,2 canyon
fight Deserts 2,2 warcamp
fight HellWorld 0,0 ashfield
fight HellWorld 1,1 boneyard
fight HellWorld 3,1 lavaflow
fight HellWorld 3,5 citadel
echo "far worlds ok"
