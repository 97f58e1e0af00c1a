#!/usr/bin/env bash
# Builds a release binary and starts the game. Extra arguments go to the game,
# for example: ./play.sh --headless --seconds 5 --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRUMFIELD_TESTS=OFF -DDRUMFIELD_BENCH=OFF >/dev/null
cmake --build build/release --target drumfield
exec build/release/src/drumfield "$@"
