#!/usr/bin/env bash
# Drives the real program with a real mouse and keyboard, from the splash to the level select and
# out again. Run it under xvfb-run: menus.sh PROGRAM
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $game 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT

cd "$scratch"
XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy "$1" --verbose 2>log &
game=$!

# Repeats a command until the log has had a line that often.
until_logged() {
  local line=$1 times=$2
  shift 2
  for _ in {1..240}; do
    (($(grep -cx "$line" log) >= times)) && return
    "$@"
    sleep 0.5
  done
  echo "never came: $line" >&2
  exit 1
}

until_logged "screen: MainScreen" 1 true
window=$(xdotool search --name '^mervaline$')
xdotool windowfocus --sync "$window" windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 720

# None of these may end the game.
xdotool key shift key ctrl key XF86AudioRaiseVolume key XF86AudioPlay

# The play button, at (769, 375) of the stretched design space.
until_logged "screen: LevelScreen" 1 xdotool mousemove --window "$window" 961 368 click 1 sleep 1.5
xdotool key Escape
until_logged "screen: MainScreen" 2 true
xdotool key space
wait "$game"

grep -q '"FirstTimeRateUs": true' mervaline/settings.json
! grep -q '^mervaline:' log
