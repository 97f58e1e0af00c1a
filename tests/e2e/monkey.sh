#!/usr/bin/env bash
# Five thousand seeded random events aimed at what is on screen leave the
# game running and its save readable.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
# A small window: what the monkey finds does not depend on pixels, and the
# headless drawing costs by the pixel.
bash "$(dirname "$0")/../../tools/monkey.sh" "$game" --seed 20261230 --events 5000 --size 270x480 --out "$out"
python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$out/data/profile.json"
