#!/usr/bin/env bash
# Advertisements, analytics and notifications over the local stand-ins: the
# --ads mode decides whether a rewarded advertisement is ready, a watched one
# is reported to analytics.jsonl, and leaving the game writes the reminders
# and the refill notification to notifications.json.
set -u
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"  # the watch run changes folder
out="$2"
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Whether a rewarded advertisement is ready, by mode.
for mode in nofill fill; do
  printf '3 ad check\n' > "$out/check.script"
  "$bin" --headless --no-tutorial --dev --seed 1 --ads "$mode" --seconds 4 --script "$out/check.script" \
    --data-dir "$out/data-$mode" --log "$out/$mode.log" 2>/dev/null || fail "--ads $mode run exited $?"
done
grep -q "ad check: HaveRewarded false" "$out/nofill.log" || fail "nofill: $(grep -i rewarded "$out/nofill.log")"
grep -q "Monetization.HaveRewarded: false" "$out/nofill.log" || fail "nofill did not log HaveRewarded false"
grep -q "ad check: HaveRewarded true" "$out/fill.log" || fail "fill: $(grep -i rewarded "$out/fill.log")"
grep -q "Monetization.HaveRewarded: true" "$out/fill.log" || fail "fill did not log HaveRewarded true"

"$bin" --headless --no-tutorial --ads sometimes --seconds 1 --data-dir "$out/data-bad" 2>/dev/null
[ $? -eq 2 ] || fail "an unknown --ads mode is not a bad command line"

# A rewarded advertisement watched to the end, with a screenshot of its card.
cat > "$out/watch.script" <<'SCRIPT'
2 ad rewarded BattleEndPopup
4 screenshot ad_countdown.png
SCRIPT
(cd "$out" && "$bin" --headless --no-tutorial --dev --seed 2 --ads fill --seconds 9 --script watch.script \
  --data-dir "$out/data-watch" --log "$out/watch.log" 2>/dev/null) || fail "watch run exited $?"
[ -s "$out/ad_countdown.png" ] || fail "no screenshot of the advertisement"
grep -q "ad rewarded BattleEndPopup: earned" "$out/watch.log" || fail "the watched advertisement was not earned"
python3 - "$out/data-watch/analytics.jsonl" <<'PY' || fail "analytics.jsonl is not one JSON event per line"
import json, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
events = [json.loads(line) for line in lines]
assert events, "no events"
for e in events:
    assert set(e) == {"time", "provider", "name", "parameters"}, e
    assert isinstance(e["time"], (int, float)) and e["time"] > 1e9, e
watched = [e for e in events if e["name"] == "rv_finish"]
assert {e["provider"] for e in watched} == {"appmetrica", "appsflyer"}, watched
assert all(e["parameters"] == {"placement": "BattleEndPopup"} for e in watched), watched
PY

# A config.json newer than the build can turn the event file off.
mkdir -p "$out/data-quiet"
cat > "$out/data-quiet/config.json" <<'JSON'
{"version": "99.0.0", "modules": {"AnalyticsConfig": {"$type": "AnalyticsConfig, Drumfield", "localEventFile": false}}}
JSON
printf '2 ad rewarded BattleEndPopup\n' > "$out/quiet.script"
"$bin" --headless --no-tutorial --dev --seed 2 --ads instant --seconds 4 --script "$out/quiet.script" \
  --data-dir "$out/data-quiet" --log "$out/quiet.log" 2>/dev/null || fail "quiet run exited $?"
grep -q "ad rewarded BattleEndPopup: earned" "$out/quiet.log" || fail "instant did not pay at once"
grep -q 'ANALYTICS <<< rv_finish <<< { "placement": "BattleEndPopup" }' "$out/quiet.log" || fail "the event was not logged"
[ ! -e "$out/data-quiet/analytics.jsonl" ] || fail "the event file was written although turned off"

# Closing early earns nothing.
cat > "$out/close.script" <<'SCRIPT'
2 ad rewarded Revive
4 ad close
SCRIPT
"$bin" --headless --no-tutorial --dev --seed 3 --ads fill --seconds 7 --script "$out/close.script" \
  --data-dir "$out/data-close" --log "$out/close.log" 2>/dev/null || fail "close run exited $?"
grep -q "ad rewarded Revive: not earned" "$out/close.log" || fail "closing early was not a refusal"
! grep -q '"rv_finish"' "$out/data-close/analytics.jsonl" 2>/dev/null || fail "an early close was reported as watched"

# Leaving with 20 of 30 energy: nine reminders and the refill notification.
mkdir -p "$out/data-away"
now=$(date +%s)
cat > "$out/data-away/profile.json" <<JSON
{
  "modules": {
    "PlayerResourcesData": {
      "\$type": "PlayerResourcesData, Drumfield",
      "resources": {"Energy": 20, "Key": 2},
      "lastTimeRefilled": {"Energy": $now, "Key": $now}
    }
  }
}
JSON
printf '2 focus lost\n' > "$out/away.script"
"$bin" --headless --no-tutorial --dev --seed 4 --seconds 3 --script "$out/away.script" \
  --data-dir "$out/data-away" --log "$out/away.log" 2>/dev/null || fail "focus run exited $?"
python3 - "$out/data-away/notifications.json" "$now" <<'PY' || fail "notifications.json does not hold the set"
import json, sys
pending = json.load(open(sys.argv[1], encoding="utf-8"))["pending"]
now = float(sys.argv[2])
assert len(pending) == 10, len(pending)
delays = sorted(round(n["due"] - now) for n in pending)
# 10 energy missing, 5 every 1800 s: two periods from the last refill.
assert abs(delays[0] - 3600) <= 10, delays
assert [n["smallIcon"] for n in pending] == ["icon_0"] * 10
assert all(n["title"] and n["text"] and not n["title"].startswith("notify.") for n in pending), pending
PY
[ "$(grep -c "NOTIFY >>> " "$out/away.log")" -ge 10 ] || fail "leaving did not schedule at once"

# The next start tells what fired while the game was away, and cancels the rest.
python3 - "$out/data-away/notifications.json" <<'PY'
import json, sys
document = json.load(open(sys.argv[1], encoding="utf-8"))
document["pending"][0]["due"] = 1000
json.dump(document, open(sys.argv[1], "w", encoding="utf-8"))
PY
"$bin" --headless --no-tutorial --dev --seed 5 --seconds 1 --data-dir "$out/data-away" --log "$out/back.log" 2>/dev/null \
  || fail "return run exited $?"
grep -q "Notification shown while away" "$out/back.log" || fail "the fired notification was not told"
echo ok
