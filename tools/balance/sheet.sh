#!/usr/bin/env bash
# Writes the campaign's balance sheet, assets/Worlds/BALANCE.md, and its chart
# beside it: every battle cell of the four worlds in the order the campaign
# opens them, fought 200 times each by the greedy and the random bot with a
# new player's deck and with a progressing player's, the cards' value for
# their mana, the income along each world's path, and the list of changed
# numbers (tools/balance/changes.md).
#
#   tools/balance/sheet.sh [PATH_TO_DRUMFIELD] [more simulate options, e.g. --threads 2]
#
# Without a binary it builds and runs the release one through ./play.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -gt 0 ] && [ -x "$1" ] && [ ! -d "$1" ]; then
  game=("$1")
  shift
else
  game=(./play.sh)
fi
"${game[@]}" simulate --all-worlds --bot greedy,random --deck progression --runs 200 \
  --balance-md assets/Worlds/BALANCE.md --balance-notes tools/balance/changes.md \
  --out "${TMPDIR:-/tmp}/drumfield-balance" --assets assets --quiet "$@" >/dev/null
echo "wrote assets/Worlds/BALANCE.md and assets/Worlds/BALANCE.svg"
