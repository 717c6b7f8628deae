#!/bin/sh
# tools/screenshots.sh [GAME]: makes docs/screenshots/*.png again, one per staging script in
# tools/screenshots/, each played in the 540x960 window on a fresh save before 3 frames are
# drawn and the last one is saved. The late town's save is first played by the bot for 40 game
# minutes. Needs xvfb-run (Debian package xvfb) and a build (default build/release).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release/pizza-rider}
out=$root/docs/screenshots
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (Debian package xvfb)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

shot() {
  name=$1
  data=$2
  if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --window-size 540x960 --data-dir "$data" \
    --script "$root/tools/screenshots/$name.scenario" --screenshot "$out/$name.png" --frames 3 \
    >"$work/$name.log" 2>&1; then
    cat "$work/$name.log" >&2
    exit 1
  fi
  echo "$out/$name.png"
}

for name in fresh loading delivery locked upgrade; do
  shot "$name" "$work/$name"
done
"$game" --headless --autoplay --minutes 40 --data-dir "$work/late" >/dev/null 2>&1
shot late "$work/late"
