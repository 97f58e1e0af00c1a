#!/usr/bin/env bash
# A seeded run replays exactly: the same seed and the same input (a battle
# and then the lobby), played twice, leave the same profile.json apart from
# its time stamps, and the same log line for line: every sound, placement
# and scene change of the battle.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
printf '0.5 monkey 4242 400\n' > "$out/input.script"
for run in first second; do
  "$game" --headless --no-tutorial --dev --data-dir "$out/$run" --seed 4242 --seconds 900 --battle Grimwald:0,0 \
    --script "$out/input.script" --log "$out/$run.log" 2>"$out/$run.err" || { cat "$out/$run.err"; exit 1; }
  grep -q "^monkey 4242: all 400 events played" "$out/$run.err" || { echo "the $run run did not finish"; exit 1; }
  # Time stamps come from the wall clock; everything else must match.
  python3 - "$out/$run/profile.json" > "$out/$run.profile" <<'PY'
import json, sys
def strip(value, key=""):
    # A time stamp, or a table of them (refill times by resource).
    if key in ("updatedAt", "lastOnline") or "Time" in key or "time" in key:
        return "time"
    if isinstance(value, dict):
        return {k: strip(v, k) for k, v in value.items()}
    if isinstance(value, list):
        return [strip(v) for v in value]
    return value
print(json.dumps(strip(json.load(open(sys.argv[1]))), indent=1, sort_keys=True))
PY
done
grep -q "Scene loaded: gameplay" "$out/first.log" || { echo "the run never reached the battle"; exit 1; }
diff "$out/first.profile" "$out/second.profile"
for run in first second; do
  # Notifications are timed from the wall clock, like the refills they announce.
  sed -E -e "s| at [0-9.]+ s$||" -e "s|$out/$run/|DATA/|g" -e "s|^(I NOTIFY >>> .* -- )[0-9.]+$|\1TIME|" \
    "$out/$run.log" > "$out/$run.course"
done
diff "$out/first.course" "$out/second.course"
echo ok
