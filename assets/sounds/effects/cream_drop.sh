# Thick soap glugs from a bottle.
plop 0 0 0.16 220 560
plop 0.2 -2 0.16 260 640
plop 0.42 -5 0.15 310 760
bubbles 0.05 -14 0.5 18 900 2400
