#!/usr/bin/env bash
# Starting over from the settings: once the player confirms, the game begins
# again from the splash and a new lobby, with the progress gone.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out/data"

# A profile with three cells of Grimwald conquered.
"$game" --headless --no-tutorial --dev --data-dir "$out/data" --seconds 3 --log "$out/first.log" 2>/dev/null
python3 - "$out/data/profile.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
campaign = doc["modules"]["WorldMapData"]
campaign["worlds"]["Grimwald"]["conquered"] = [{"x": 0, "y": 0}, {"x": 1, "y": 1}, {"x": 2, "y": 0}]
campaign["totalConquered"] = 3
json.dump(doc, open(path, "w"))
PY

cat > "$out/start_over.script" <<SCRIPT
3.0 screenshot $out/1-lobby-with-progress.png
3.1 tapnode SettingsButton
3.8 tapnode Reset
4.5 tapnode OK
4.6 screenshot $out/2-splash.png
7.5 screenshot $out/3-fresh-lobby.png
7.6 quit
SCRIPT

"$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/start_over.script" \
  --seconds 9 --log "$out/run.log" 2>/dev/null

for shot in 1-lobby-with-progress 2-splash 3-fresh-lobby; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -a -q "Loading scene splash" "$out/run.log" || { echo "starting over did not go back to the splash"; exit 1; }
lobbies=$(grep -a -c "Scene loaded: lobby" "$out/run.log" || true)
[ "$lobbies" -ge 2 ] || { echo "no new lobby after the splash ($lobbies)"; exit 1; }
python3 - "$out/data/profile.json" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
if modules.get("WorldMapData", {}).get("totalConquered", 0) != 0:
    sys.exit("the conquests survived starting over")
energy = modules.get("PlayerResourcesData", {}).get("resources", {}).get("Energy", 0)
if energy != 30:
    sys.exit("a fresh game starts with full energy, not %s" % energy)
PY
echo "start over ok"
