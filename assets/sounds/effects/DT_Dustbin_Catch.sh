# Leaves and clippings, gathered up.
bristles 0 -3 0.3 900 4500
crackle 0.1 0 0.55 70 1200 6000 fade h 0.05 0.55 0.35
plop 0.42 -6 0.14 240 140
