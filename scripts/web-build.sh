#!/usr/bin/env bash
# Builds the browser build inside the Debian 13 root: the libraries once, then the page in
# build/web/site. Run through scripts/build.sh web.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-deps.sh build/web
cmake --preset web >/dev/null
cmake --build --preset web -j "${PIZZA_RIDER_JOBS:-$(nproc)}"
