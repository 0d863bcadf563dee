# Paste sputters out of a tube.
tone 0 -4 0.6 sawtooth 48:26 bandpass 750 3q fade h 0.08 0.6 0.2
bubbles 0.05 -2 0.55 30 500 1800 fade h 0.1 0.55 0.1
stroke 0 -12 0.65 1500 4000
plop 0.62 0 0.09 300 800
