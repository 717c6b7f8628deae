#!/bin/sh
# readable.sh GAME OUTDIR SCRIPT...: plays each staging script in the 540x960 window on a fresh
# save, measures the frame it saves (--measure: from the render lists and the renderer's fonts)
# and fails when the rider is under 8 % of the screen's width or a shown text's capitals are
# under 16 pixels tall. Skipped (return code 77) without xvfb-run.
set -eu
game=$1
out=$2
shift 2
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (Debian package xvfb): readability test skipped"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"

# The number after "KEY": in the report, or nothing.
value() {
  sed -n "s/^ *\"$1\": *\([-0-9.e+]*\),*$/\1/p" "$2"
}

failed=0
for script in "$@"; do
  name=$(basename "$script" .scenario)
  xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --window-size 540x960 --data-dir "$out/$name-data" \
    --script "$script" --screenshot "$out/$name.png" --frames 3 --measure "$out/$name.json" >/dev/null
  share=$(value riderWidthShare "$out/$name.json")
  cap=$(value smallestCapHeight "$out/$name.json")
  text=$(sed -n 's/^ *"smallestText": *"\(.*\)",*$/\1/p' "$out/$name.json")
  echo "$name: rider ${share:-missing} of the width, smallest text \"$text\" ${cap:-missing} px"
  if ! awk -v share="${share:-0}" -v cap="${cap:-0}" 'BEGIN { exit !(share >= 0.08 && cap >= 16) }'; then
    echo "$name: too small to read at 540x960 (see $out/$name.png)"
    failed=1
  fi
done
exit $failed
