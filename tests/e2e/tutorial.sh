#!/usr/bin/env bash
# A new player does what the hints ask and nothing else (540x960), played by
# the script verb followhints: the map cell under the hot spot, the battle
# popup's start button, every explanation of the battle screen, the four
# lessons of the first battle (Peasant, Archer, the meteor on the goblin, the
# shield on a friend), the first reward of the glory path, the cards (Peasant
# upgraded, Paladin summoned and put in the deck, MeteorFall upgraded), back to
# the map and the start of the second battle. Only the screens that are no
# hint (the story, the result popup, the chest, the new unit) are tapped at
# fixed times. Then:
# - the first battle followed hint by hint on seeds 1 to 10: always won, and
#   every lesson asked for before the end;
# - a first battle lost, and the retry: no story again (it waits behind the
#   battle popup's Story button), and every lesson asked for again;
# - "Skip tutorial": only the tutorial's own flags, no statistic, no hint and
#   no nudge afterwards, and the first battle reported as level 1;
# - the nudge of full mana left unspent, the battle points explained and the
#   story's page number, photographed in English and Russian.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# The Intro's six pages, turned as a player reads them.
story_taps() {
  local at=$1
  for i in 0 1 2 3 4 5; do echo "$(python3 -c "print($at + 0.5 * $i)") tapnode cutsceneNext"; done
}

# A new profile in `language`, or the game's own default when none is given.
new_profile() {
  local dir=$1 language=${2:-}
  mkdir -p "$dir"
  [ -z "$language" ] && return 0
  printf '{"modules": {"LocalizationSettings": {"$type": "LocalizationSettings, Drumfield", "currentLanguage": "%s"}}}' \
    "$language" > "$dir/profile.json"
}

play() {
  local data=$1 seed=$2 script=$3 seconds=$4 log=$5
  shift 5
  "$game" --headless --dev --size 540x960 --data-dir "$data" --seed "$seed" --script "$script" \
    --seconds "$seconds" --log "$log" "$@" 2>"$log.stderr" || { cat "$log.stderr"; fail "the game failed ($log)"; }
}

# ---- The whole walk (seed 1). ----
walk="$out/walk"
mkdir -p "$walk"
{
  echo "2 followhints"
  echo "2.3 screenshot $walk/1-first-cell.png"
  story_taps 5
  echo "8.4 screenshot $walk/2-leader.png"
  echo "15.9 screenshot $walk/3-drag-peasant.png"
  echo "29.5 screenshot $walk/4-drag-shield.png"
  echo "34.0 screenshot $walk/5-battle-points.png"
  echo "47 tapnode Claim"
  echo "48.6 screenshot $walk/6-glory-reward.png"
  for at in 50 50.7 51.4 52.1 52.8 53.5; do echo "$at tapnode ChestTap"; done
  echo "54.2 screenshot $walk/7-go-cards.png"
  echo "56.5 screenshot $walk/8-upgrade-peasant.png"
  echo "60.3 screenshot $walk/9-summon-paladin.png"
  echo "61.7 tapnode Ok"
  echo "67.2 screenshot $walk/10-go-map.png"
  echo "69.5 screenshot $walk/11-second-battle.png"
  echo "71 tapnode cutsceneSkip"
  echo "73 quit"
} > "$walk/walk.script"
new_profile "$walk/data"
play "$walk/data" 1 "$walk/walk.script" 74 "$walk/run.log"
for shot in 1-first-cell 2-leader 3-drag-peasant 4-drag-shield 5-battle-points 6-glory-reward 7-go-cards \
  8-upgrade-peasant 9-summon-paladin 10-go-map 11-second-battle; do
  [ -s "$walk/$shot.png" ] || fail "missing screenshot $shot"
done
grep -q "Playing: victory" "$walk/run.log" || fail "the first battle was not won"
[ "$(grep -c 'Scene loaded: gameplay' "$walk/run.log")" = 2 ] || fail "the second battle did not start"

python3 - "$walk/run.log" "$walk/data/analytics.jsonl" "$walk/data/profile.json" <<'PY'
import json, re, sys
log, analytics, profile = sys.argv[1:4]
lines = open(log).read().splitlines()
# Every hint was followed once: the first gesture always worked.
shown = [i for i, l in enumerate(lines) if "TUTORIAL STEP" in l]
followed = [i for i, l in enumerate(lines) if "HINT FOLLOWED" in l]
for a, b in zip(shown, shown[1:] + [len(lines)]):
    n = len([i for i in followed if a < i < b])
    assert n == 1, "%s was followed %d times" % (lines[a], n)

