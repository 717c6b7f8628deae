#!/usr/bin/env bash
# Configures and builds one build folder: build.sh [release|debug|asan|web|web-tests]
# PIZZA_RIDER_JOBS caps the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [[ "$preset" == web || "$preset" == web-tests ]]; then
  # The page's fonts are cut on the host (fonttools comes with scripts/setup.sh); then Debian
  # 13's Emscripten builds, in a root of its own on a Debian 12 host.
  if [[ "$preset" == web ]]; then bash tools/subset-fonts.sh build/web/fonts; fi
  exec bash scripts/web-root.sh bash scripts/web-build.sh "$preset"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${PIZZA_RIDER_JOBS:-$(nproc)}"
