#!/usr/bin/env bash
# Runs the fuzzers of the game's readers (profile and deck file, config,
# world file, input script, notifications.json) from a build tree made with
# clang and DRUMFIELD_FUZZ=ON.
#   tools/fuzz/run.sh [--build DIR] [--seconds N | --minutes N] [--only NAME] [--jobs N]
# Each fuzzer runs for the given time (default 60 s) from its seed corpus;
# what it finds new is kept in DIR/fuzz/<name>/corpus, a crash as
# DIR/fuzz/<name>/crash-*. Exits non-zero when any fuzzer fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/asan
seconds=60
only=""
jobs=1
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --minutes) seconds=$(($2 * 60)); shift 2 ;;
    --only) only=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "unknown option '$1'" >&2; exit 2 ;;
  esac
done

seeds_of() {
  case $1 in
    profile) echo "$root/tests/fuzz/corpus/profile" ;;
    config) echo "$root/tests/fuzz/corpus/config" ;;
    world) echo "$root/tests/fuzz/corpus/world $root/assets/Worlds" ;;
    script) echo "$root/tests/fuzz/corpus/script" ;;
    notifications) echo "$root/tests/fuzz/corpus/notifications" ;;
  esac
}

status=0
for name in profile config world script notifications; do
  [ -n "$only" ] && [ "$only" != "$name" ] && continue
  binary=$build/tests/fuzz/drumfield_fuzz_$name
  if [ ! -x "$binary" ]; then
    echo "no fuzzer $binary: build the tree with clang and -DDRUMFIELD_FUZZ=ON" >&2
    exit 2
  fi
  out=$build/fuzz/$name
  mkdir -p "$out/corpus"
  extra=()
  [ "$name" != script ] && extra+=(-dict="$root/tests/fuzz/json.dict")
  # Parallel jobs write their logs into the working folder.
  [ "$jobs" -gt 1 ] && extra+=(-jobs="$jobs" -workers="$jobs")
  echo "== fuzzing the $name reader for $seconds s"
  # shellcheck disable=SC2046
  if ! (cd "$out" && "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 "${extra[@]}" -artifact_prefix="$out/" \
      "$out/corpus" $(seeds_of "$name") > "$out/log" 2>&1); then
    echo "the $name fuzzer failed; the input is in $out/, the log in $out/log:"
    tail -40 "$out/log"
    status=1
    continue
  fi
  grep -E "^#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec" "$out/log" | tail -3
done
exit $status
