# Water gushes through a hose.
# level: -25
noise 0 -2 2.1 900 5000 tremolo 9 35 fade h 0.15 2.1 0.4
stream 0 0 2.1 120 220 1100
