#!/usr/bin/env bash
# The engine gallery renders headless, and the UI script verbs drive it:
# tapnode/dragnode on real widgets succeed, an unknown name fails its line.
set -u
bin="$1"
out="$2"
mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$bin" --headless --no-tutorial --scene engine-gallery --frames 60 --screenshot "$out/gallery.png" --data-dir "$out/data" \
  || fail "gallery run exited $?"
[ -s "$out/gallery.png" ] || fail "no screenshot written"
[ "$(head -c 8 "$out/gallery.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "screenshot is not a PNG"

cat > "$out/ok.script" <<'SCRIPT'
0.2 tapnode "Play Button"
0.4 dragnode "Volume Slider" 100 300 0.2
0.9 tapnode "Item 5"
SCRIPT
"$bin" --headless --no-tutorial --scene engine-gallery --seconds 1.2 --script "$out/ok.script" --data-dir "$out/data" \
  || fail "script with known names exited $?"

cat > "$out/bad.script" <<'SCRIPT'
0.1 tapnode "Play Button"
0.2 tapnode Nowhere
SCRIPT
"$bin" --headless --no-tutorial --scene engine-gallery --seconds 1 --script "$out/bad.script" --data-dir "$out/data" \
  2> "$out/bad.err"
rc=$?
[ "$rc" -ne 0 ] || fail "an unknown node name did not fail the run"
grep -q "line 2" "$out/bad.err" || fail "the failure does not name line 2: $(cat "$out/bad.err")"
echo ok
