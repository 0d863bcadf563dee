# A picture shrinks away.
whoosh 0 -5 0.4 3000 700
plop 0 -2 0.14 1047 784
plop 0.13 -1 0.14 784 587
plop 0.26 0 0.2 523 392
