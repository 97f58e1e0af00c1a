#!/usr/bin/env bash
# Every lock explains itself and gems can be earned, end to end: a new
# player taps each locked section of the bottom bar and reads what opens it
# (with the "error" sound); a player with ten victories claims the glory
# path's gem rewards, buys the smallest gold pack with those gems, and taps a
# conquered cell for its brief. Screenshots of the toasts and the purchase go
# to the output.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$1"; exit 1; }

# A profile after `won` victories in Grimwald (the cells of the campaign's
# path), with `glory` glory, no gems and energy refilled just now.
profile() {
  local dir=$1 won=$2 glory=$3 cells=$4 now
  now=$(date +%s)
  mkdir -p "$dir"
  cat > "$dir/profile.json" <<JSON
{"modules": {
  "LocalizationSettings": {"\$type": "LocalizationSettings, Drumfield", "currentLanguage": "en-US"},
  "WorldMapData": {"\$type": "WorldMapData, Drumfield", "currentWorld": 1, "unlockedWorlds": [1],
    "worlds": {"Grimwald": {"conquered": [$cells]}}, "totalConquered": $won},
  "PlayerResourcesData": {"\$type": "PlayerResourcesData, Drumfield",
    "resources": {"Gold": 300, "Gem": 0, "Energy": 30, "Key": 0, "Glory": $glory},
    "lastTimeRefilled": {"Key": $now, "Energy": $now}},
  "StatisticsData": {"\$type": "StatisticsData, Drumfield", "counters": {"OpenChest": 1}}
}, "updatedAt": 0, "lastOnline": 0}
JSON
}

run() {
  local data=$1 script=$2 seconds=$3 log=$4
  "$game" --headless --no-tutorial --dev --scene lobby --size 540x960 --data-dir "$data" --script "$script" \
    --seconds "$seconds" --log "$log" >/dev/null 2>&1
}

# ---- a new player taps every locked section ----
locked="$out/locked"
profile "$locked" 0 0 ""
cat > "$out/locked.script" <<SCRIPT
2.0 tapnode ShopButton
2.3 screenshot $out/1-shop-locked.png
2.6 tapnode CardsButton
3.2 tapnode SpellsButton
3.5 screenshot $out/2-spells-locked.png
3.8 tapnode RewardsButton
4.2 quit
SCRIPT
run "$locked" "$out/locked.script" 5 "$out/locked.log"
for toast in "Win 3 battles to open the Shop (0/3)" "Win your first battle to open the Cards" \
             "Win 5 battles to open the Spells (0/5)" "Win your first battle to open the Rewards"; do
  grep -a -q "TOAST: $toast" "$out/locked.log" || fail "no toast: $toast"
done
[ "$(grep -a -c "Playing: error" "$out/locked.log")" -ge 4 ] || fail "a locked section made no error sound"
grep -a -q "Loading scene gameplay" "$out/locked.log" && fail "a locked tap left the lobby"
for shot in 1-shop-locked 2-spells-locked; do [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"; done

# ---- ten victories: the glory path's gems buy the first gold pack ----
rich="$out/gems"
cells='{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": -2, "y": 0}, {"x": -1, "y": 1}, {"x": 1, "y": 1},
  {"x": 3, "y": 1}, {"x": 0, "y": 2}, {"x": 2, "y": 2}, {"x": -2, "y": 2}, {"x": 4, "y": 2}'
profile "$rich" 10 140 "$cells"
# The gem rewards of the first stretch of the track: 5 at 30 glory, 10 at 80
# and 10 at 120 (entries starting at 20, 65 and 100).
cat > "$out/gems.script" <<SCRIPT
2.0 tapnode glorypath
3.0 tapnode glorypath.20.premium
4.2 tapnode Take
# The track scrolls down a finger's stroke at a time, to the next gem rewards.
4.6 down 270 300
4.7 move 270 500
4.8 move 270 700
4.9 up 270 700
5.3 down 270 300
5.4 move 270 450
5.5 move 270 600
5.6 up 270 600
6.4 screenshot $out/3-track-gems.png
6.5 tapnode glorypath.65.premium
7.7 tapnode Take
8.1 down 270 300
8.2 move 270 450
8.3 move 270 600
8.4 up 270 600
9.2 tapnode glorypath.100.premium
10.4 tapnode Take
# The gold counter opens the shop at its gold packs.
11.0 tapnode counter.Gold
11.8 tapnode offer.gold1
12.6 screenshot $out/4-gold-pack.png
12.7 tapnode buy
13.9 tapnode Take
14.5 screenshot $out/5-after-purchase.png
14.6 tapnode map
15.1 tapnode cell.4,2
15.4 screenshot $out/6-conquered-brief.png
15.6 quit
SCRIPT
run "$rich" "$out/gems.script" 16 "$out/gems.log"
for claim in "20_10_\[Gem\]x5_Energy_10" "65_15_\[Gem\]x10_Gold_100" "100_20_\[Gem\]x10_Gold_100"; do
  grep -a -q "Glory path: claimed $claim" "$out/gems.log" || fail "the gem reward $claim was not claimed"
done
grep -a -q "Shop: bought gold1 for \[Gem\]x20" "$out/gems.log" || fail "the gold pack was not bought with earned gems"
grep -a -q "TOAST: Conquered! It paid:" "$out/gems.log" || fail "a conquered cell told nothing"
python3 - "$rich/profile.json" <<'PY'
import json, sys
res = json.load(open(sys.argv[1]))["modules"]["PlayerResourcesData"]["resources"]
assert res.get("Gem") == 5, f"gems {res.get('Gem')}: 25 earned, 20 spent"
assert res.get("Gold") == 1300, f"gold {res.get('Gold')}"
PY
for shot in 3-track-gems 4-gold-pack 5-after-purchase 6-conquered-brief; do [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"; done
echo "locks and gems ok"
