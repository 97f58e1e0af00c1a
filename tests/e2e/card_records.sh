#!/usr/bin/env bash
# After a headless run the saved profile holds the card collection, the
# statistics and the campaign progress, and never the current battle.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

"$game" --headless --no-tutorial --data-dir "$out/data" --frames 60 --log "$out/run.log" 2>/dev/null

profile=$(find "$out/data" -name profile.json | head -n 1)
if [ -z "$profile" ]; then
  echo "no profile.json was written"; exit 1
fi
for record in UnitsData StatisticsData WorldMapData; do
  if ! grep -q "\"$record\"" "$profile"; then
    echo "profile.json lacks $record"; cat "$profile"; exit 1
  fi
done
for field in currentEnemies currentReward currentChunks currentTotalChunks currentCellPosition discovery; do
  if grep -q "\"$field\"" "$profile"; then
    echo "profile.json carries $field"; exit 1
  fi
done
grep -q '"HumanLeader"' "$profile" || { echo "the starting deck is missing"; exit 1; }
echo "card records ok"
