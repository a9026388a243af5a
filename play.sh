#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# Only the game is built; the cache's test and benchmark switches stay as test.sh left them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target driller
exec build/driller "$@"
