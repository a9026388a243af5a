#!/usr/bin/env bash
# Kills saving processes with SIGKILL at random moments and checks the saves after each kill:
# every record file (current and .bak) must parse and load without falling back, and no value
# may go below what the last kill left on disk.
#   scripts/killtest.sh [kills]   (default 200)
# Four kills in five hit save_churn (the real save manager writing growing values as fast as
# it can); every fifth hits the game itself (headless autoplay in a fresh data folder, killed
# during start-up, when it writes the new player's save). A preloaded shim (slow_io.c) pauses
# in fsync and rename, so kills land inside the write window. BUILD_DIR picks the build
# (default build); SLOW_IO_USEC the pause.
set -uo pipefail
cd "$(dirname "$0")/.."
kills=${1:-200}
build=${BUILD_DIR:-build}

bash scripts/setup.sh
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target driller save_churn >"$work/build.log" 2>&1 || {
  cat "$work/build.log"
  echo "killtest: build failed"
  exit 1
}
shim="$work/slow_io.so"
cc -shared -fPIC -O2 -Wall -Wextra -Werror -o "$shim" scripts/slow_io.c -ldl || exit 1
churn="$PWD/$build/fuzz/save_churn"
driller="$PWD/$build/driller"

failures=0
saves_checked=0
mid_write=0
churn_kills=0
game_kills=0
fail() {
  echo "killtest: FAIL (kill $1): $2"
  failures=$((failures + 1))
}

# A random pause of $1..$2 milliseconds.
random_sleep() { sleep "$(awk -v ms=$(($1 + RANDOM % ($2 - $1 + 1))) 'BEGIN { printf "%.3f", ms / 1000 }')"; }

# Runs "$@" under the shim, kills it after a random pause of $1..$2 ms; fails unless it died
# of the kill (or, having finished first, exited cleanly).
kill_during() {
  local from=$1 to=$2
  shift 2
  touch "$work/started"
  LD_PRELOAD=$shim "$@" >/dev/null 2>&1 &
  local pid=$!
  random_sleep "$from" "$to"
  kill -KILL "$pid" 2>/dev/null
  local status
  { wait "$pid"; } 2>/dev/null
  status=$?
  [ $status -eq 137 ] || [ $status -eq 0 ] || fail "$round" "$1 exited with status $status before the kill"
}

count_files() { find "$1" -name "$2" 2>/dev/null | wc -l; }
# A temporary file made since the process started: the kill landed inside a write.
killed_mid_write() { [ -n "$(find "$1" -name '*.tmp*' -newer "$work/started" 2>/dev/null)" ]; }

churn_dir="$work/churn"
mkdir -p "$churn_dir"
last='{"Level":0,"coin":0,"iron":0,"TopChapterIndex":0}'
churn_round() {
  kill_during 30 250 "$churn" "$churn_dir"
  churn_kills=$((churn_kills + 1))
  killed_mid_write "$churn_dir" && mid_write=$((mid_write + 1))
  saves_checked=$((saves_checked + $(count_files "$churn_dir" '*.sav') + $(count_files "$churn_dir" '*.sav.bak')))
  local now
  if ! now=$("$churn" --check "$churn_dir" 2>"$work/check.log"); then
    fail "$round" "the saves do not load cleanly: $(head -c 300 "$work/check.log")"
    return
  fi
  for field in Level coin iron TopChapterIndex; do
    local before after
    before=$(grep -o "\"$field\":[0-9.]*" <<<"$last" | cut -d: -f2)
    after=$(grep -o "\"$field\":[0-9.]*" <<<"$now" | cut -d: -f2)
    awk -v a="$after" -v b="$before" 'BEGIN { exit !(a + 0 >= b + 0) }' ||
      fail "$round" "$field went down from $before to $after"
  done
  last=$now
}

game_round() {
  local dir="$work/game-$round"
  kill_during 0 400 "$driller" --headless --autoplay --seed "$round" --seconds 100000 --data-dir "$dir"
  game_kills=$((game_kills + 1))
  killed_mid_write "$dir" && mid_write=$((mid_write + 1))
  saves_checked=$((saves_checked + $(count_files "$dir" '*.sav') + $(count_files "$dir" '*.sav.bak')))
  # The next start must load whatever the kill left, with nothing set aside or recovered.
  "$driller" --headless --frames 30 --data-dir "$dir" >"$work/game.log" 2>&1 || fail "$round" "the restart exited $?"
  grep -E '^\[(warning|error)\]' "$work/game.log" | grep -q 'Save' &&
    fail "$round" "the restart reported a save: $(grep -m1 -E '^\[(warning|error)\]' "$work/game.log")"
  [ "$(cat "$dir/Save/player.sav" 2>/dev/null)" = '{"Level":1}' ] || fail "$round" "player.sav is not the new player"
  rm -rf "$dir"
}

for ((round = 1; round <= kills; round++)); do
  if ((round % 5 == 0)); then game_round; else churn_round; fi
done

echo "killtest: $kills kills ($churn_kills save churn, $game_kills game), $saves_checked saves checked," \
  "$mid_write kills mid-write, $(count_files "$churn_dir" '*.tmp*') stray temporary files, $failures failures"
echo "killtest: last values on disk $last"
[ $failures -eq 0 ]
