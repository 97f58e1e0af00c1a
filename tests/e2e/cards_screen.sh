#!/usr/bin/env bash
# A player with cards and gold opens the cards section, upgrades the Peasant,
# puts the Fairy into the full deck in place of the Bear through the slot
# chooser and starts a battle: the saved collection holds the new level and
# the new deck, and the battle's hand offers the Fairy.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

# A first run writes a new player's profile to edit.
"$game" --headless --data-dir "$out/data" --frames 30 --log "$out/first.log" 2>/dev/null
profile=$(find "$out/data" -name profile.json | head -n 1)
[ -n "$profile" ] || { echo "no profile.json was written"; exit 1; }
python3 - "$profile" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
modules = doc["modules"]
modules["PlayerResourcesData"]["resources"].update({"Gold": 1000.0, "Peasant": 40.0, "Paladin": 6.0, "Fairy": 3.0})
cards = modules["UnitsData"]
cards["levels"].update({"Mage": 1, "Bear": 1, "Fairy": 1})
# King, Peasant, Archer, Mage, Bear: a full deck.
cards["deck"] = [10017, 10005, 10008, 10007, 10009]
campaign = modules["WorldMapData"]
campaign["worlds"]["Grimwald"]["conquered"] = [{"x": 0, "y": 0}]
campaign["totalConquered"] = 1
json.dump(doc, open(path, "w"))
PY

cat > "$out/cards.script" <<SCRIPT
3.0 tapnode cards
3.8 screenshot $out/1-collection.png
3.9 tapnode cards.Peasant
4.8 screenshot $out/2-card-before-upgrade.png
4.9 tapnode heropopup.upgrade
# A hurried second tap on the same button must not pay again.
5.0 tapnode heropopup.upgrade
6.2 screenshot $out/3-card-after-upgrade.png
6.3 tapnode heropopup.close
# The Fairy waits further down the list: scroll to it.
6.8 down 270 700
6.9 move 270 550
7.0 move 270 400
7.1 up 270 400
7.6 tapnode cards.Fairy
8.2 tapnode heropopup.todeck
8.8 screenshot $out/4-chooser.png
8.9 tapnode replace.Bear
9.6 screenshot $out/5-collection-after.png
9.7 tapnode map
10.2 tapnode cell.1,1
11.0 tapnode startBattle
14.0 screenshot $out/6-battle.png
14.1 tapnode unit.Fairy
14.5 quit
SCRIPT
"$game" --headless --no-tutorial --dev --size 540x960 --data-dir "$out/data" --script "$out/cards.script" \
  --seconds 15 --log "$out/run.log" 2>"$out/stderr.log" || { cat "$out/stderr.log"; echo "the session failed"; exit 1; }

for shot in 1-collection 2-card-before-upgrade 3-card-after-upgrade 4-chooser 5-collection-after 6-battle; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -a -q "Opening Pop-up faild" "$out/run.log" && { echo "a popup the cards screens open is missing"; exit 1; }
grep -a -q "Playing: upgrade" "$out/run.log" || { echo "the upgrade was not heard"; exit 1; }
grep -a -q "Loading scene gameplay" "$out/run.log" || { echo "the battle did not start"; exit 1; }

python3 - "$profile" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
cards = modules["UnitsData"]
balances = modules["PlayerResourcesData"]["resources"]
level = cards["levels"]["Peasant"]
if level != 2:
    sys.exit(f"the Peasant is at level {level}, not 2")
# One step from level 1 costs 77 gold and 8 cards; the battle cost energy only.
# Enough is left for the next step, so the hurried second tap would pay again
# if the button let it.
if balances["Gold"] != 923 or balances["Peasant"] != 32:
    sys.exit(f"the upgrade cost {1000 - balances['Gold']} gold and {40 - balances['Peasant']} cards")
if cards["deck"] != [10017, 10005, 10008, 10007, 10010]:
    sys.exit(f"the deck is {cards['deck']}, not the Fairy in the Bear's place")
PY
echo "cards screen ok"
