#!/usr/bin/env bash
# Leaving a battle while a meteor fall is still under way: the development key
# W wins once the first of the three meteors has landed, and the claim goes
# back to the lobby. A won battle stands still, so the meteors still in the
# air never land, neither behind the victory popup nor after the battle was
# left. The run must end cleanly (under the sanitizers too).
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# Grimwald 0,0 with seed 6: by 7 s the first goblin fights the Peasant at
# (55, 255). The meteors land 0.3, 0.5 and 0.7 s after the release at 7.3 s.
cat > "$out/leave.script" <<SCRIPT
1.8 dragnode unit.Peasant 270 300
2.3 dragnode unit.Archer 200 300
7.0 dragnode unit.MeteorFall 55 255
7.7 key w
7.75 screenshot $out/1-victory.png
8.2 tapnode Claim
8.9 screenshot $out/2-lobby.png
9.1 quit
SCRIPT
data="$out/data"
"$game" --headless --no-tutorial --dev --data-dir "$data" --seed 6 --battle Grimwald:0,0 --script "$out/leave.script" \
  --seconds 9.3 --log "$out/run.log" 2>"$out/stderr.txt" || { cat "$out/stderr.txt"; fail "the game failed"; }

for shot in 1-victory 2-lobby; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
grep -q "Loading scene Lobby" "$out/run.log" || fail "claiming did not lead back to the lobby"

python3 - "$out/run.log" "$data/profile.json" <<'PY'
import json, sys
log = open(sys.argv[1]).read().splitlines()
leave = next(i for i, line in enumerate(log) if line == "I Loading scene Lobby")
modules = json.load(open(sys.argv[2]))["modules"]
assert "MeteorFall" in modules["StatisticsData"]["spawns"], "the meteor was not cast"
won = next(i for i, line in enumerate(log) if line == "I Playing: victory")
landed = sum(1 for line in log[:won] if line == "I Playing: explosion1")
behind = sum(1 for line in log[won:leave] if line == "I Playing: explosion1")
after = sum(1 for line in log[leave:] if line == "I Playing: explosion1")
assert 1 <= landed < 3, f"the battle was not won mid-meteor: {landed} meteors landed before the victory"
assert behind == 0, f"{behind} meteors landed behind the victory popup"
assert after == 0, f"{after} meteors landed after the battle was left"
assert modules["StatisticsData"]["counters"].get("Win") == 1, modules["StatisticsData"]["counters"]
assert modules["WorldMapData"]["worlds"]["Grimwald"]["conquered"] == [{"x": 0, "y": 0}]
print(f"left after {landed} of 3 meteors; none landed later")
PY
echo "battle leave ok"
