#!/usr/bin/env bash
# The whole loop as a new player plays it, without development short cuts:
# the lobby, a tap on the open cell (0, 0), its battle offer, "To battle!"
# (one energy), the Intro story tapped through frame by frame, the battle
# won with card drags (Grimwald 0,0, fixed seed), the victory popup,
# "Claim", and the lobby again with the cell conquered.
# Then the same session killed while the victory popup is up: the conquest
# and the base reward were saved when it opened, and a restart pays nothing
# twice.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# The lobby is up at 1.53 s; the Intro at 4.52 s. Its six frames take six
# taps, the last one leaving for the battle half a second later (8.02 s).
# The drags follow the battle's own clock (Peasants cool down for 6 s,
# Archers for 8 s); the page sounds draw from the seeded random service, so
# the battle's draws, and its length, follow from the taps as well.
battle_drags() {
  cat <<SCRIPT
3.6 tapnode cell.0,0
4.4 screenshot $1/1-battle-popup.png
4.5 tapnode startBattle
5.0 tapnode cutsceneNext
5.5 tapnode cutsceneNext
6.0 tapnode cutsceneNext
6.45 screenshot $1/1-cutscene.png
6.5 tapnode cutsceneNext
7.0 tapnode cutsceneNext
7.5 tapnode cutsceneNext
8.283 dragnode unit.Peasant 270 300
8.783 dragnode unit.Archer 200 300
13.483 dragnode unit.MeteorFall 105 235
14.683 dragnode unit.Peasant 150 300
17.283 dragnode unit.Archer 250 300
SCRIPT
}

{
  battle_drags "$out"
  echo "33.5 screenshot $out/2-victory.png"
  echo "34.0 tapnode Claim"
  echo "35.5 screenshot $out/3-lobby.png"
  echo "35.6 quit"
} > "$out/loop.script"
data="$out/data"
"$game" --headless --no-tutorial --dev --data-dir "$data" --seed 3 --script "$out/loop.script" \
  --seconds 36 --log "$out/run.log" 2>"$out/stderr.txt" || { cat "$out/stderr.txt"; fail "the game failed"; }

for shot in 1-battle-popup 1-cutscene 2-victory 3-lobby; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
grep -a -q "Playing: startbattle" "$out/run.log" || fail "the battle did not start from its offer"
grep -a -q "Scene loaded: cutscene at 4\.5" "$out/run.log" || fail "the cell's Intro did not play before its battle"
grep -a -q "Scene loaded: gameplay at 8\.0" "$out/run.log" || fail "the Intro did not lead on to the battle"
[ "$(grep -a -c "Playing: page" "$out/run.log")" -ge 6 ] || fail "not every tap turned a page"
grep -a -q "Playing: victory" "$out/run.log" || fail "the victory popup did not open"
grep -a -q "Scene loaded: lobby at 3[0-9]" "$out/run.log" || fail "claiming did not lead back to the lobby"

check_profile() {
  python3 - "$1" "$2" <<'PY'
import json, sys
path, label = sys.argv[1], sys.argv[2]
modules = json.load(open(path))["modules"]
balances = modules["PlayerResourcesData"]["resources"]
counters = modules["StatisticsData"]["counters"]
# The Intro (1) was seen.
assert modules["CutscenesData"]["alreadyShown"] == [1], f"{label}: stories {modules['CutscenesData']}"
campaign = modules["WorldMapData"]
conquered = campaign["worlds"]["Grimwald"]["conquered"]
assert conquered == [{"x": 0, "y": 0}], f"{label}: conquered {conquered}"
assert campaign["totalConquered"] == 1, f"{label}: totalConquered {campaign['totalConquered']}"
assert counters.get("Win") == 1 and counters.get("StartBattle") == 1, f"{label}: counters {counters}"
assert balances.get("Energy") == 29, f"{label}: energy {balances.get('Energy')}"
# The cell's reward, once: 160 gold and two Archer cards.
assert balances.get("Gold") == 160 and balances.get("Archer") == 2, f"{label}: balances {balances}"
print(f"{label}: (0, 0) conquered, one win, energy 29, the reward once")
PY
}
check_profile "$data/profile.json" "claimed"

python3 - "$data/analytics.jsonl" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
progress = [(e["parameters"]["level"], e["parameters"]["status"]) for e in events
            if e["name"] == "progress" and e["provider"] == "appmetrica"]
assert progress == [("1", "start"), ("1", "win")], f"progress events {progress}"
PY

# (1, 1) is a neighbour of (0, 0): open now, its tap reaches the map.
cat > "$out/after.script" <<SCRIPT
3.0 tapnode cell.1,1
3.8 quit
SCRIPT
"$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$data" --script "$out/after.script" \
  --seconds 4 --log "$out/after.log" 2>/dev/null || fail "the lobby after the battle failed"
grep -a -q "CLICKED! .* cell: (1, 1)" "$out/after.log" || fail "the conquered cell's neighbour is not open"

# Killed on the victory popup.
killed="$out/killed"
mkdir -p "$killed"
{
  battle_drags "$killed"
  echo "33.5 screenshot $killed/2-victory.png"
} > "$killed/loop.script"
"$game" --headless --no-tutorial --dev --data-dir "$killed/data" --seed 3 --script "$killed/loop.script" \
  --seconds 100000 --log "$killed/run.log" 2>/dev/null &
pid=$!
for _ in $(seq 1 600); do
  [ -s "$killed/2-victory.png" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the session ended before the victory popup"
  sleep 0.1
done
[ -s "$killed/2-victory.png" ] || { kill -9 "$pid"; fail "no victory popup to kill the game on"; }
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
check_profile "$killed/data/profile.json" "killed on the victory popup"

cat > "$killed/restart.script" <<SCRIPT
3.0 screenshot $killed/3-lobby.png
3.1 quit
SCRIPT
"$game" --headless --no-tutorial --dev --data-dir "$killed/data" --script "$killed/restart.script" \
  --seconds 4 --log "$killed/restart.log" 2>/dev/null || fail "the restart failed"
check_profile "$killed/data/profile.json" "after the restart"
echo "core loop ok"
