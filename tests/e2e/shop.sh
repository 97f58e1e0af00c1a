#!/usr/bin/env bash
# The shop and the glory track end to end: the daily chest's free gift, then
# a daily chest bought with the one key a player holds, opened tap by tap; the not-enough button once the
# key is spent; a glory reward claimed from the track, a locked one refused,
# and both still claimed after a restart. Screenshots of the shop, an offer,
# the track at mid-game glory and the header's summary bar go to the output.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

# Three cells conquered (the shop is open), one key, and keys refilled just
# now so the start does not top them up.
profile() {
  local dir=$1 keys=$2 glory=$3 taken=${4:-} now
  now=$(date +%s)
  mkdir -p "$dir"
  cat > "$dir/profile.json" <<JSON
{"modules": {
  "WorldMapData": {"\$type": "WorldMapData, Drumfield", "currentWorld": 1, "unlockedWorlds": [1],
    "worlds": {"Grimwald": {"conquered": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": -2, "y": 0}]}},
    "totalConquered": 3},
  "PlayerResourcesData": {"\$type": "PlayerResourcesData, Drumfield",
    "resources": {"Gold": 1200, "Gem": 130, "Energy": 30, "Key": $keys, "Glory": $glory},
    "lastTimeRefilled": {"Key": $now, "Energy": $now}},
  "StatisticsData": {"\$type": "StatisticsData, Drumfield", "counters": {"OpenChest": 1}},
  "GloryPathData": {"\$type": "GloryPathData, Drumfield", "taken": [$taken]}
}, "updatedAt": 0, "lastOnline": 0}
JSON
}

run() {
  local data=$1 script=$2 seconds=$3 log=$4
  "$game" --headless --no-tutorial --dev --scene lobby --size 540x960 --data-dir "$data" --script "$script" \
    --seconds "$seconds" --log "$log" >/dev/null 2>&1
}

fail() { echo "$1"; exit 1; }

# ---- buying the daily chest with the only key ----
data="$out/data"
profile "$data" 1 8
# While the free gift of the period is left, the chest is taken for nothing
# and the key stays; only then does the key buy one.
cat > "$out/buy.script" <<SCRIPT
2.0 tapnode shop
2.8 screenshot $out/1-shop.png
2.9 tapnode offer.dailychest
3.8 screenshot $out/2-free-offer.png
3.9 tapnode FreeGift
5.2 tapnode ChestTap
6.9 tapnode ChestTap
7.6 tapnode ChestTap
8.6 tapnode offer.dailychest
9.5 screenshot $out/2-offer.png
9.6 tapnode buy
10.9 tapnode ChestTap
12.6 tapnode ChestTap
13.3 tapnode ChestTap
14.3 screenshot $out/3-after-chest.png
14.4 tapnode offer.dailychest
15.3 screenshot $out/4-not-enough.png
15.4 tapnode NotEnough
15.7 quit
SCRIPT
run "$data" "$out/buy.script" 16.5 "$out/buy.log"
grep -q "Shop: gift of dailychest for free" "$out/buy.log" || fail "the free gift was not taken"
for shot in 1-shop 2-free-offer 2-offer 3-after-chest 4-not-enough; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
grep -q "Shop: bought dailychest for \[Key\]x1" "$out/buy.log" || fail "the daily chest was not bought"
grep -q "Chest DailyChest opened and credited: \[Gold\]x" "$out/buy.log" || fail "no rolled daily chest"
grep -q "Playing: chest_fly" "$out/buy.log" || fail "the chest popup did not open"
grep -q "Playing: error" "$out/buy.log" || fail "the not-enough button made no error sound"
[ "$(grep -c "Shop: bought" "$out/buy.log")" -eq 1 ] || fail "bought more than once"
python3 - "$data/profile.json" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
res = modules["PlayerResourcesData"]["resources"]
assert res.get("Key") == 0, f"keys {res.get('Key')}"
assert res.get("Gold", 0) > 1200, f"the chest's gold was not credited: {res.get('Gold')}"
assert modules["StatisticsData"]["counters"].get("OpenChest") == 3, modules["StatisticsData"]["counters"]
PY

# ---- claiming from the glory track, and a reward out of reach ----
glory="$out/glory"
profile "$glory" 0 8
cat > "$out/glory.script" <<SCRIPT
2.0 tapnode glorypath
3.2 screenshot $out/5-track.png
3.3 tapnode glorypath.0.free
4.5 tapnode ChestTap
6.2 tapnode ChestTap
6.9 tapnode ChestTap
7.6 tapnode ChestTap
8.6 tapnode glorypath.5.free
9.0 screenshot $out/6-claimed.png
9.1 quit
SCRIPT
run "$glory" "$out/glory.script" 10 "$out/glory.log"
grep -q "Glory path: claimed 0_5_\[SmallChest\]x1_SmallChest_1" "$out/glory.log" || fail "the first reward was not claimed"
grep -q "Chest SmallChest opened" "$out/glory.log" || fail "the claimed chest did not open"
grep -q "SNAPPING TO: glorypath.0" "$out/glory.log" || fail "the track did not snap to its first reward"
grep -q "Playing: error" "$out/glory.log" || fail "the locked reward made no error sound"
if grep -q "claimed 5_5_" "$out/glory.log"; then fail "a locked reward was claimed"; fi

# A restart keeps the claim: the track snaps to the premium reward still waiting.
cat > "$out/restart.script" <<SCRIPT
2.0 tapnode glorypath
3.0 quit
SCRIPT
run "$glory" "$out/restart.script" 4 "$out/restart.log"
python3 - "$glory/profile.json" <<'PY'
import json, sys
taken = json.load(open(sys.argv[1]))["modules"]["GloryPathData"]["taken"]
assert taken == ["0_5_[SmallChest]x1_SmallChest_1"], f"taken {taken}"
PY
if grep -q "claimed" "$out/restart.log"; then fail "a reward was claimed again after the restart"; fi

# ---- mid-game glory: the header's summary and the track ----
mid="$out/mid"
# The rewards up to 40 glory are claimed; the track shows the next ones.
profile "$mid" 1 57 '"0_5_[SmallChest]x1_SmallChest_1", "0_5_[BigChest]x1_SmallChest_1",
  "5_5_[Gold]x100_Gold_100", "5_5_[Gold]x500_Gold_100", "10_10_[MediumChest]x1_MediumChest_1",
  "10_10_[BigChest]x1_MediumChest_1", "20_10_[Energy]x10_Energy_10", "20_10_[Gem]x5_Energy_10",
  "30_10_[MediumChest]x1_MediumChest_1", "30_10_[BigChest]x1_MediumChest_1"'
cat > "$out/mid.script" <<SCRIPT
2.0 screenshot $out/7-header.png
2.1 tapnode glorypath
3.4 screenshot $out/8-track-mid.png
3.5 quit
SCRIPT
run "$mid" "$out/mid.script" 4 "$out/mid.log"
grep -q "SNAPPING TO: glorypath.40" "$out/mid.log" || fail "the track did not snap past the claimed rewards"
for shot in 5-track 6-claimed 7-header 8-track-mid; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
echo "shop ok"
