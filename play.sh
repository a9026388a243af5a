#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRILLER_TESTS=OFF -DDRILLER_BENCH=OFF >/dev/null
cmake --build build --target driller
exec build/driller "$@"
