#!/usr/bin/env bash
# What CI runs: sets up, builds and runs every test three ways: the release suite; the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan, build/asan); and a
# short run of each fuzzer (preset fuzz, build/fuzz, label fuzz); lints the code with clang-tidy
# over the release build's compile database; then the browser build (preset web, build/web)
# played in headless Chromium (tests/web). The soak is not run here.
set -euo pipefail
cd "$(dirname "$0")/.."
PIZZA_RIDER_FUZZ=1 bash scripts/setup.sh
bash scripts/build.sh release
ctest --preset release
bash scripts/lint.sh
bash scripts/build.sh asan
ctest --preset asan
bash scripts/build.sh fuzz
ctest --preset fuzz
bash scripts/build.sh web
(cd tests/web && PIZZA_RIDER_WEB_REQUIRED=1 npm test)
