#!/usr/bin/env bash
# Builds the browser build inside the Debian 13 root: the libraries once, then the page in
# build/web/site (web-build.sh web), or the unit tests to run under Node in build/web-tests
# (web-build.sh web-tests). Run through scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-web}"
bash scripts/web-deps.sh build/web "$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${PIZZA_RIDER_JOBS:-$(nproc)}"
