#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan, in build-fuzz/) and runs each for the given
# number of seconds, printing executions, corpus size and crashes found.
#   scripts/fuzz.sh [seconds]   (default 300 per target)
# The corpus grows in build-fuzz/corpus/<target>/ from run to run; findings land in
# build-fuzz/findings/<target>/ and reproduce with: build-fuzz/fuzz/<target> <file>.
# Exit status 1 when any target found a crash, a hang (10 s per input) or a leak.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
build=${FUZZ_BUILD_DIR:-build-fuzz}

bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DDRILLER_FUZZ=ON -DDRILLER_TESTS=OFF -DDRILLER_BENCH=OFF >/dev/null || exit 1
cmake --build "$build" --target save_fuzzer config_fuzzer >"$build/fuzz-build.log" 2>&1 || {
  tail -40 "$build/fuzz-build.log"
  echo "fuzz: build failed"
  exit 1
}

found=0
# run <target> <seed folders...>
run() {
  local target=$1
  shift
  local corpus="$build/corpus/$target" findings="$build/findings/$target" log="$build/$target.log"
  mkdir -p "$corpus" "$findings"
  local before
  before=$(find "$findings" -type f | wc -l)
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len=4096 -rss_limit_mb=2048 \
    -dict=fuzz/json.dict -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$@" >"$log" 2>&1 &
  local pid=$!
  wait $pid
  local status=$?
  # A target that crashed had no chance to remove its scratch folder.
  rm -rf "/dev/shm/driller-save-fuzz-$pid" "/dev/shm/driller-config-fuzz-$pid"
  local runs rate crashes
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
  crashes=$(($(find "$findings" -type f | wc -l) - before))
  echo "fuzz: $target: ${seconds} s, ${runs:-?} executions (${rate:-?}/s), corpus $(find "$corpus" -type f | wc -l)" \
    "inputs, $crashes crashes"
  if [ $status -ne 0 ] || [ "$crashes" -gt 0 ]; then
    found=1
    grep -m1 -B3 -A25 -E '==[0-9]+== ?ERROR|runtime error|changed on write|configuration error' "$log" | head -40
    echo "fuzz: $target: reproduce with $build/fuzz/$target $(ls -t "$findings"/* 2>/dev/null | head -1)"
  fi
}

run save_fuzzer tests/lib/save/corpus fuzz/seeds/save
run config_fuzzer assets/config
exit $found
