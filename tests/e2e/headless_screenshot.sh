#!/usr/bin/env bash
# A headless run writes its last frame as a PNG of the window size, both from
# --screenshot and from a script's screenshot line.
set -euo pipefail
binary="$1"
out="$2"
mkdir -p "$out"
rm -f "$out"/end.png "$out"/scripted.png
printf '0.5 screenshot %s\n' "$out/scripted.png" > "$out/script.txt"
"$binary" --headless --no-tutorial --size 360x640 --frames 60 --data-dir "$out/data" \
  --script "$out/script.txt" --screenshot "$out/end.png" > "$out/log.txt" 2>&1

png_size() {
  # Width and height are the big-endian words at bytes 16..23 of the IHDR chunk.
  local header
  header=$(od -An -tx1 -j0 -N24 "$1" | tr -d ' \n')
  [[ "${header:0:16}" == "89504e470d0a1a0a" ]] || { echo "$1 is not a PNG"; return 1; }
  echo "$((16#${header:32:8}))x$((16#${header:40:8}))"
}
for shot in end scripted; do
  size=$(png_size "$out/$shot.png")
  [[ "$size" == "360x640" ]] || { echo "$shot.png is $size, expected 360x640"; exit 1; }
done
echo ok
