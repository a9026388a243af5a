#!/usr/bin/env bash
# End-to-end checks of the runner: start-up, saves, bad input, exit paths, signals, assets and
# an autoplay run.
# usage: runner_tests.sh path/to/driller
set -uo pipefail
driller=$1
build=$(dirname "$driller")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
log="$work/run.log"

# A fresh start goes boot -> home and saves the new player.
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
grep -q "Project context created" "$log" || fail "no project context"
grep -q "missing injection" "$log" && fail "unresolved injections logged"

# Bad flags: one line on stderr naming what is expected, exit code 2, and nothing starts (no
# output, no data folder).
bad() {
  local want=$1
  shift
  # Both limits first: a value accepted by mistake ends the run at once instead of never.
  "$driller" --headless --frames 1 --seconds 0.1 --data-dir "$work/bad" "$@" >"$work/bad.out" 2>"$work/bad.err"
  local code=$?
  local shown="$*"
  [ $code -eq 2 ] || fail "'$shown' exited $code, not 2"
  [ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "'$shown' did not give one line: $(cat "$work/bad.err")"
  grep -q -- "^driller: .*$want" "$work/bad.err" || fail "'$shown' said '$(cat "$work/bad.err")', not '$want'"
  [ -s "$work/bad.out" ] && fail "'$shown' printed to stdout"
  [ -e "$work/bad" ] && fail "'$shown' started the game" && rm -rf "$work/bad"
}
bad "from 0 to 1892160000 (a year at 60 frames a second), got 'nope'" --frames nope
bad "--frames .*got '-1'" --frames -1
bad "--frames .*got '1892160001'" --frames 1892160001
bad "from 0 to 31536000 (a year of game time), got 'nan'" --seconds nan
bad "--seconds .*got 'inf'" --seconds inf
bad "--seconds .*got '1e308'" --seconds 1e308
bad "--seconds .*got '-0.5'" --seconds -0.5
bad "--seed expects a whole number from 0 to 18446744073709551615, got '18446744073709551616'" --seed 18446744073709551616
bad "--seed .*got '-1'" --seed -1
bad "--size expects WIDTHxHEIGHT from 320x240 to 7680x4320, got '100x100'" --size 100x100
bad "--size .*got '1280'" --size 1280
bad "--scene expects one of BootScene, HomeScene, GameplayScene, WorldScene, got 'Nope'" --scene Nope
bad "--scene expects one of .*got ''" --scene ""
bad "--scene .*a\\\\x0Ab'" --scene $'a\nb'
bad "--scene expects a value, got the flag '--autoplay'" --scene --autoplay
bad "--frames expects a value" --frames
bad "--autoplay expects no value or =dig-only, got '--autoplay=all'" --autoplay=all
bad "--data-dir expects a folder .*got ''" --data-dir ""
bad "--assets expects an existing folder, got '$work/none'" --assets "$work/none"
bad "--screenshot expects a file name" --screenshot ""
bad "--screenshot needs a window" --screenshot "$work/shot.png"
bad "unknown option '--fast'" --fast
chapters=$(grep -c '"objective"' "$(dirname "$0")/../../assets/config/chapters.json")
bad "--chapter expects a chapter from 1 to $chapters, got '$((chapters + 1))'" --chapter $((chapters + 1))
bad "--chapter expects a chapter from 1 to $chapters, got '0'" --chapter 0
bad "--chapter .*got 'two'" --chapter two
bad "--chapter starts a run in GameplayScene; it cannot start in 'HomeScene'" --chapter 2 --scene HomeScene
# --chapter N starts a run of that chapter at once, on its objective's cave (chapter 8 goes
# deep, in a cave of 60x200).
"$driller" --headless --chapter 8 --frames 30 --data-dir "$work/chapter" >"$log" 2>&1 || fail "--chapter 8 exited $?"
grep -q "Loading scene GameplayScene" "$log" || fail "--chapter did not start the gameplay scene"
grep -q "Loading scene BootScene" "$log" && fail "--chapter went through the boot scene"
grep -q "Cave generated: 60x200" "$log" || fail "chapter 8 did not play its objective's cave"
"$driller" --headless --size 640x480 --seed 7 --seconds 0.5 --frames 600 --data-dir "$work/good" >"$log" 2>&1 ||
  fail "good flags exited $?: $(tail -1 "$log")"

# A fatal error after a scene has loaded ends with exit 1 and one fatal line, after the
# scenes shut down and saved (no crash on the way out).
# In the sanitizer build the GL driver, unloaded before the leak check, leaves nameless leaks;
# this case is about the way out, which the address checks still watch.
# The case runs on a display of its own rather than under xvfb-run, whose exit code replaces
# the game's when it fails to clean up after itself (seen on a loaded machine).
touch "$work/file"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$driller" --frames 5 --screenshot "$work/file/shot.png" --data-dir "$work/fatal" >"$log" 2>&1
code=$?
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
[ $code -eq 1 ] || fail "a failed screenshot exited $code, not 1"
[ "$(grep -c "^driller: fatal: could not write the screenshot $work/file/shot.png$" "$log")" -eq 1 ] ||
  fail "no single fatal line for the screenshot: $(tail -3 "$log")"
[ -s "$work/fatal/Save/player.sav" ] || fail "the fatal run did not save the player"

# SIGTERM and SIGINT end a long run cleanly: exit 0, the summary printed, saves that load.
for signal in TERM INT; do
  data="$work/signal-$signal"
  "$driller" --headless --scene GameplayScene --autoplay --seed 1 --frames 1892160000 --data-dir "$data" \
    >"$work/signal.out" 2>"$log" &
  pid=$!
  for _ in $(seq 100); do grep -q "Loading scene GameplayScene" "$log" && break; sleep 0.1; done
  sleep 0.5
  kill -s $signal $pid
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "SIG$signal: still running 10 s later" && kill -KILL $pid
  wait $pid
  code=$?
  [ $code -eq 0 ] || fail "SIG$signal: exit $code, not 0"
  grep -q '^{"frames":[0-9]*,.*"tiles_broken":' "$work/signal.out" || fail "SIG$signal: no summary line"
  grep -q "Stopped by a signal" "$log" || fail "SIG$signal: the stop was not logged"
  ls "$data"/Save/*.sav >/dev/null 2>&1 || fail "SIG$signal: no saves"
  "$driller" --headless --frames 10 --data-dir "$data" >"$log" 2>&1 || fail "SIG$signal: restart exited $?"
  grep -q "\[error\]" "$log" && fail "SIG$signal: the saves did not load: $(grep "\[error\]" "$log")"
  ls "$data"/Save/*.corrupt >/dev/null 2>&1 && fail "SIG$signal: a save was corrupt"
done

# Assets: --assets DIR, else assets/ next to the binary (an installed build), else the source
# tree; one info line names the folder, and a file missing from it is fatal, named by path.
assets_from() {
  local want=$1
  shift
  "$@" --headless --frames 2 --data-dir "$work/assets-data" >"$log" 2>&1 || fail "'$*' exited $?: $(tail -1 "$log")"
  [ "$(grep -c "Assets from" "$log")" -eq 1 ] || fail "'$*' did not name its assets once"
  grep -q "^\[info\] Assets from $want" "$log" || fail "'$*': $(grep "Assets from" "$log"), not '$want'"
}
source_assets=$(cd "$(dirname "$0")/../../assets" && pwd)
cmake --install "$build" --prefix "$work/pkg" >/dev/null || fail "cmake --install failed"
cp -r "$work/pkg/assets" "$work/mine"
mkdir "$work/bare" && cp "$driller" "$work/bare/"
assets_from "$source_assets (the source tree" "$driller"
assets_from "$work/pkg/assets (next to the binary)" "$work/pkg/driller"
assets_from "$source_assets (the source tree" "$work/bare/driller"
assets_from "$work/mine (--assets)" "$work/pkg/driller" --assets "$work/mine"
rm "$work/pkg/assets/config/gameplay.json"
"$work/pkg/driller" --headless --frames 2 --data-dir "$work/assets-data" >"$log" 2>&1
code=$?
[ $code -eq 1 ] || fail "a package without gameplay.json exited $code, not 1"
grep -q "^driller: fatal: $work/pkg/assets/config/gameplay.json: file is missing" "$log" ||
  fail "the missing gameplay.json was not named: $(tail -1 "$log")"

# The bot digs, hauls and delivers, started in the gameplay scene or from the boot scene (it
# reaches the run through the home screen's Play button).
for start in "--scene GameplayScene" ""; do
  # shellcheck disable=SC2086
  summary=$("$driller" --headless $start --autoplay --seed 1 --frames 7200 --data-dir "$work/bot${start##* }" 2>/dev/null)
  tiles=$(grep -o '"tiles_broken":[0-9]*' <<<"$summary" | cut -d: -f2)
  delivered=$(grep -o '"pickups_delivered":[0-9]*' <<<"$summary" | cut -d: -f2)
  from=${start:-"--scene BootScene (the default)"}
  [ "${tiles:-0}" -ge 20 ] || fail "autoplay from $from broke ${tiles:-no} tiles: $summary"
  [ "${delivered:-0}" -ge 3 ] || fail "autoplay from $from delivered ${delivered:-no} pick-ups: $summary"
  [ "$(wc -l <<<"$summary")" -eq 1 ] || fail "the summary from $from is not exactly one line"
done

[ $failures -eq 0 ] && echo "runner tests passed"
exit $failures
