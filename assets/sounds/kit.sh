# shellcheck shell=bash disable=SC2154 # sound.sh sets rate and tools.
# What the effects are made of. Every call adds layers to the mix, and all begin alike:
#   AT       when the layer starts, in seconds
#   DB       its peak, in dB relative to the other layers (0 or less)
#   SECONDS  how long it lasts
# Pitches are in Hz. EFFECT... stands for any sox effects.

layers=0

calc() { awk "BEGIN { print $1 }"; }

# layer AT DB INPUT EFFECT...
layer() {
  local at=$1 db=$2 input=$3
  shift 3
  layers=$((layers + 1))
  sox -r "$rate" -c 1 "$input" "layer$layers.sox" "$@" gain -n "$((db - 3))" pad "$at"
}

# --- Materials ---

# noise AT DB SECONDS LOW HIGH EFFECT...: a band of noise, another stretch of it for each layer.
noise() {
  local skip=$((layers * 36000))s
  layer "$1" "$2" -n synth 30 pinknoise trim "$skip" "$3" gain -18 \
    highpass "$4" highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"
}

# tone AT DB SECONDS WAVE PITCH EFFECT...: the pitch may glide, as in 300:600.
tone() { layer "$1" "$2" -n synth "$3" "$4" "$5" gain -24 "${@:6}"; }

# grains AT DB SECONDS COUNT LOW HIGH CYCLES RISE EFFECT...: see tools/assets/grains.awk.
grains() {
  awk -v rate="$rate" -v seed="$layers" -v seconds="$3" -v count="$4" -v low="$5" -v high="$6" \
    -v cycles="$7" -v rise="$8" -f "$tools/grains.awk" >grains.dat
  layer "$1" "$2" grains.dat "${@:9}"
}

# bubbles AT DB SECONDS COUNT LOW HIGH EFFECT...
bubbles() { grains "${@:1:6}" 45 0.7 "${@:7}"; }

# crackle AT DB SECONDS COUNT LOW HIGH EFFECT...
crackle() { grains "${@:1:6}" 7 0 "${@:7}"; }

# --- Gestures ---

# plop AT DB SECONDS FROM TO: one drop or bubble, gliding between two pitches.
plop() { tone "$1" "$2" "$3" sine "$4:$5" fade h 0.003 fade t 0 "$3" "$3" fade t 0 "$3" "$3"; }

# knock AT DB SECONDS PITCH: something hollow and wooden, struck once.
knock() {
  plop "$1" "$2" "$3" "$4" "$(calc "$4 * 0.94")"
  plop "$1" $(($2 - 8)) "$(calc "$3 / 2")" "$(calc "$4 * 2.57")" "$(calc "$4 * 2.5")"
  noise "$1" $(($2 - 9)) 0.025 "$4" 4500 fade t 0.002 0.025 0.022
}

# stroke AT DB SECONDS LOW HIGH EFFECT...: noise that swells and dies, as of cloth on a surface.
stroke() { noise "$@" fade h "$(calc "$3 * 0.35")" "$3" "$(calc "$3 * 0.6")"; }

# bristles AT DB SECONDS LOW HIGH: a stroke of something stiff.
bristles() {
  stroke "$@"
  crackle "$1" $(($2 - 1)) "$3" "$(calc "int($3 * 600)")" "$4" "$5" \
    fade h "$(calc "$3 * 0.3")" "$3" "$(calc "$3 * 0.6")"
}

# whoosh AT DB SECONDS FROM TO: air rushing by, its pitch moving.
whoosh() {
  local step pitch
  for step in 0 1 2 3 4 5; do
    pitch=$(calc "$4 * ($5 / $4) ^ ($step / 5)")
    stroke "$(calc "$1 + $3 * $step / 10")" $(($2 - (2 * step - 5) ** 2 / 4)) "$(calc "$3 / 2")" \
      "$(calc "$pitch * 0.85")" "$(calc "$pitch * 1.2")"
  done
}

# stream AT DB SECONDS BUBBLES LOW HIGH: running water, with so many bubbles a second. Its first and
# last 0.2 s fade, so a stream 0.2 s longer than its loop runs on evenly.
stream() {
  bubbles "$1" "$2" "$3" "$(calc "int($3 * $4)")" "$5" "$6" fade q 0.2 "$3" 0.2
  noise "$1" $(($2 - 12)) "$3" "$(calc "$5 * 2")" "$(calc "$6 * 2")" fade q 0.2 "$3" 0.2
}

# motor AT DB SECONDS PITCH BRIGHTNESS EFFECT...: a hum, with overtones up to BRIGHTNESS.
motor() { tone "$1" "$2" "$3" sawtooth "$4" lowpass "$5" "${@:6}" fade h 0.12 "$3" 0.25; }
