#!/usr/bin/env bash
# The lobby's settings corner, played by a script: open settings, switch to
# Russian, move the music slider, open the confirmation over it, close both;
# the profile then holds the new language and volumes.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"

# The window is 540 × 960; the music slider's bar runs across the window's
# middle, so x 300 is a little under half of it.
cat > "$out/settings.script" <<SCRIPT
3.0 screenshot $out/1-lobby.png
3.2 tapnode SettingsButton
4.0 screenshot $out/2-settings.png
4.2 tapnode ru-RU
4.6 dragnode music 300 335 0.3
5.5 screenshot $out/3-russian-music.png
5.6 tapnode Reset
6.3 screenshot $out/4-confirm-over-settings.png
6.4 tapnode Close
7.0 screenshot $out/5-settings-again.png
7.2 tapnode Close
8.0 screenshot $out/6-closed.png
8.2 quit
SCRIPT

"$game" --headless --no-tutorial --dev --scene lobby --size 540x960 --data-dir "$out/data" --script "$out/settings.script" \
  --seconds 10 --log "$out/run.log" 2>/dev/null

for shot in 1-lobby 2-settings 3-russian-music 4-confirm-over-settings 5-settings-again 6-closed; do
  [ -s "$out/$shot.png" ] || { echo "missing screenshot $shot"; exit 1; }
done
grep -q "SETTING!" "$out/run.log" || { echo "the settings button was not pressed"; exit 1; }
grep -q "POPUPS: 2, closing last one" "$out/run.log" || { echo "the confirmation did not open over settings"; exit 1; }
grep -q "POPUPS: 1, closing last one" "$out/run.log" || { echo "settings did not close"; exit 1; }

python3 - "$out/data/profile.json" <<'PY'
import json, sys
modules = json.load(open(sys.argv[1]))["modules"]
language = modules["LocalizationSettings"]["currentLanguage"]
music = modules["MusicSettings"]["volume"]
sound = modules.get("SoundSettings", {}).get("volume", 1.0)
assert language == "ru-RU", f"language {language}"
assert 0.2 < music < 0.8, f"music volume {music}"
assert abs(sound - 1.0) < 1e-6, f"sound volume {sound}"
print(f"profile: {language}, music {music:.2f}, sound {sound:.2f}")
PY
echo "settings popup ok"
