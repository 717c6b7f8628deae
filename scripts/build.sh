#!/usr/bin/env bash
# Configures and builds one build folder: build.sh [release|debug|asan|web|web-tests]
# PIZZA_RIDER_JOBS caps the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [[ "$preset" == web || "$preset" == web-tests ]]; then
  # Debian 13's Emscripten, in a root of its own on a Debian 12 host.
  exec bash scripts/web-root.sh bash scripts/web-build.sh "$preset"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${PIZZA_RIDER_JOBS:-$(nproc)}"
