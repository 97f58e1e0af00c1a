#!/usr/bin/env bash
# A new player follows the hints and nothing else (fixed seed, 540x960): the
# map cell under the hot spot, the battle popup's start button, the Intro story,
# every explanation of the battle screen, the Peasant and Archer dragged where
# the hand points, the meteor on the goblin and the shield on a friend, the win,
# the first reward of the glory path, the cards (Peasant upgraded, Paladin
# summoned and put in the deck, MeteorFall upgraded), back to the map and the
# start of the second battle. Every hint-following tap goes to the hot spot,
# the copy of the focused element or the tap-anywhere target; no step keeps the
# player waiting more than 2 s of game time. Analytics hold the steps in order,
# in one session.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# The drags end on the hot spot the hand sweeps to (a card released during a
# drag step is played on the tutorial's cell wherever it lands). Taps on the
# story, the victory popup, the chest and the new-unit popup answer those
# screens, not a hint.
cat > "$out/tutorial.script" <<SCRIPT
2.3 screenshot $out/1-first-cell.png
2.5 tapnode HotSpot
3.8 tapnode startBattle
5 tapnode cutsceneNext
5.5 tapnode cutsceneNext
6 tapnode cutsceneNext
6.5 tapnode cutsceneNext
7 tapnode cutsceneNext
7.5 tapnode cutsceneNext
8.4 screenshot $out/2-leader.png
8.5 tapnode ClickAnywhere
9.5 tapnode ClickAnywhere
10.5 tapnode ClickAnywhere
11.5 tapnode ClickAnywhere
12.5 tapnode ClickAnywhere
13.5 tapnode ClickAnywhere
14.3 screenshot $out/3-drag-peasant.png
14.5 dragnode unit.Peasant 270 365 0.5
# The milestone explanation waits for half the enemies' progress.
35 tapnode ClickAnywhere
38 dragnode unit.Archer 270 365 0.5
42 dragnode unit.MeteorFall 270 480 0.5
45.3 screenshot $out/4-drag-shield.png
45.5 dragnode unit.LionShield 270 700 0.5
53.5 tapnode Claim
54.5 tapnode glorypath
55.5 screenshot $out/5-glory-reward.png
56 tapnode glorypath.0.free
57 tapnode ChestTap
57.7 tapnode ChestTap
58.4 tapnode ChestTap
59.1 tapnode ChestTap
59.8 tapnode ChestTap
60.5 tapnode ChestTap
61.3 screenshot $out/6-go-cards.png
61.5 tapnode cards
63 tapnode cards.Peasant
64.3 screenshot $out/7-upgrade-peasant.png
64.5 tapnode heropopup.upgrade
65.5 tapnode heropopup.close
67 tapnode cards.Paladin
68.3 screenshot $out/8-summon-paladin.png
68.5 tapnode heropopup.summon
69.5 tapnode Ok
71 tapnode heropopup.todeck
72.3 tapnode cards.MeteorFall
73.8 tapnode heropopup.upgrade
75.3 tapnode heropopup.close
76.6 screenshot $out/9-go-map.png
76.8 tapnode map
78.3 tapnode HotSpot
79.6 screenshot $out/10-second-battle.png
79.8 tapnode startBattle
81 tapnode cutsceneSkip
83 quit
SCRIPT
data="$out/data"
"$game" --headless --dev --size 540x960 --data-dir "$data" --seed 1 --script "$out/tutorial.script" \
  --seconds 84 --log "$out/run.log" 2>"$out/stderr.txt" || { cat "$out/stderr.txt"; fail "the game failed"; }

for shot in 1-first-cell 2-leader 3-drag-peasant 4-drag-shield 5-glory-reward 6-go-cards 7-upgrade-peasant \
  8-summon-paladin 9-go-map 10-second-battle; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done
grep -q "Playing: victory" "$out/run.log" || fail "the first battle was not won"
[ "$(grep -c 'Scene loaded: gameplay' "$out/run.log")" = 2 ] || fail "the second battle did not start"

