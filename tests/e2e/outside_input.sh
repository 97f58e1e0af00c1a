#!/usr/bin/env bash
# What a player's folder or a tool's command line can hold that is not a
# document at all: pipes, devices, links, loops, files the game may not open,
# a script of a gigabyte. Nothing waits for ever, reads without end, writes
# through a planted link or saves over a profile it could not read.
set -euo pipefail
game=$1
out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "$*"; exit 1; }

# A run that must end by itself well within the limit; its exit status is
# kept in $status.
run() {
  local data=$1; shift
  status=0
  timeout 120 "$game" --headless --no-tutorial --dev --data-dir "$data" --seed 3 --frames 120 --log "$data.log" \
    "$@" >/dev/null 2>"$data.err" || status=$?
  [ "$status" -ne 124 ] || fail "the run with $data did not end (a reader is waiting)"
}

# Pipes where the documents belong: nobody will ever write into them.
data="$out/fifos"
mkdir -p "$data"
for name in profile.json config.json notifications.json; do mkfifo "$data/$name"; done
run "$data"
grep -q "profile.json is not a regular file; the file is left as it is" "$data.log" || fail "no line for the piped profile"
grep -q "Notifications not read: .*notifications.json is not a regular file" "$data.log" || fail "no line for the piped notifications"
[ -p "$data/profile.json" ] || fail "the piped profile was replaced"
grep -q "Progress not saved: profile.json could not be read at the start" "$data.log" || fail "no line for the held-back save"
[ "$status" -eq 1 ] || fail "a run that saved nothing ended with $status"
grep -q "progress could not be saved" "$data.err" || fail "the player was not told that nothing was saved"

# The notifications linked to a device that never ends, and to a file of
# someone else's: neither is read or written through.
data="$out/links"
mkdir -p "$data"
printf 'not yours\n' > "$out/victim.txt"
ln -s /dev/zero "$data/notifications.json"
run "$data"
[ "$status" -eq 0 ] || { cat "$data.err"; fail "the run with a linked notifications.json failed"; }
[ -f "$data/notifications.json" ] && [ ! -L "$data/notifications.json" ] || fail "the link was written through"
rm "$data/notifications.json" && ln -s "$out/victim.txt" "$data/notifications.json"
rm -f "$data/analytics.jsonl" && ln -s "$out/victim.txt" "$data/analytics.jsonl"
# Past a minute of play, so the play-time event is written too.
run "$data" --frames 1400 --dt 0.05
[ "$status" -eq 0 ] || { cat "$data.err"; fail "the run with planted links failed"; }
[ "$(cat "$out/victim.txt")" = "not yours" ] || fail "a planted link made the game write into another file"
[ ! -L "$data/notifications.json" ] || fail "the notifications were not written in their own file"
grep -q "Analytics event not saved: .*analytics.jsonl" "$data.log" || fail "no line for the linked analytics file"
ls "$data" | grep -q "tmp-" && fail "a temporary file is left"

# A profile the game cannot open: a loop of links (any user), and a file it
# has no right to read (when the tests may run as another user). It stays
# where it is, and nothing is saved over it.
data="$out/loop"
mkdir -p "$data"
ln -s profile.json "$data/profile.json"
run "$data"
[ -L "$data/profile.json" ] || fail "the looping profile was replaced"
ls "$data" | grep -q "unreadable" && fail "a profile that could not be opened was moved aside"
grep -q "nothing is saved over it until the next start" "$data.log" || fail "no line for the profile left alone"
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  data="$out/forbidden"
  mkdir -p "$data"
  printf '{"modules": {}}' > "$data/profile.json"
  chmod 000 "$data/profile.json"
  chown -R nobody "$data"
  status=0
  timeout 120 setpriv --reuid=nobody --regid=nogroup --clear-groups "$game" --headless --no-tutorial --dev \
    --data-dir "$data" --frames 60 --log "$data/run.log" >/dev/null 2>&1 || status=$?
  chmod 644 "$data/profile.json"
  [ "$(cat "$data/profile.json")" = '{"modules": {}}' ] || fail "a profile the game may not read was saved over"
  grep -q "can't open .*profile.json: Permission denied; the file is left as it is" "$data/run.log" ||
    fail "no line for the forbidden profile"
  [ "$status" -eq 1 ] || fail "the run that could not save ended with $status"
fi

# Scripts that are not files, or far too large, are refused at once.
mkfifo "$out/pipe.script"
truncate -s 1G "$out/huge.script"
for script in "$out/pipe.script" "$out/huge.script" /dev/zero; do
  status=0
  timeout 60 "$game" --headless --no-tutorial --data-dir "$out/scripts" --frames 1 --script "$script" \
    >/dev/null 2>"$out/script.err" || status=$?
  [ "$status" -eq 3 ] || fail "the script $script ended with $status"
  grep -q "cannot be used" "$out/script.err" || fail "no reason for the script $script"
done

# The simulator's deck file is a profile, read under the same rules.
mkdir -p "$out/sim"
for deck in "$out/pipe.script" /dev/zero "$out/huge.script"; do
  status=0
  timeout 60 "$game" simulate --world Grimwald --cell 0,0 --runs 1 --quiet --out "$out/sim" --deck "$deck" \
    >/dev/null 2>"$out/deck.err" || status=$?
  [ "$status" -eq 2 ] || fail "the deck $deck ended with $status"
  grep -q "cannot read the profile" "$out/deck.err" || fail "no reason for the deck $deck"
done
echo ok
