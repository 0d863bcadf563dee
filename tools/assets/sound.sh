#!/usr/bin/env bash
# Renders one voice (.txt), tune (.abc) or effect (.sh) as MP3 or Ogg: sound.sh SOURCE OUTPUT
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C
source=$(realpath -m "$1") output=$(realpath -m "$2")
tools=$(dirname "$(realpath "$0")")
sound_font=${SOUND_FONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}

readonly rate=44100
readonly ceiling=-7 # No peak is higher, in dB: that leaves room for the sounds played over it.

work=$(mktemp -d)
trap '(($? == 0)) || echo "cannot render $source" >&2; rm -rf "$work"' EXIT
cd "$work"

# Repeatable and undithered. Work files are in sox's own 32-bit format.
sox() { command sox -R -D -V1 "$@"; }

fail() {
  echo "$1" >&2
  exit 1
}

# setting NAME [DEFAULT]: the value of the source's comment line "# NAME: VALUE" ("%" in ABC).
setting() {
  local value
  value=$(sed -n "s/^[#%] $1: *//p" "$source")
  echo "${value:-${2:-}}"
}

# Each of the three renderers leaves its result in raw.sox.

render_voice() {
  grep -v '^#' "$source" >words.txt
  text2wave words.txt -o speech.wav -eval "(begin (voice_cmu_us_slt_arctic_hts)
    (set! hts_engine_params (cons '(\"-r\" $(setting speed 1)) hts_engine_params)))"
  # Shortens the pauses, then evens out the syllables and tames the peaks, so that the words carry
  # on a small speaker.
  sox speech.wav raw.sox gain -n -9 rate $rate highpass 90 treble +2 3000 gain -n -6 \
    silence -l 1 0.002 -52d -1 0.25 -52d reverse silence 1 0.01 -46d reverse \
    compand 0.01,0.08 6:-70,-70,-28,-28,0,-14 0 -90 0.01 gain -n -6 \
    compand 0.0002,0.015 3:-70,-70,-13,-13,0,-11 0 -90 0.002
}

render_tune() {
  # abc2midi carries on after most errors, and exits with success.
  abc2midi "$source" -o tune.mid >abc.log || fail "$(cat abc.log)"
  if grep -E '^(Error|Warning)' abc.log >&2; then exit 1; fi
  [ -r "$sound_font" ] || fail "no sound font at $sound_font"
  fluidsynth -niq -r $rate -g 0.4 -O s32 -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -F tune.wav "$sound_font" tune.mid
  sox tune.wav raw.sox remix - highpass 45
}

render_effect() {
  # shellcheck source=assets/sounds/kit.sh
  source "$tools/../../assets/sounds/kit.sh"
  # shellcheck source=/dev/null
  source "$source"
  sox -n -r $rate -c 1 silence.sox trim 0 1s # Mixing takes two inputs or more.
  sox -m silence.sox layer*.sox raw.sox highpass 60 lowpass 11000
}

case $source in
  *.txt) render_voice; level=$(setting level -19) ;;
  *.abc) render_tune; level=$(setting level -29) ;;
  *.sh) render_effect; level=$(setting level -27) ;;
  *) fail "not a voice, a tune or an effect" ;;
esac

loop=$(setting loop) length=$(setting length)
if [ -n "$loop" ]; then
  # What rings on past the end is laid over the beginning, so the join is like any other moment.
  sox raw.sox body.sox trim 0 "$loop"
  sox raw.sox tail.sox trim "$loop"
  sox -m body.sox tail.sox shaped.sox trim 0 "$loop"
else
  cut=()
  [ -z "$length" ] || cut=(fade h 0 "$length" 0.4)
  sox raw.sox shaped.sox gain -n -6 "${cut[@]}" \
    reverse silence 1 0.002 -56d fade h 0.015 reverse fade h 0.002 pad 0.003 0.01
fi

# Brings the loudest fifth of a second to the level, unless a peak would then pass the ceiling.
gain=$(sox shaped.sox -n pad 1 1 stats -w 0.2 2>&1 | awk -v level="$level" -v ceiling=$ceiling '
  /^Pk lev dB/ { peak = $4 }
  /^RMS Pk dB/ { loudness = $4 }
  END {
    if (peak !~ /[0-9]/ || peak + 0 < -70) exit 1
    print (level - loudness < ceiling - peak) ? level - loudness : ceiling - peak
  }') || fail "the sound is silent"
sox shaped.sox -b 16 final.wav gain "$gain"

if [[ $output == *.ogg ]]; then
  sox final.wav -C 5 encoded.ogg
else
  # Unlike sox, lame notes how much padding it added, and the decoder drops it: loops need that.
  lame --quiet --noreplaygain -m m -b 128 final.wav encoded.mp3
fi
mv encoded.* "$output"
