#!/usr/bin/env bash
# Checks the include lines against the floors of ARCHITECTURE.md: a floor may
# include itself and the floors below it, never one above. Every folder of
# src/ has a rule; the battle's rules reach no scene; tests/ and bench/
# include only files that are there, and only through the doors they may.
# Prints every line that breaks a rule and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder:folders of src/ its files must not include
rules=(
  "src/framework:economy art battle battle_view battle_ui ui campaign cards tutorial services simulation scenes app"
  "src/art:economy battle battle_view battle_ui ui campaign cards tutorial services simulation scenes app"
  "src/economy:art battle_view battle_ui ui campaign tutorial services simulation scenes app"
  "src/ui:art battle battle_view battle_ui campaign cards tutorial services simulation scenes app"
  "src/services:art battle battle_view battle_ui ui campaign cards tutorial simulation scenes app"
  "src/battle:art battle_view battle_ui ui campaign cards tutorial services simulation scenes app"
  "src/battle_view:battle_ui ui campaign cards tutorial services simulation scenes app"
  "src/battle_ui:campaign simulation scenes app"
  "src/campaign:simulation scenes app"
  "src/cards:simulation scenes app"
  "src/tutorial:simulation scenes app"
  "src/simulation:battle_ui ui services scenes app"
  "src/scenes:"
  "src/app:"
)

broken=0
report() {
  echo "$1"
  broken=1
}

# Every folder of src/ has a rule.
for dir in src/*/; do
  folder=${dir%/}
  known=0
  for rule in "${rules[@]}"; do [ "${rule%%:*}" = "$folder" ] && known=1; done
  [ "$known" -eq 1 ] || report "$folder has no rule in scripts/check_layers.sh (and no floor in ARCHITECTURE.md)"
done

# The engine knows nothing of the game.
while IFS= read -r line; do report "engine includes the game: $line"; done \
  < <(grep -rnE '#include "src/' engine --include='*.h' --include='*.cpp' || true)

# SDL stays inside the engine's own .cpp files; the engine's own tests may reach them.
while IFS= read -r line; do report "SDL outside the engine's .cpp files: $line"; done \
  < <(grep -rnE '#include <SDL' src engine bench --include='*.h' --include='*.cpp' | grep -vE '^engine/[^:]*\.cpp:' || true)

# The browser is a platform of the engine's: only its .cpp files (and the
# build) name emscripten; the game and the engine's headers never do.
while IFS= read -r line; do report "emscripten outside the engine's .cpp files: $line"; done \
  < <(grep -rnE '__EMSCRIPTEN__|#include <emscripten' src engine --include='*.h' --include='*.cpp' |
      grep -vE '^engine/[^:]*\.cpp:' || true)

for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  for above in ${rule#*:}; do
    while IFS= read -r line; do report "$folder must not include src/$above: $line"; done \
      < <(grep -rnE "#include \"src/$above/" "$folder" --include='*.h' --include='*.cpp' || true)
  done
done

# The battle's rules run without a scene: no scene graph, rendering, interface
# or animation of the engine, and no scene behaviour of the framework.
while IFS= read -r line; do report "src/battle must not reach a scene: $line"; done \
  < <(grep -rnE '#include "(engine/(scene|render|ui|anim)/|src/framework/behaviours/(common|common_with_model|node_utils)\.h)' \
        src/battle --include='*.h' --include='*.cpp' || true)

# The game and the engine never reach into the tests or the benchmarks.
while IFS= read -r line; do report "the game includes a test or benchmark file: $line"; done \
  < <(grep -rnE '#include "(support|tests|bench)/' src engine --include='*.h' --include='*.cpp' || true)

# Tests and benchmarks include the engine's and the game's headers, the tests'
# support and fixtures (under tests/), their own files and nothing else: an
# include line must name a file that is there.
check_includes() {
  local tree=$1
  shift
  while IFS=: read -r file number include; do
    local path
    path=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$include")
    local found=0
    for root in "$(dirname "$file")" . "$@"; do
      [ -f "$root/$path" ] && found=1 && break
    done
    [ "$found" -eq 1 ] || report "$tree includes what is not there or not theirs: $file:$number: $include"
  done < <(grep -rnE '^#include "' "$tree" --include='*.h' --include='*.cpp' || true)
}
check_includes tests tests
check_includes bench bench tests

if [ "$broken" -ne 0 ]; then
  echo "Include lines break the floors of ARCHITECTURE.md"
  exit 1
fi
echo "Every include line keeps to its floor"
