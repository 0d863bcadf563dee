#!/usr/bin/env bash
# Takes the README's screenshots with the driver. Build first.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs

# shoot NAME COMMAND...
shoot() {
  local name=$1
  shift
  printf '%s\n' 'reply isLoadinterstitialAd YES' 'launch 512 384' "$@" "shot docs/$name.png" |
    build/mervaline-drive | { ! grep -E '"(error|missing)"'; }
}

shoot title 'wait 11'
shoot rooms 'wait 11' 'down 769 375' up 'wait 1'
shoot living-room 'level 1' 'play 11'
shoot kitchen 'level 3' 'play 10'
shoot library 'level 5' 'play 9'
shoot garden 'level 6' 'play 12'