rows = [json.loads(l) for l in open(analytics)]
steps = [r for r in rows if r["provider"] == "appmetrica" and r["name"].startswith("tutorial_")]
got = [(r["name"], r["parameters"]["name"]) for r in steps]
want = [("tutorial_step", n) for n in (
    "select_first_battle", "start_first_battle", "info_about_leader", "info_about_leader_health",
    "info_about_heroes", "info_about_spells", "info_about_total_mana", "info_about_mana_cost",
    "spawn_peasant", "spawn_archer", "spell_meteorfall", "spell_shield", "info_about_battle_roadmap",
    "info_about_battle_points", "go_to_glory_path", "glory_path_first_reward", "go_to_cards", "upgrade_peasant",
    "summon_paladin", "upgrade_meteorfall")]
want.append(("tutorial_finish", "start_second_battle"))
assert got == want, got
assert len({r["parameters"]["session_id"] for r in steps}) == 1, "the steps span several sessions"

modules = json.load(open(profile))["modules"]
levels = modules["UnitsData"]["levels"]
assert (levels["Peasant"], levels["Paladin"], levels["MeteorFall"]) == (2, 1, 2), levels
PY

# ---- The first battle on ten seeds, hint by hint. ----
lessons="spawn_peasant spawn_archer spell_meteorfall spell_shield"
for seed in 1 2 3 4 5 6 7 8 9 10; do
  run="$out/seed-$seed"
  { echo "2 followhints"; story_taps 5; } > "$run.script"
  new_profile "$run"
  play "$run" "$seed" "$run.script" 75 "$run.log"
  python3 - "$run.log" "$run/analytics.jsonl" "$seed" $lessons <<'PY'
import json, sys
log, analytics, seed, lessons = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
text = open(log).read()
assert "Playing: defeat" not in text, "seed %s: the first battle was lost" % seed
assert "Playing: victory" in text, "seed %s: the first battle was not won in time" % seed
# The lessons' analytics events come before the battle's end is reported.
rows = [json.loads(l) for l in open(analytics)]
names = [r["parameters"].get("name") for r in rows if r["provider"] == "appmetrica"]
ends = [i for i, r in enumerate(rows) if r["provider"] == "appmetrica" and r["name"] == "progress"
        and r["parameters"].get("status") == "win"]
assert ends, "seed %s: no battle was finished" % seed
for lesson in lessons:
    assert lesson in names, "seed %s: the lesson %s was never asked for" % (seed, lesson)
    at = [i for i, r in enumerate(rows) if r["provider"] == "appmetrica" and r["parameters"].get("name") == lesson]
    assert at[0] < ends[0], "seed %s: %s came after the battle's end" % (seed, lesson)
PY
done

# ---- A lost first battle, and the retry. ----
retry="$out/retry"
new_profile "$retry/data"
{
  echo "2 followhints 19"
  story_taps 5
  # Past the Peasant and the Archer, the development key fells the leader.
  echo "21 key l"
  echo "22.5 tapnode Claim"
  # Back in the lobby the story waits behind the battle popup's button,
  # usable above the tutorial's shadow, and comes back to the lobby.
  echo "24.5 tapnode HotSpot"
  echo "25.6 screenshot $retry/battle-popup.png"
  echo "25.7 tapnode WatchStory"
  echo "27 tapnode cutsceneSkip"
  echo "29 quit"
} > "$retry/lose.script"
play "$retry/data" 4 "$retry/lose.script" 30 "$retry/lose.log" --ads nofill
grep -q "Playing: defeat" "$retry/lose.log" || fail "the first attempt was not lost"
[ "$(grep -c 'Scene loaded: cutscene' "$retry/lose.log")" = 2 ] || fail "the Story button did not play the story"
[ "$(grep -c 'Scene loaded: lobby' "$retry/lose.log")" = 3 ] || fail "the story did not come back to the lobby"
{ echo "2 followhints"; echo "65 quit"; } > "$retry/retry.script"
play "$retry/data" 5 "$retry/retry.script" 66 "$retry/retry.log" --ads nofill
grep -q "Scene loaded: cutscene" "$retry/retry.log" && fail "the retry played the story again"
grep -q "Playing: victory" "$retry/retry.log" || fail "the retry was not won"
for step in 1.9 1.10 1.11 1.12; do
  grep -q "TUTORIAL STEP $step " "$retry/retry.log" || fail "the retry did not teach step $step again"
done

