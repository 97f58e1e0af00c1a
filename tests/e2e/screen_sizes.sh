#!/usr/bin/env bash
# The screens a player decides on, photographed on three phone shapes (9:16,
# 9:20 and a tall 9:20 at full resolution) in English and Russian, and in a
# landscape window: the lobby, a battle offer, the cards and a card popup,
# the shop, the daily chest before and after its free gift, the glory track
# and the world list. The run fails when a screen cannot be reached; the
# pictures in the output folder are for a person to look at.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$1"; exit 1; }

shots="1-lobby 2-battle-popup 3-cards 4-card-popup 5-shop 6-daily-chest 7-daily-chest-taken 8-glory-path 9-world-list"

# Three victories (every section but the spells is open), a key, some copies
# of the Peasant to upgrade him and glory past the first reward.
profile() {
  local dir=$1 lang=$2 now
  now=$(date +%s)
  mkdir -p "$dir"
  cat > "$dir/profile.json" <<JSON
{"modules": {
  "LocalizationSettings": {"\$type": "LocalizationSettings, Drumfield", "currentLanguage": "$lang"},
  "WorldMapData": {"\$type": "WorldMapData, Drumfield", "currentWorld": 1, "unlockedWorlds": [1],
    "worlds": {"Grimwald": {"conquered": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": -2, "y": 0}]}},
    "totalConquered": 3},
  "PlayerResourcesData": {"\$type": "PlayerResourcesData, Drumfield",
    "resources": {"Gold": 120, "Gem": 0, "Energy": 20, "Key": 1, "Glory": 7, "Peasant": 8},
    "lastTimeRefilled": {"Key": $now, "Energy": $now}},
  "StatisticsData": {"\$type": "StatisticsData, Drumfield", "counters": {"OpenChest": 1}}
}, "updatedAt": 0, "lastOnline": 0}
JSON
}

for lang in en-US ru-RU; do
  sizes="540x960 720x1600 1080x2400"
  # The landscape window shows the same 9:16 screen between bars; once is enough.
  [ "$lang" = en-US ] && sizes="$sizes 1600x900"
  for size in $sizes; do
    data="$out/data-$lang-$size"
    at="$out/$lang-$size"
    profile "$data" "$lang"
    # The daily chest's free gift is taken, then the chest shows its key price.
    cat > "$data/screens.script" <<SCRIPT
2.0 screenshot $at-1-lobby.png
2.1 tapnode cell.1,1
3.0 screenshot $at-2-battle-popup.png
3.1 tapnode Close
3.6 tapnode cards
4.3 screenshot $at-3-cards.png
4.4 tapnode cards.Peasant
5.3 screenshot $at-4-card-popup.png
5.4 tapnode heropopup.close
5.9 tapnode shop
6.8 screenshot $at-5-shop.png
6.9 tapnode offer.dailychest
7.8 screenshot $at-6-daily-chest.png
7.9 tapnode FreeGift
9.0 tapnode ChestTap
10.7 tapnode ChestTap
11.4 tapnode ChestTap
12.8 tapnode offer.dailychest
13.7 screenshot $at-7-daily-chest-taken.png
13.8 tapnode Close
14.4 tapnode glorypath
15.6 screenshot $at-8-glory-path.png
15.7 tapnode map
15.9 tapnode worlds
16.8 screenshot $at-9-world-list.png
17.0 quit
SCRIPT
    "$game" --headless --no-tutorial --scene lobby --size "$size" --data-dir "$data" --script "$data/screens.script" \
      --seconds 18 >/dev/null 2>"$data/stderr.txt" || { cat "$data/stderr.txt"; fail "$lang at $size failed"; }
    for shot in $shots; do
      [ -s "$at-$shot.png" ] || fail "missing screenshot $lang $size $shot"
    done
  done
done
echo "screen sizes ok"
