#!/usr/bin/env bash
# Builds the web version into build/web (the libraries once per machine, see
# libs.sh) and prints the folder of the built site on its last line.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/web/toolchain.sh
libs=$(bash scripts/web/libs.sh | tail -n 1)
# -O2: the frame budget is met with room to spare, and -O3 only adds build
# time and download size. Batches of six files, as the test command's trees.
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DDRUMFIELD_UNITY_BATCH=6 -DDRUMFIELD_WEB_LIBS="$libs" >/dev/null
cmake --build build/web >&2
echo "$PWD/build/web/site"
