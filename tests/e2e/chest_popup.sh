#!/usr/bin/env bash
# A Big Chest handed out in the lobby (the development entry --chest), opened
# tap by tap; then a run that is killed while the chest is still being shown,
# and a restart that finds every item in the balances exactly once.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

cat > "$out/chest.script" <<SCRIPT
5.9 screenshot $out/1-closed.png
6.0 tapnode ChestTap
6.5 screenshot $out/2-lid-burst.png
7.6 screenshot $out/3-first-item.png
7.7 tapnode ChestTap
8.2 screenshot $out/4-item-pop.png
8.4 tapnode ChestTap
9.1 tapnode ChestTap
9.3 screenshot $out/5-last-item.png
9.8 tapnode ChestTap
11.5 screenshot $out/6-balances.png
11.6 quit
SCRIPT

"$game" --headless --no-tutorial --dev --scene lobby --chest BigChest --size 540x960 --data-dir "$out/data" \
  --script "$out/chest.script" --seconds 13 --log "$out/run.log" 2>/dev/null

for shot in 1-closed 2-lid-burst 3-first-item 4-item-pop 5-last-item 6-balances; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -q "Chest BigChest opened and credited: \[Gold\]x50, \[Peasant\]x10, \[MeteorFall\]x10, \[Paladin\]x10" \
  "$out/run.log" || { echo "the first chest is not the starter set"; exit 1; }
grep -q "Playing: chest_fly" "$out/run.log" || { echo "no arrival sound"; exit 1; }
grep -q "Playing: item" "$out/run.log" || { echo "no item sound"; exit 1; }

check_balances() {
  python3 - "$1" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
def find(kind):
    for key, m in modules.items():
        if kind in key or (isinstance(m, dict) and kind in str(m.get("$type", ""))):
            return m
    raise SystemExit("no " + kind + " record in " + ", ".join(modules))
res = find("PlayerResourcesData")["resources"]
want = {"Gold": 50, "Peasant": 10, "MeteorFall": 10, "Paladin": 10}
for k, v in want.items():
    if res.get(k) != v:
        raise SystemExit("%s is %s, expected %s" % (k, res.get(k), v))
opened = find("StatisticsData")["counters"].get("OpenChest")
if opened != 1:
    raise SystemExit("OpenChest is %s" % opened)
PY
}
check_balances "$out/data/profile.json"

# Killed while the lid is still closed: nothing of the chest may be lost,
# and nothing may be credited twice after the restart.
crash="$out/crash"
mkdir -p "$crash"
"$game" --headless --no-tutorial --dev --scene lobby --chest BigChest --size 540x960 --data-dir "$crash/data" \
  --seconds 120 --dt 0.0166667 --log "$crash/run1.log" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 200); do
  grep -q "opened and credited" "$crash/run1.log" 2>/dev/null && break
  sleep 0.1
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep -q "opened and credited" "$crash/run1.log" || { echo "the chest was never opened"; exit 1; }
check_balances "$crash/data/profile.json"
"$game" --headless --no-tutorial --dev --scene lobby --size 540x960 --data-dir "$crash/data" --seconds 4 \
  --log "$crash/run2.log" >/dev/null 2>&1
check_balances "$crash/data/profile.json"
echo "chest popup ok"