# ---- Skip tutorial. ----
skip="$out/skip"
mkdir -p "$skip"
cat > "$skip/skip.script" <<SCRIPT
2.5 tapnode SettingsButton
3.4 screenshot $skip/1-settings.png
3.5 tapnode SkipTutorial
4.2 tapnode OK
6 screenshot $skip/2-lobby.png
6.2 tapnode cell.0,0
7 tapnode startBattle
8 tapnode cutsceneSkip
20 screenshot $skip/3-battle.png
21 quit
SCRIPT
new_profile "$skip/data"
play "$skip/data" 3 "$skip/skip.script" 22 "$skip/run.log"
python3 - "$skip/run.log" "$skip/data/profile.json" "$skip/data/analytics.jsonl" <<'PY'
import json, re, sys
run, profile, analytics = sys.argv[1:4]
text = open(run).read()
shown = re.findall(r"TUTORIAL STEP (\S+) at ([0-9.]+)", text)
assert [s for s, t in shown if float(t) > 4.5] == [], shown
assert "BATTLE NUDGE" not in text, "the nudge showed after skipping"
assert "Scene loaded: gameplay" in text, "the battle did not start"
stats = json.load(open(profile))["modules"]["StatisticsData"]
flags = {k for k, v in stats.get("flags", {}).items() if v}
assert flags == {"tutorial_skipped", "tutorial_lobbySkipped", "tutorial_battleSkipped"}, flags
# The battle's own start is all the statistics hold: nothing was made up.
counters = {k: v for k, v in stats.get("counters", {}).items() if v}
assert counters == {"StartBattle": 1}, counters
assert not any(stats.get("spawns", {}).values()), stats.get("spawns")
rows = [json.loads(l) for l in open(analytics)]
starts = [r["parameters"] for r in rows if r["name"] == "progress" and r["parameters"].get("status") == "start"]
assert starts and all(p["level"] == "1" for p in starts), starts
PY

# ---- Pictures for a person: English and Russian. ----
for language in en-US ru-RU; do
  shots="$out/shots-$language"
  mkdir -p "$shots"
  # The story's second page, and the battle points explained at the first kill.
  { echo "2 followhints"; story_taps 5 | sed "1a 5.45 screenshot $shots/story-page.png"
    echo "34.0 screenshot $shots/battle-points.png"; echo "35 quit"; } > "$shots/first.script"
  new_profile "$shots/first" "$language"
  play "$shots/first" 1 "$shots/first.script" 36 "$shots/first.log"
  grep -q "TUTORIAL STEP 1.8 at 33.7" "$shots/first.log" || fail "$language: the battle points were not explained at 33.7 s"
  # A later battle left alone with full mana: the nudge, then followed.
  mkdir -p "$shots/later"
  cat > "$shots/later/profile.json" <<JSON
{"modules": {
  "LocalizationSettings": {"\$type": "LocalizationSettings, Drumfield", "currentLanguage": "$language"},
  "StatisticsData": {"\$type": "StatisticsData, Drumfield", "counters": {"StartBattle": 2, "Win": 1},
    "flags": {"tutorial_leader": true, "tutorial_leaderHealth": true, "tutorial_heroes": true, "tutorial_spells": true,
              "tutorial_allMana": true, "tutorial_unitMana": true, "tutorial_milestone": true,
              "tutorial_battlePoints": true}},
  "WorldMapData": {"\$type": "WorldMapData, Drumfield", "currentWorld": 1, "unlockedWorlds": [1],
    "worlds": {"Grimwald": {"conquered": [{"x": 0, "y": 0}]}}, "totalConquered": 1}
}}
JSON
  printf '8.4 screenshot %s\n9 followhints\n12 quit\n' "$shots/nudge.png" > "$shots/later.script"
  play "$shots/later" 2 "$shots/later.script" 13 "$shots/later.log" --battle Grimwald:2,0
  python3 - "$shots/later.log" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
came = re.search(r"BATTLE NUDGE (\w+) at ([0-9.]+)", text)
assert came, "no nudge came"
assert came.group(1) == "Peasant", "the nudge offered %s, not the cheapest card" % came.group(1)
assert 7 <= float(came.group(2)) <= 8.2, "the nudge came at %s" % came.group(2)
assert re.search(r"HINT FOLLOWED advice.nudge", text), "the nudge was not followed"
assert re.search(r"BATTLE NUDGE down at", text), "the nudge stayed after the play"
PY
  for shot in story-page battle-points nudge; do [ -s "$shots/$shot.png" ] || fail "missing $language $shot"; done
done
