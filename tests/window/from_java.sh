#!/usr/bin/env bash
# Lets a Java side load the library and run the game to its main menu, where a key ends it.
# Run it under xvfb-run: from_java.sh JAVA STAND_INS LIBRARY_FOLDER
set -euo pipefail
scratch=$(mktemp -d)
trap 'cat "$scratch/calls"; rm -rf "$scratch"' EXIT

XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy timeout 120 \
  "$1" -Xcheck:jni -cp "$2" -Djava.library.path="$3" org.pelmora.cpp.AppActivity >"$scratch/calls" &
java=$!
while kill -0 $java 2>/dev/null; do
  xdotool key space # Without a window manager, keys go to the window under the pointer.
  sleep 1
done
wait $java
grep -q 'AppOpenMethod, hideBanner, isIconLoaded, showIconAd 30 50 100 100' "$scratch/calls"
