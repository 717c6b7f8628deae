#!/usr/bin/env bash
# Sets up, builds and runs every test: the release suite, then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer in a second build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
ctest --preset release
bash scripts/build.sh asan
ctest --preset asan
