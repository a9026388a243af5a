#!/usr/bin/env bash
# End-to-end checks of the runner: start-up, saves, bad input and an autoplay run.
# usage: runner_tests.sh path/to/driller
set -uo pipefail
driller=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A fresh start goes boot -> home and saves the new player.
log="$work/boot.log"
"$driller" --headless --frames 300 --data-dir "$work/fresh" >"$log" 2>&1 || fail "fresh start exited $?"
grep -q "Loading scene BootScene" "$log" || fail "no boot scene in the log"
grep -q "Loading scene HomeScene" "$log" || fail "no home scene in the log"
[ "$(cat "$work/fresh/Save/player.sav" 2>/dev/null)" = '{"Level":1}' ] || fail "player.sav is not {\"Level\":1}"

# A truncated save is kept aside, reported by name, and start-up goes on.
mkdir -p "$work/broken/Save"
printf '{"Level":' >"$work/broken/Save/player.sav"
"$driller" --headless --frames 300 --data-dir "$work/broken" >"$log" 2>&1 || fail "broken save start exited $?"
grep -q "\[error\].*$work/broken/Save/player.sav" "$log" || fail "no error naming the broken save"
[ "$(cat "$work/broken/Save/player.sav.corrupt" 2>/dev/null)" = '{"Level":' ] || fail "the broken bytes were not kept"

# Starting in the gameplay scene creates the project context first and resolves everything.
"$driller" --headless --scene GameplayScene --frames 120 --data-dir "$work/run" >"$log" 2>&1 || fail "gameplay start exited $?"
first=$(grep -m1 -n "Project context created" "$log" | cut -d: -f1)
[ -n "$first" ] || fail "no project context"
grep -q "missing injection" "$log" && fail "unresolved injections logged"

# Bad flags are one-line errors with exit code 2.
"$driller" --frames nope >"$log" 2>&1
[ $? -eq 2 ] || fail "a bad flag value did not exit 2"
[ "$(wc -l <"$log")" -eq 1 ] || fail "a bad flag gave more than one line"

# The bot digs, hauls and delivers.
summary=$("$driller" --headless --scene GameplayScene --autoplay --seed 1 --frames 7200 --data-dir "$work/bot" 2>/dev/null)
tiles=$(grep -o '"tiles_broken":[0-9]*' <<<"$summary" | cut -d: -f2)
delivered=$(grep -o '"pickups_delivered":[0-9]*' <<<"$summary" | cut -d: -f2)
[ "${tiles:-0}" -ge 20 ] || fail "autoplay broke ${tiles:-no} tiles: $summary"
[ "${delivered:-0}" -ge 3 ] || fail "autoplay delivered ${delivered:-no} pick-ups: $summary"
[ "$(wc -l <<<"$summary")" -eq 1 ] || fail "the summary is not exactly one line"

[ $failures -eq 0 ] && echo "runner tests passed"
exit $failures
