#!/usr/bin/env bash
# Builds the document fuzzer with clang (libFuzzer + AddressSanitizer) against
# the game libraries of a build folder and runs it for a while.
#   tools/fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
out="$build/fuzz"
mkdir -p "$out/corpus"
cp -n "$here"/corpus/* "$out/corpus/" 2>/dev/null || true
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address -I"$root" -I/usr/include/SDL2 \
  "$here/documents_fuzz.cpp" -Wl,--start-group "$build/src/libgame.a" "$build/engine/libengine.a" -Wl,--end-group \
  $(pkg-config --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer) -o "$out/documents_fuzz"
"$out/documents_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$out/corpus" 2>&1 | tail -n 15
