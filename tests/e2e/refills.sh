#!/usr/bin/env bash
# Energy and keys refill over time: a new profile is full after its first
# refill check, and time spent away is credited in whole periods at the next
# start, keeping the part of the period that has not yet passed.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out/data"
profile="$out/data/profile.json"

# The number saved under "key" inside the table "section" of the profile.
saved() {
  sed -n "/\"$1\": {/,/}/p" "$profile" | grep "\"$2\":" | head -1 | sed 's/.*: *\([-0-9.eE+]*\).*/\1/'
}
expect_number() {
  local what=$1 actual=$2 expected=$3
  if ! awk -v a="$actual" -v e="$expected" 'BEGIN { exit !(a + 0 == e + 0) }'; then
    echo "$what: expected $expected, found '$actual'"
    cat "$profile"
    exit 1
  fi
}

# A new profile.
before=$(date +%s)
"$game" --headless --no-tutorial --data-dir "$out/data" --seconds 3 --log "$out/new.log" 2>/dev/null
after=$(date +%s)
expect_number "energy of a new profile" "$(saved resources Energy)" 30
expect_number "keys of a new profile" "$(saved resources Key)" 2
for entry in "Energy 1800" "Key 10800"; do
  set -- $entry
  last=$(saved lastTimeRefilled "$1")
  if ! awk -v t="$last" -v p="$2" -v lo="$before" -v hi="$after" \
      'BEGIN { exit !(t % p == 0 && t <= hi && t > lo - p) }'; then
    echo "refill time of $1 should be the last multiple of $2 before now, found '$last'"
    exit 1
  fi
done

# Back after an hour and two minutes with 25 energy: two periods are due,
# five energy fit below the maximum, and the clock moves by two whole periods.
now=$(date +%s)
last=$((now - 3700))
cat > "$profile" <<JSON
{
  "modules": {
    "PlayerResourcesData": {
      "\$type": "PlayerResourcesData, Drumfield",
      "resources": {"Energy": 25, "Key": 2},
      "lastTimeRefilled": {"Energy": $last, "Key": $now}
    }
  }
}
JSON
"$game" --headless --no-tutorial --data-dir "$out/data" --seconds 3 --log "$out/away.log" 2>/dev/null
expect_number "energy after time away" "$(saved resources Energy)" 30
expect_number "energy refill time after time away" "$(saved lastTimeRefilled Energy)" $((last + 3600))
expect_number "keys after time away" "$(saved resources Key)" 2
echo "refills ok"
