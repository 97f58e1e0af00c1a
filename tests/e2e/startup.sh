#!/usr/bin/env bash
# A headless run starts every module in dependency order, Admob last, and
# bad command lines or scripts exit non-zero naming the problem.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

"$game" --headless --no-tutorial --data-dir "$out/data" --frames 120 --log "$out/run.log" 2>/dev/null

expected="AssetDB LocalConfig LocalProfile Localization Log LuckyWheel Monetization Music PlayerResources Rx SceneLoader Shop Sound SplashRedirector Analytics Appmetrica Appsflyer Cutscenes GamePlayTimeAnalytics GloryPath Notifications CustomGameplayNotifications Statistics Units Chests WorldMap Admob"
actual=$(grep -o '========== Activated: [A-Za-z]*' "$out/run.log" | awk '{print $3}' | grep -v '^Game$' | tr '\n' ' ' | sed 's/ $//')
if [ "$actual" != "$expected" ]; then
  echo "modules activated in the wrong order:"
  echo "  expected: $expected"
  echo "  actual:   $actual"
  exit 1
fi

fail_with() {
  local want=$1; shift
  local status=0
  "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  if [ "$status" -eq 0 ]; then
    echo "expected a failure from: $*"; exit 1
  fi
  if ! grep -q -- "$want" "$out/stderr"; then
    echo "expected '$want' in the error of: $*"; cat "$out/stderr"; exit 1
  fi
}

fail_with "unknown option '--nonsense'" "$game" --headless --no-tutorial --nonsense
fail_with "--frames needs a whole number" "$game" --headless --no-tutorial --frames many
printf '0 tap 10 10\n0.5 wiggle 3\n' > "$out/bad.script"
fail_with "script line 2: unknown event 'wiggle'" "$game" --headless --no-tutorial --script "$out/bad.script"
fail_with "no scene called 'nowhere'" "$game" --headless --no-tutorial --frames 1 --scene nowhere

# A script runs to its quit line and the run exits cleanly.
printf '0 tap 100 200\n0.1 key Escape\n0.2 focus lost\n0.3 focus gained\n0.4 pause\n0.5 resume\n0.6 screenshot %s\n1 quit\n' \
  "$out/shot.png" > "$out/good.script"
"$game" --headless --no-tutorial --data-dir "$out/data" --script "$out/good.script" --seconds 5 2>/dev/null
# A given seed is used as it is; without one, runs differ and log their seed.
"$game" --headless --no-tutorial --data-dir "$out/data" --frames 1 --seed 5 --log "$out/seeded.log" 2>/dev/null
grep -q "Random seed: 5$" "$out/seeded.log" || { echo "the given seed is not used"; exit 1; }
"$game" --headless --no-tutorial --data-dir "$out/data" --frames 1 --log "$out/a.log" 2>/dev/null
"$game" --headless --no-tutorial --data-dir "$out/data" --frames 1 --log "$out/b.log" 2>/dev/null
if [ "$(grep 'Random seed' "$out/a.log")" = "$(grep 'Random seed' "$out/b.log")" ]; then
  echo "two runs without --seed used the same seed"; exit 1
fi
echo "startup ok"
