# Standing water glugs down a drain.
plop 0 0 0.13 240 520
plop 0.13 -1 0.13 210 470
plop 0.27 -2 0.14 190 420
stream 0 -5 1 70 300 1300
