# A sponge slurps up water.
whoosh 0 -8 0.36 500 2400
bubbles 0 0 0.15 9 350 700
bubbles 0.14 -2 0.17 12 700 1600
