#!/usr/bin/env bash
# Cuts DejaVu Sans and DejaVu Sans Bold down to the characters the game can draw, for the
# browser build, where every byte is downloaded: subset-fonts.sh OUT_DIR. The characters are
# every printable ASCII one (money, counts and typed names) and every character of the content
# files and of the game's own strings, so text added later is covered by the next build.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
fonts=/usr/share/fonts/truetype/dejavu
command -v pyftsubset >/dev/null || { echo "subset-fonts.sh: pyftsubset is missing (package fonttools)" >&2; exit 1; }
mkdir -p "$out"
text=$(mktemp)
cut=$(mktemp -d)
trap 'rm -rf "$text" "$cut"' EXIT
for code in $(seq 32 126); do printf "\\x$(printf %x "$code")"; done >"$text"
cat content/*.json >>"$text"
find app engine game -name '*.cpp' -o -name '*.h' | sort | xargs cat >>"$text"
for font in DejaVuSans DejaVuSans-Bold; do
  # The game draws outlines as distance fields: hinting and the font's own tables of
  # scripts it never shapes are left out.
  pyftsubset "$fonts/$font.ttf" --text-file="$text" --no-hinting --drop-tables+=FFTM \
    --output-file="$cut/$font.ttf"
  # An unchanged font keeps its date, so the page is not packed again for nothing.
  cmp -s "$cut/$font.ttf" "$out/$font.ttf" || cp "$cut/$font.ttf" "$out/$font.ttf"
done
