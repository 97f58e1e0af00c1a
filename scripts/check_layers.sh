#!/usr/bin/env bash
# Checks the include lines against the floors of ARCHITECTURE.md: a floor may
# include itself and the floors below it, never one above. Prints every line
# that breaks a rule and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder:folders of src/ its files must not include
rules=(
  "src/framework:economy art battle battle_ui ui campaign cards tutorial services scenes app"
  "src/battle:battle_ui ui campaign cards tutorial services scenes app"
  "src/economy:battle_ui ui tutorial services scenes app"
  "src/ui:battle battle_ui campaign cards tutorial services scenes app"
  "src/services:battle battle_ui ui campaign cards tutorial scenes app"
  "src/battle_ui:campaign scenes app"
  "src/campaign:scenes app"
  "src/cards:scenes app"
  "src/tutorial:scenes app"
  "src/simulation:ui services scenes app"
)

broken=0
report() {
  echo "$1"
  broken=1
}

# The engine knows nothing of the game.
while IFS= read -r line; do report "engine includes the game: $line"; done \
  < <(grep -rnE '#include "src/' engine --include='*.h' --include='*.cpp' || true)

# SDL stays inside the engine's own .cpp files.
while IFS= read -r line; do report "SDL outside the engine's .cpp files: $line"; done \
  < <(grep -rnE '#include <SDL' src engine --include='*.h' --include='*.cpp' | grep -vE '^engine/[^:]*\.cpp:' || true)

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

if [ "$broken" -ne 0 ]; then
  echo "Include lines break the floors of ARCHITECTURE.md"
  exit 1
fi
echo "Every include line keeps to its floor"
