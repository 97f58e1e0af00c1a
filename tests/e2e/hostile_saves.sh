#!/usr/bin/env bash
# Saves an attacker or an unlucky player could leave behind: conquests at
# the ends of the int range, a count about to overflow, balances past 1e15,
# an over-long language code, leftovers of an interrupted save, an oversized
# profile. Every run starts cleanly, logs the bad entry and saves without it.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "$1"; exit 1; }

run() {
  local data=$1
  "$game" --headless --no-tutorial --dev --data-dir "$data" --seed 3 --frames 180 --log "$data.log" 2>"$data.err" ||
    { cat "$data.err"; fail "the game did not start cleanly with $data"; }
}

data="$out/overflow"
mkdir -p "$data"
cat > "$data/profile.json" <<JSON
{"modules": {
  "WorldMapData": {"\$type": "WorldMapData, Drumfield", "currentWorld": 1, "unlockedWorlds": [1],
    "worlds": {"Grimwald": {"conquered": [{"x": 0, "y": 0}, {"x": 2147483647, "y": 1}, {"x": -2147483648, "y": 0},
                                         {"x": 1, "y": 2147483647}],
                            "totalCells": 0, "lastConquered": {"x": 2147483647, "y": -2147483648}}},
    "totalConquered": 2147483647},
  "PlayerResourcesData": {"\$type": "PlayerResourcesData, Drumfield", "resources": {"Gold": 1e308, "Gem": -1e300, "Energy": 12.0}},
  "LocalizationSettings": {"\$type": "LocalizationSettings, Drumfield", "currentLanguage": "$(head -c 20000 /dev/zero | tr '\0' 'e')"}
}, "updatedAt": 0, "lastOnline": 0}
JSON
printf '{"half' > "$data/profile.json.tmp-Ab12Cd"
printf '{"half' > "$data/profile.json.tmp-zz99YY"
run "$data"
grep -q "conquered: cells off the map dropped" "$data.log" || fail "no log line for the off-map conquests"
grep -q "resources.Gold: number 1e+308 out of range ignored" "$data.log" || fail "no log line for the balance"
grep -q "currentLanguage: a text of 20000 characters ignored" "$data.log" || fail "no log line for the language"
grep -q "Removed 2 unfinished profile save(s)" "$data.log" || fail "the unfinished saves were not removed"
ls "$data" | grep -q "tmp-" && fail "a temporary file is left"
grep -v totalConquered "$data/profile.json" | grep -q "2147483647\|2147483648\|e+30" && fail "a bad value was saved back"
grep -q '"currentLanguage": "en-US"' "$data/profile.json" || fail "the language did not fall back"

