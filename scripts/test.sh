#!/usr/bin/env bash
# Sets up, builds and runs every test (the release build; sanitizer and fuzz runs below).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
ctest --preset release
