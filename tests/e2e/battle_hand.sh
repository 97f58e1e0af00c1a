#!/usr/bin/env bash
# The player's hand in a real battle (Grimwald 0,0, fixed seed), played with
# scripted drags. The development log names every sound effect, so the
# session follows the hand by its sounds: "card1" when a drag starts, "card2"
# on every release, "error" for a refused press or a refused drop, "spawn2"
# and "lionshield" when a card acts. The profile's statistics show what was
# played. Mana: 8 at the start, one point back per 5 s; Peasant 1, Archer 1,
# MeteorFall 3, LionShield 3.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

# The spell row lies above the unit row, close to the bottom edge. The leader
# stands at (270, 515); the goblins are far up the field until the first
# units walk up to them.
cat > "$out/hand.script" <<SCRIPT
# A Peasant let go over the Archer card: the drop is void, nothing is spent.
1.8 dragnode unit.Peasant 320 880
# A meteor onto empty ground: refused, nothing is spent.
2.4 dragnode unit.MeteorFall 270 300
# A Peasant dragged past the front row, photographed near the end of the drag.
3.0 dragnode unit.Peasant 270 280 0.3
3.28 screenshot $out/1-unit-drag.png
# At once again: the card is cooling down, the press is refused.
3.6 dragnode unit.Peasant 200 300
4.0 dragnode unit.Archer 150 300
# The shield onto the leader.
4.4 dragnode unit.LionShield 270 505
5.4 screenshot $out/2-after-drops.png
# The meteor goes onto the goblin fighting the archer.
8.8 dragnode unit.MeteorFall 160 255 0.5
9.28 screenshot $out/3-spell-drag.png
# Less than 3 mana left: the next meteor is refused.
9.7 dragnode unit.MeteorFall 160 255
9.85 screenshot $out/4-meteor.png
11.0 screenshot $out/5-after.png
11.1 quit
SCRIPT
data="$out/data"
"$game" --headless --no-tutorial --dev --data-dir "$data" --seed 6 --battle Grimwald:0,0 --script "$out/hand.script" \
  --seconds 11.5 --log "$out/run.log" 2>"$out/stderr.txt" || { cat "$out/stderr.txt"; fail "the game failed"; }

for shot in 1-unit-drag 2-after-drops 3-spell-drag 4-meteor 5-after; do
  [ -s "$out/$shot.png" ] || fail "missing screenshot $shot"
done

python3 - "$out/run.log" "$data/profile.json" <<'PY'
import json, sys
log = open(sys.argv[1]).read().splitlines()
start = next(i for i, line in enumerate(log) if line.startswith("I Scene loaded: gameplay"))
sounds = [line[len("I Playing: "):] for line in log[start:] if line.startswith("I Playing: ")]
hand = [s for s in sounds if s in ("card1", "card2", "error", "spawn2", "lionshield")]
expected = [
    ("void drop over the cards", ["card1", "card2"]),
    ("meteor onto empty ground", ["card1", "card2", "error"]),
    ("peasant", ["card1", "card2", "spawn2"]),
    ("peasant while cooling down", ["error", "card2"]),
    ("archer", ["card1", "card2", "spawn2"]),
    ("shield onto the leader", ["card1", "card2", "lionshield"]),
    ("meteor onto the goblin", ["card1", "card2"]),
    ("meteor without the mana", ["error", "card2"]),
]
at = 0
for what, part in expected:
    got = hand[at:at + len(part)]
    assert got == part, f"{what}: expected {part}, got {got} (whole hand: {hand})"
    at += len(part)
assert at == len(hand), f"unexpected sounds after the last drag: {hand[at:]}"
meteor_at = [i for i, s in enumerate(sounds) if s == "card1"][-1]
assert "explosion1" in sounds[meteor_at:], f"no meteor landed: {sounds[meteor_at:]}"

stats = json.load(open(sys.argv[2]))["modules"]["StatisticsData"]
spawns = {k: int(v) for k, v in stats["spawns"].items()}
assert spawns == {"Peasant": 1, "Archer": 1, "LionShield": 1, "MeteorFall": 1}, f"spawns {spawns}"
counters = stats["counters"]
assert (counters.get("SpawnUnit"), counters.get("SpawnSpell")) == (2, 2), f"counters {counters}"
# Without the meteor that goblin still stands at the end of the run.
assert counters.get("EnemyKill") == 1, f"the meteor killed nothing: {counters}"

print("hand: void drop, refused meteor, peasant, cooldown, archer, shield, mana, meteor all as played")
PY
echo "battle hand ok"
