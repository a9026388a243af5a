#!/usr/bin/env bash
# Include directions (DESIGN.md section 2): arrows point down only,
#   app -> content -> gameplay/home/world/debug -> frame -> lib -> engine,
# frame/flow (the composition root) is the one part of frame/ that includes the game, and no
# game code includes autoplay/ (a tool the runner creates). Lists every #include that points
# the wrong way and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

game='gameplay|home|world|debug'
# folder  the folders its includes must not name
rules=(
  "engine  frame|lib|$game|content|app|autoplay"
  "lib     frame|$game|content|app|autoplay"
  "frame   $game|content|app|autoplay"
  "frame/flow content|app|autoplay"
  "gameplay content|app|autoplay"
  "home    content|app|autoplay"
  "world   content|app|autoplay"
  "debug   content|app|autoplay"
  "content app|autoplay"
)

violations=0
report() {
  while IFS= read -r line; do
    echo "$line"
    violations=$((violations + 1))
  done
}

for rule in "${rules[@]}"; do
  read -r folder forbidden <<<"$rule"
  [ -d "$folder" ] || continue
  # frame/flow binds the game's objects; the rest of frame/ must not know them.
  exclude=()
  [ "$folder" = frame ] && exclude=(--exclude-dir=flow)
  report < <(grep -rnE "${exclude[@]}" --include='*.h' --include='*.cpp' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($forbidden)/" "$folder" || true)
done

if [ "$violations" -gt 0 ]; then
  echo "check_layers: $violations include(s) point up the layers (see DESIGN.md section 2)" >&2
  exit 1
fi
echo "check_layers: every include points down"
