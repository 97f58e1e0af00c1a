#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the web
# version and plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh

jobs=$(nproc)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Both trees fail on any compiler warning, so a new one is fixed when it appears.
run_suite() {
  local dir=$1; shift
  local started=$SECONDS
  cmake -S . -B "$dir" -G Ninja -DDRUMFIELD_WERROR=ON -DDRUMFIELD_UNITY_BATCH=6 "$@" >/dev/null
  cmake --build "$dir"
  local built=$SECONDS
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  echo "$dir: built in $((built - started)) s, tested in $((SECONDS - built)) s"
}

# Line tables are enough for sanitizer and crash stacks and keep the two
# build trees small on disk; the sanitized tree is built with -O1, which
# halves its size (the sanitizers' per-check data shrinks with the code) and
# runs the suite several times faster; stacks stay readable.
echo "== tests"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
# The sanitized tree is built with clang, whose libFuzzer drives the fuzzers
# of the readers of outside input (a short run each, see tools/fuzz/run.sh).
echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers"
run_suite build/asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DDRUMFIELD_SANITIZE=ON -DDRUMFIELD_FUZZ=ON -DDRUMFIELD_BENCH=OFF
# The web version, built with emscripten (its libraries once per machine) and
# played as a phone would in Debian's headless Chromium.
echo "== the web version in a browser"
started=$SECONDS
site=$(bash scripts/web/build.sh | tail -n 1)
built=$SECONDS
bash tests/web/run.sh "$site"
echo "build/web: built in $((built - started)) s, tested in $((SECONDS - built)) s"
