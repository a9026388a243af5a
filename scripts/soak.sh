#!/usr/bin/env bash
# Soak test: the autoplay bot digs for the given game time in the sanitizer build (build-asan,
# configured as .ci/run does), reporting sanitizer errors (count and the first report) and the
# resident memory (VmRSS) after start-up, at its peak and at the end.
#   scripts/soak.sh [game-seconds]   (default 3600)
# Exit status 1 on any sanitizer report or a failed run.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
build=${SOAK_BUILD_DIR:-build-asan}

bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRILLER_SANITIZE=ON -DDRILLER_BENCH=OFF >/dev/null ||
  exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target driller >"$work/build.log" 2>&1 || {
  tail -40 "$work/build.log"
  echo "soak: build failed"
  exit 1
}

export ASAN_OPTIONS=detect_leaks=1:log_path=$work/sanitizer
export UBSAN_OPTIONS=print_stacktrace=1:log_path=$work/sanitizer
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp:print_suppressions=0
"$build/driller" --headless --scene GameplayScene --autoplay --seed 1 --seconds "$seconds" --data-dir "$work/data" \
  >"$work/summary.json" 2>"$work/stderr.log" &
pid=$!

# VmRSS in kB, sampled every 0.2 s; the first sample after a second stands for "after start-up".
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null; }
start_kb="" peak_kb=0 end_kb="" ticks=0
while kill -0 "$pid" 2>/dev/null; do
  now=$(rss)
  if [ -n "$now" ]; then
    [ $ticks -ge 5 ] && [ -z "$start_kb" ] && start_kb=$now
    [ "$now" -gt "$peak_kb" ] && peak_kb=$now
    end_kb=$now
  fi
  ticks=$((ticks + 1))
  sleep 0.2
done
wait "$pid"
status=$?

reports=$(cat "$work"/sanitizer.* 2>/dev/null | grep -cE '^==[0-9]+==ERROR|runtime error:')
mb() { awk -v kb="${1:-0}" 'BEGIN { printf "%.0f MB", kb / 1024 }'; }
echo "soak: ${seconds} game-seconds, exit status $status, $reports sanitizer errors"
echo "soak: RSS after start-up $(mb "${start_kb:-$end_kb}"), peak $(mb "$peak_kb"), at the end $(mb "$end_kb")"
echo "soak: autoplay $(cat "$work/summary.json")"
if [ "$reports" -gt 0 ]; then
  echo "soak: first report:"
  cat "$work"/sanitizer.* | grep -m1 -A30 -E '^==[0-9]+==ERROR|runtime error:'
fi
[ "$status" -eq 0 ] && [ "$reports" -eq 0 ]