data="$out/oversized"
mkdir -p "$data"
{ printf '{"modules": {}, "padding": "'; head -c 6000000 /dev/zero | tr '\0' 'p'; printf '"}'; } > "$data/profile.json"
run "$data"
grep -q "is larger than" "$data.log" || fail "the oversized profile was read"
ls "$data" | grep -q "^profile.json.unreadable-" || fail "the oversized profile was not kept aside"
# A world file with cells at the ends of the int range, a cell asking for
# 2147483647 field pieces and enemies that are not units.
assets="$out/assets"
mkdir -p "$assets/Worlds"
for entry in "$(cd "$(dirname "$0")/../../assets" && pwd)"/*; do
  [ "$(basename "$entry")" = Worlds ] || ln -s "$entry" "$assets/"
done
python3 - "$(dirname "$0")/../../assets/Worlds/Grimwald.json" "$assets/Worlds/Grimwald.json" <<'PY'
import json, sys
world = json.load(open(sys.argv[1]))
first = world["cells"][0]
first["totalChunks"] = 2147483647
first["enemies"] = [{"unit": "Gold", "count": 5}, {"unit": "Rock3"}, {"unit": "Goblin", "count": 2}]
world["cells"] += [{"grid": {"x": 2147483647, "y": 1}}, {"grid": {"x": -2147483648, "y": 0}},
                   {"position": {"x": 1e14, "y": 0, "z": 0}}]
json.dump(world, open(sys.argv[2], "w"))
PY
data="$out/world"
"$game" --headless --no-tutorial --dev --data-dir "$data" --assets "$assets" --seed 3 --seconds 4 --battle Grimwald:0,0 \
  --log "$data.log" 2>"$data.err" || { cat "$data.err"; fail "the battle of a hostile world did not run"; }
grep -q "cells\[0\].totalChunks: 2147483647 outside" "$data.log" || fail "no log line for the chunk count"
grep -q "cells\[0\].enemies: lines without a known unit" "$data.log" || fail "no log line for the non-units"
[ "$(grep -c "grid: off the map, cell dropped" "$data.log")" -ge 2 ] || fail "no log line for the off-map cells"
grep -q "position: off the map, cell dropped" "$data.log" || fail "no log line for the far position"
grep -q "Development battle Grimwald 0,0: 4 pieces, enemies: Goblin L1 x2$" "$data.log" ||
  fail "the battle did not get the default pieces and only the unit enemies"
data="$out/world-lobby"
"$game" --headless --no-tutorial --dev --data-dir "$data" --assets "$assets" --seed 3 --frames 240 --log "$data.log" 2>"$data.err" ||
  { cat "$data.err"; fail "the lobby of a hostile world did not run"; }

# Two battle cells a thousand steps apart once drowned the lobby in water
# tiles for minutes; such a world is refused as it is read.
far="$out/far-assets"
mkdir -p "$far/Worlds"
for entry in "$(cd "$(dirname "$0")/../../assets" && pwd)"/*; do
  [ "$(basename "$entry")" = Worlds ] || ln -s "$entry" "$far/"
done
printf '{"world": 1, "cells": [{"grid": {"x": -1000, "y": -1000}, "alwaysOpened": true}, {"grid": {"x": 1000, "y": 1000}}]}' \
  > "$far/Worlds/Grimwald.json"
data="$out/far-lobby"
timeout 120 "$game" --headless --no-tutorial --dev --data-dir "$data" --assets "$far" --seed 3 --frames 240 \
  --log "$data.log" 2>"$data.err" || { cat "$data.err"; fail "the lobby of a spread-out world did not run in time"; }
grep -q "the battle cells span 2000 by 2000 grid steps, more than the 128 a map may have; the world is refused" \
  "$data.log" || fail "no line for the spread-out world"

# A player's build (no --dev) still logs what it refused, and what a newer
# build wrote survives the run in its place.
data="$out/player"
mkdir -p "$data"
cat > "$data/profile.json" <<JSON
{"modules": {
  "PlayerResourcesData": {"\$type": "PlayerResourcesData, Drumfield", "resources": {"Gold": -5, "Ruby": 3, "Energy": 7},
    "wallet2": [1, 2]},
  "PetsData": {"\$type": "PetsData, Drumfield", "pets": ["Rex"]}
}, "updatedAt": 0, "lastOnline": 0, "cloud": {"id": 7}}
JSON
"$game" --headless --no-tutorial --data-dir "$data" --seed 3 --frames 180 --log "$data.log" 2>"$data.err" ||
  { cat "$data.err"; fail "a player's build did not start cleanly with a newer profile"; }
grep -q "resources.Gold: a negative balance -5 set to 0" "$data.log" || fail "a player's build kept the refusal quiet"
grep -q "Saved local profile" "$data.log" && fail "a player's build logged a developer's line"
python3 - "$data/profile.json" <<'PY' || fail "the newer build's content did not survive the run"
import json, sys
saved = json.load(open(sys.argv[1]))
resources = saved["modules"]["PlayerResourcesData"]
assert resources["resources"]["Ruby"] == 3, resources
assert resources["resources"]["Gold"] >= 0, resources
assert resources["wallet2"] == [1, 2], resources
assert saved["modules"]["PetsData"] == {"$type": "PetsData, Drumfield", "pets": ["Rex"]}, saved["modules"]
assert saved["cloud"] == {"id": 7}, saved
PY
echo ok
