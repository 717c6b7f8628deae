#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && " $* " != *" --headless "* ]]; then
  echo "No display found: the windowed game needs one."
  echo "Run it without a window instead:  ./build/release/pizza-rider --headless --seconds 60"
  exit 1
fi
exec ./build/release/pizza-rider "$@"
