# The chain clunks, the water rushes and swirls down, and the drain gurgles.
# level: -24
knock 0 -6 0.1 330
noise 0.1 0 2 300 3800 tremolo 5 25 fade h 0.35 2 1.1
whoosh 0.5 -3 2 1800 300
stream 0.2 -3 2 150 350 2000
bubbles 1.8 0 1.1 16 170 460
plop 2.95 -6 0.14 260 620
