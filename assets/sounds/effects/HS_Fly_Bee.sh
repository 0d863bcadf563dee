# A bee wanders by. Two pitches, a little apart, make the buzz waver.
# level: -30
motor 0 0 1.5 205:235 2600 highpass 300 tremolo 7 35
motor 0 -6 1.5 212:228 1800 tremolo 3 50
