# Plip, plop. It is played once for a falling thing, and looped for the dropper.
# loop: 0.6
plop 0.03 0 0.13 620 1500
plop 0.33 -3 0.14 480 1150
stream 0 -22 0.8 50 1200 3000
