#!/usr/bin/env bash
# Leaving a battle while a meteor fall is still under way: the development key
# W wins the moment the meteor card is let go, and the claim goes back to the
# lobby before the last of the three meteors lands. The run must end cleanly
# (under the sanitizers too) and the lost meteor must never land.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# Grimwald 0,0 with seed 3: by 7 s the first goblin fights the Peasant at
# (105, 235). The meteors land 0.3, 0.5 and 0.7 s after the release at 7.3 s.
cat > "$out/leave.script" <<SCRIPT
1.8 dragnode unit.Peasant 270 300
2.3 dragnode unit.Archer 200 300
7.0 dragnode unit.MeteorFall 105 235
7.35 key w
7.4 screenshot $out/1-victory.png
7.9 tapnode Claim
8.6 screenshot $out/2-lobby.png
8.8 quit
SCRIPT
data="$out/data"
"$game" --headless --no-tutorial --dev --data-dir "$data" --seed 3 --battle Grimwald:0,0 --script "$out/leave.script" \
  --seconds 9 --log "$out/run.log" 2>"$out/stderr.txt" || { cat "$out/stderr.txt"; fail "the game failed"; }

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
landed = sum(1 for line in log[:leave] if line == "I Playing: explosion1")
after = sum(1 for line in log[leave:] if line == "I Playing: explosion1")
assert 1 <= landed < 3, f"the battle was not left mid-meteor: {landed} meteors landed before leaving"
assert after == 0, f"{after} meteors landed after the battle was left"
assert modules["StatisticsData"]["counters"].get("Win") == 1, modules["StatisticsData"]["counters"]
assert modules["WorldMapData"]["worlds"]["Grimwald"]["conquered"] == [{"x": 0, "y": 0}]
print(f"left after {landed} of 3 meteors; none landed later")
PY
echo "battle leave ok"
