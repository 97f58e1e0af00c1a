#!/usr/bin/env bash
# A battle played headless from its own scene: with no enemy on the field the
# first think tick wins it, the victory popup conquers the cell at once, the
# claim button goes back to the lobby, and the profile keeps the conquest and
# the win. The development key W wins at once, but only in a development
# build; a run quit before the first think tick records no result. Both runs exit cleanly (under the sanitizers too).
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# The run starts in the battle scene and stays there: the configuration names
# it as the scene every run passes through first.
prepare() {
  mkdir -p "$1"
  printf '{"version": "99.0", "modules": {"SplashRedirectorConfig": {"$type": "SplashRedirectorConfig, Drumfield", "splashScene": "gameplay"}}}' \
    > "$1/config.json"
}

# ---- victory ----
won="$out/won"
prepare "$won"
cat > "$out/victory.script" <<SCRIPT
0.8 screenshot $out/1-battle.png
1.6 screenshot $out/2-victory.png
1.7 tapnode Claim
2.6 screenshot $out/3-lobby.png
2.8 quit
SCRIPT
"$game" --headless --no-tutorial --dev --scene gameplay --size 540x960 --data-dir "$won" --script "$out/victory.script" \
  --seconds 5 --log "$won.log" 2>/dev/null

for shot in 1-battle 2-victory 3-lobby; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
grep -q "Playing: music0" "$won.log" || fail "the battle music did not start"
grep -q "Playing: victory" "$won.log" || fail "the victory popup did not open"
grep -q "Loading scene Lobby" "$won.log" || fail "claiming did not lead back to the lobby"
grep -q "Playing: defeat" "$won.log" && fail "a defeat was shown in a won battle"

python3 - "$won/profile.json" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
campaign = modules["WorldMapData"]
conquered = campaign["worlds"]["Grimwald"]["conquered"]
assert conquered == [{"x": 0, "y": 0}], f"conquered {conquered}"
assert campaign["totalConquered"] == 1, f"totalConquered {campaign['totalConquered']}"
counters = modules["StatisticsData"]["counters"]
assert counters.get("Win") == 1, f"counters {counters}"
assert "Lose" not in counters, f"counters {counters}"
print("victory: cell (0, 0) conquered, one win")
PY

# ---- the W key, and leaving before the result ----
# W wins at once in a development build only. Both runs quit before the
# first think tick (1.05 s in), which would win the empty battle by itself.
counters() {
  python3 - "$1/profile.json" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
counters = modules.get("StatisticsData", {}).get("counters", {})
print(" ".join(f"{k}={int(v)}" for k, v in sorted(counters.items()) if k in ("Win", "Lose")) or "none")
PY
}
printf '0.4 key w\n0.8 quit\n' > "$out/wkey.script"
release="$out/release"
prepare "$release"
"$game" --headless --no-tutorial --scene gameplay --size 540x960 --data-dir "$release" --script "$out/wkey.script" \
  --seconds 3 2>/dev/null
[ "$(counters "$release")" = "none" ] || fail "W changed the result outside a development build: $(counters "$release")"
dev="$out/dev"
prepare "$dev"
"$game" --headless --no-tutorial --dev --scene gameplay --size 540x960 --data-dir "$dev" --script "$out/wkey.script" \
  --seconds 3 --log "$dev.log" 2>/dev/null
[ "$(counters "$dev")" = "Win=1" ] || fail "W did not win in a development build: $(counters "$dev")"
grep -q "Playing: victory" "$dev.log" || fail "W did not open the victory popup"
echo "battle result ok"
