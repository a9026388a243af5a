#!/usr/bin/env bash
# Fails, listing the files, when a tracked C or C++ source differs from what clang-format
# (with the repository's .clang-format) makes of it. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
total=$(git ls-files '*.cpp' '*.h' '*.c' | wc -l)
bad=$(git ls-files -z '*.cpp' '*.h' '*.c' |
  xargs -0 -n 16 -P "$(nproc)" sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
if [ -n "$bad" ]; then
  echo "check_format: $(wc -l <<<"$bad") of $total files are not formatted (clang-format -i FILE):"
  sed 's/^/  /' <<<"$bad"
  exit 1
fi
echo "check_format: $total files formatted"
