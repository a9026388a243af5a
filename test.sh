#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (render tests under xvfb-run).
# BUILD_DIR and CMAKE_ARGS may be set to build elsewhere or with other options.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
build=${BUILD_DIR:-build}
# Tests and benchmarks are switched on every time, whatever an earlier configure left cached.
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} -DDRILLER_TESTS=ON -DDRILLER_BENCH=ON \
  ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
# A build that registers no test is a failure, not a pass.
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
