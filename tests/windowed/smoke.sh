#!/bin/sh
# smoke.sh GAME CHECKER OUTDIR: renders 60 frames under Xvfb and checks the screenshot.
set -eu
game=$1
checker=$2
out=$3
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (Debian package xvfb): windowed smoke test skipped"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$game" --screenshot "$out/smoke.png" --frames 60 --window-size 540x960 --data-dir "$out/data"
"$checker" "$out/smoke.png" 540 960