python3 - "$out/run.log" "$out/tutorial.script" "$data/analytics.jsonl" "$data/profile.json" <<'PY'
import json, re, sys
log, script, analytics, profile = sys.argv[1:5]

# Taps that answer a story, a result, a chest or a new-unit popup follow no hint.
screens = {"Claim", "ChestTap", "Ok", "cutsceneNext", "cutsceneSkip"}
shown = [float(m.group(1)) for m in re.finditer(r"TUTORIAL STEP \S+ at ([0-9.]+)", open(log).read())]
actions = [float(line.split()[0]) for line in open(script)
           if line.strip() and not line.startswith("#") and line.split()[1] in ("tapnode", "dragnode")
           and line.split()[2] not in screens]
# Each hint-following action answers the latest step shown before it, within 2 s.
for at in actions:
    before = [t for t in shown if t <= at]
    assert before, "nothing was shown before the action at %s" % at
    assert at - before[-1] <= 2.0, "the action at %s waited %.1f s for its step" % (at, at - before[-1])

rows = [json.loads(l) for l in open(analytics)]
steps = [r for r in rows if r["provider"] == "appmetrica" and r["name"].startswith("tutorial_")]
got = [(r["name"], r["parameters"]["name"]) for r in steps]
want = [("tutorial_step", n) for n in (
    "select_first_battle", "start_first_battle", "info_about_leader", "info_about_leader_health",
    "info_about_heroes", "info_about_spells", "info_about_total_mana", "info_about_mana_cost",
    "spawn_peasant", "info_about_battle_roadmap", "spawn_archer", "spell_meteorfall", "spell_shield",
    "go_to_glory_path", "glory_path_first_reward", "go_to_cards", "upgrade_peasant", "summon_paladin",
    "upgrade_meteorfall")]
want.append(("tutorial_finish", "start_second_battle"))
assert got == want, got
assert len({r["parameters"]["session_id"] for r in steps}) == 1, "the steps span several sessions"

modules = json.load(open(profile))["modules"]
levels = modules["UnitsData"]["levels"]
assert (levels["Peasant"], levels["Paladin"], levels["MeteorFall"]) == (2, 1, 2), levels
PY

# A returning player on a new device skips it from the settings corner, which
# stays usable above the shadow; no hint shows after that, here or in a battle.
skip="$out/skip"
mkdir -p "$skip"
cat > "$skip/skip.script" <<SCRIPT
2.5 tapnode SettingsButton
3.4 screenshot $skip/1-settings.png
3.5 tapnode SkipTutorial
4.2 tapnode OK
6 screenshot $skip/2-lobby.png
SCRIPT
"$game" --headless --dev --size 540x960 --data-dir "$skip/data" --seed 3 --script "$skip/skip.script" \
  --seconds 8 --log "$skip/run.log" 2>"$skip/stderr.txt" || { cat "$skip/stderr.txt"; fail "the skip run failed"; }
"$game" --headless --dev --size 540x960 --data-dir "$skip/data" --seed 3 --battle Grimwald:0,0 \
  --seconds 6 --log "$skip/battle.log" 2>/dev/null || fail "the battle after skipping failed"
python3 - "$skip/run.log" "$skip/battle.log" "$skip/data/profile.json" <<'PY'
import json, re, sys
run, battle, profile = sys.argv[1:4]
after_skip = open(run).read().split("tutorial_skipped")[0]
shown = re.findall(r"TUTORIAL STEP (\S+) at ([0-9.]+)", open(run).read())
assert [s for s, t in shown if float(t) > 4.5] == [], shown
assert "TUTORIAL STEP" not in open(battle).read(), "a battle hint showed after skipping"
flags = json.load(open(profile))["modules"]["StatisticsData"]["flags"]
assert flags.get("tutorial_skipped") is True and flags.get("tutorial_leader") is True, flags
PY
