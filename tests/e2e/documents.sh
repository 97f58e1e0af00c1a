#!/usr/bin/env bash
# The saved documents across runs: a first run leaves a tagged profile, a
# second run loads it, a corrupt profile is kept aside, and only a newer
# config.json replaces the built-in configuration.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }
run() { LC_ALL=en_US.UTF-8 "$game" --headless --no-tutorial --dev --data-dir "$1" --frames "${2:-300}" --log "$1.log" 2>/dev/null; }

data="$out/data"
run "$data"
profile="$data/profile.json"
[ -f "$profile" ] || fail "no profile.json after the first run"
for record in LocalizationSettings SoundSettings MusicSettings; do
  grep -q "\"\\\$type\": \"$record, " "$profile" || fail "profile.json has no tagged $record"
done
grep -Eq '"updatedAt": [0-9]+(\.0)?,?$' "$profile" || fail "updatedAt is not in whole seconds"
grep -q '"currentLanguage": "en-US"' "$profile" || fail "an English device should get en-US"

run "$data" 30
grep -q "Profile loaded." "$data.log" || fail "the second run did not load the profile"

printf '{"modules": {"SoundSettings": ' > "$profile"
run "$data" 30
grep -q "Can't load local profile, creating a blank one..." "$data.log" || fail "no blank-profile message"
kept=$(ls "$data" | grep -c '^profile.json.unreadable-' || true)
[ "$kept" = 1 ] || fail "the corrupt profile was not kept aside"
[ -f "$profile" ] || fail "no new profile after the blank start"

# English devices are sent to Russian by a configuration that says so, but
# only when that configuration is newer than the build.
for version in 99.0 1.0.0 0.1 abc; do
  dir="$out/config-$version"
  mkdir -p "$dir"
  printf '{"version": "%s", "modules": {"LocalizationConfig": {"$type": "LocalizationConfig, Drumfield", "languages": {"English": "ru-RU"}}}}' \
    "$version" > "$dir/config.json"
  run "$dir" 30
  want=en-US
  [ "$version" = 99.0 ] && want=ru-RU
  grep -q "\"currentLanguage\": \"$want\"" "$dir/profile.json" || fail "config version $version: expected $want"
  cmp -s "$dir/config.json" <(printf '{"version": "%s", "modules": {"LocalizationConfig": {"$type": "LocalizationConfig, Drumfield", "languages": {"English": "ru-RU"}}}}' "$version") \
    || fail "config.json was rewritten"
done
echo "documents ok"
