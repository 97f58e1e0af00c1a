#!/usr/bin/env bash
# A battle played in the scene is fought again from its log: the scripted
# battle of Grimwald 0,0 (seed 6) keeps its log with --battle-log, and
# `drumfield replay` fights it again without a window three times, on one
# thread and on four, ending as the scene's battle ended with the same digest
# every time. A log edited to play a card it cannot afford is refused with a
# message that names the line.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

fail() { echo "$*"; exit 1; }

cat > "$out/battle.script" <<SCRIPT
1.8 dragnode unit.Peasant 270 300
2.3 dragnode unit.Archer 200 300
7.0 dragnode unit.MeteorFall 55 255
8.2 dragnode unit.Peasant 150 300
10.8 dragnode unit.Archer 250 300
17.8 tapnode Claim
18.5 quit
SCRIPT
data="$out/data"
"$game" --headless --no-tutorial --dev --battle-log --data-dir "$data" --seed 6 --battle Grimwald:0,0 \
  --script "$out/battle.script" --seconds 19 --log "$out/run.log" 2>"$out/stderr.txt" \
  || { cat "$out/stderr.txt"; fail "the game failed"; }
log="$data/battle-log.txt"
[ -s "$log" ] || fail "the battle's log was not kept"
grep -q "^end [0-9]* won [0-9a-f]\{16\}$" "$log" || fail "the log does not end in the won battle: $(tail -1 "$log")"
[ "$(grep -c '^play ' "$log")" = 5 ] || fail "the log does not hold the five plays: $(grep '^play ' "$log")"
recorded=$(sed -n 's/^end [0-9]* won \([0-9a-f]*\)$/\1/p' "$log")

# The option needs a development run.
if "$game" --headless --battle-log --seconds 0.1 >/dev/null 2>"$out/no-dev.txt"; then fail "--battle-log ran without --dev"; fi
grep -q "development runs only" "$out/no-dev.txt" || fail "no word on --battle-log without --dev: $(cat "$out/no-dev.txt")"

digests=()
for threads in 1 4 1; do
  "$game" replay "$log" --threads "$threads" > "$out/replay-$threads.txt" 2>"$out/replay-$threads.err" \
    || { cat "$out/replay-$threads.err"; fail "the replay on $threads threads failed"; }
  grep -q "^result won$" "$out/replay-$threads.txt" || fail "the replay did not win: $(cat "$out/replay-$threads.txt")"
  digests+=("$(sed -n 's/^digest //p' "$out/replay-$threads.txt")")
done
for digest in "${digests[@]}"; do
  [ "$digest" = "$recorded" ] || fail "a replay ended with digest $digest, the battle with $recorded"
done

# The shield beside the first Peasant leaves too little mana for two meteors
# on the step of the battle's own: the second costs three.
first=$(grep -n -m1 '^play ' "$log" | cut -d: -f1)
shieldStep=$(sed -n "${first}p" "$log" | cut -d' ' -f2)
recordedMeteor=$(grep -n -m1 '^play [0-9]* MeteorFall ' "$log" | cut -d: -f1)
read -r _ step _ x y <<<"$(sed -n "${recordedMeteor}p" "$log")"
meteor=$((recordedMeteor + 2))
sed -e "${first}a play $shieldStep LionShield 0 -5" -e "${recordedMeteor}a play $step MeteorFall $x $y" "$log" \
  > "$out/edited.txt"
if "$game" replay "$out/edited.txt" > "$out/edited.out" 2>"$out/edited.err"; then fail "the edited log was replayed"; fi
grep -q "line $meteor: the play of MeteorFall on $x,$y at step $step is refused: not enough mana (it costs 3, " \
  "$out/edited.err" || fail "the refusal does not name the line: $(cat "$out/edited.err")"
# A log that is no log at all.
printf 'seed 1\n' > "$out/not-a-log.txt"
if "$game" replay "$out/not-a-log.txt" 2>"$out/not-a-log.err"; then fail "a file that is no log was replayed"; fi
grep -q "line 1: not a battle log" "$out/not-a-log.err" || fail "no word on a file that is no log: $(cat "$out/not-a-log.err")"

echo "replayed three times to digest $recorded; the unaffordable meteor was refused on line $meteor"
