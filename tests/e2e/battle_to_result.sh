#!/usr/bin/env bash
# A whole battle of Grimwald 0,0 (two goblins, fixed seed) won with the hand
# alone: a Peasant and an Archer walk up the field, a meteor falls on the first
# goblin, fresh units follow as the cards cool down. When the last goblin falls
# the victory popup opens; claiming it goes back to the lobby and the profile
# keeps the conquered cell and the win.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# Peasants cool down for 6 s, Archers for 8 s.
cat > "$out/battle.script" <<SCRIPT
1.8 dragnode unit.Peasant 270 300
2.3 dragnode unit.Archer 200 300
# The first goblin has come down to fight the Peasant.
7.0 dragnode unit.MeteorFall 55 255
7.65 screenshot $out/1-meteor.png
8.2 dragnode unit.Peasant 150 300
10.8 dragnode unit.Archer 250 300
12.0 screenshot $out/2-second-goblin.png
17.6 screenshot $out/3-victory.png
17.8 tapnode Claim
18.8 screenshot $out/4-lobby.png
19.0 quit
SCRIPT
data="$out/data"
"$game" --headless --no-tutorial --dev --data-dir "$data" --seed 6 --battle Grimwald:0,0 --script "$out/battle.script" \
  --seconds 19.5 --log "$out/run.log" 2>"$out/stderr.txt" || { cat "$out/stderr.txt"; fail "the game failed"; }

for shot in 1-meteor 2-second-goblin 3-victory 4-lobby; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
grep -q "Playing: victory" "$out/run.log" || fail "the victory popup did not open"
grep -q "Playing: defeat" "$out/run.log" && fail "a defeat was shown in a won battle"
grep -q "Loading scene Lobby" "$out/run.log" || fail "claiming did not lead back to the lobby"

python3 - "$out/run.log" "$data/profile.json" <<'PY'
import json, sys
log = open(sys.argv[1]).read().splitlines()
sounds = [line[len("I Playing: "):] for line in log if line.startswith("I Playing: ")]
# Every card drag acted: no press or drop was refused.
assert "error" not in sounds, f"a card was refused: {sounds}"
# The win came from the fight, after the hand had played.
last_card = max(i for i, s in enumerate(sounds) if s == "card2")
assert sounds.index("victory") > last_card, f"victory before the last card: {sounds}"

modules = json.load(open(sys.argv[2]))["modules"]
stats = modules["StatisticsData"]
spawns = {k: int(v) for k, v in stats["spawns"].items()}
assert spawns == {"Peasant": 2, "Archer": 2, "MeteorFall": 1}, f"spawns {spawns}"
counters = stats["counters"]
assert counters.get("EnemyKill") == 2, f"both goblins should have fallen: {counters}"
assert counters.get("Win") == 1 and "Lose" not in counters, f"counters {counters}"
campaign = modules["WorldMapData"]
conquered = campaign["worlds"]["Grimwald"]["conquered"]
assert conquered == [{"x": 0, "y": 0}], f"conquered {conquered}"
assert campaign["totalConquered"] == 1, f"totalConquered {campaign['totalConquered']}"
print("battle: two goblins down, cell (0, 0) conquered, one win")
PY
echo "battle to result ok"
