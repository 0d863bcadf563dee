#!/usr/bin/env bash
# Renders one SVG at twice its design size: picture.sh SOURCE OUTPUT [DEPFILE]
set -uo pipefail
source=$1 output=$2 depfile=${3:-}
log=$(mktemp)
trap 'rm -f "$log" "$output.part"' EXIT
export RAYON_NUM_THREADS=1 # The build runs one renderer per core already.

# The renderer reads nothing outside the picture's own folder, so the includes are resolved first.
if ! xmllint --xinclude --nofixup-base-uris --nonet --load-trace "$source" 2>"$log" |
  rsvg-convert --zoom 2 --output "$output.part"; then
  grep -v '^Loaded URL' "$log" >&2
  echo "cannot draw $source" >&2
  exit 1
fi
mv "$output.part" "$output"

if [ -n "$depfile" ]; then
  included=$(sed -n 's/^Loaded URL="\([^"]*\)".*/\1/p' "$log" | sed 's/%20/ /g; s/ /\\ /g')
  echo "${output// /\\ }: ${included//$'\n'/ }" >"$depfile"
fi
