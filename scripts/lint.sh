#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's own code, in parallel on every
# core, from the release build's compile database (scripts/build.sh release makes it):
#   lint.sh        every source file under app/, engine/ and game/, and the headers of ours
#                  they include (what the test command runs: 270 files, about 12 minutes of
#                  CPU, 2.6 s a file);
#   lint.sh --all  the tests and benchmarks too: 160 files more, each parsing GoogleTest or
#                  Google Benchmark, which double the time.
# Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
folders="app|engine|game"
[[ "${1:-}" == --all ]] && folders="app|bench|engine|game|tests"
database=build/release
if [[ ! -f $database/compile_commands.json ]]; then
  echo "lint: no $database/compile_commands.json; run scripts/build.sh release first" >&2
  exit 1
fi
# -Wno-unknown-warning-option: the database is GCC's, and clang does not know -Wno-restrict.
# Only findings are printed, without colours: not the command run for each file, nor the count
# of warnings clang-tidy left unshown in system headers.
run-clang-tidy -p "$database" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/($folders)/" 2> >(sed '/ warnings\? generated\.$/d' >&2) |
  sed 's/\x1b\[[0-9;]*m//g; /^clang-tidy-[0-9]* /d'
echo "lint: no findings in $folders"
