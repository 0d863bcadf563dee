# A plunger squelches down and pops free.
stroke 0 -5 0.28 200 900
bubbles 0.02 -4 0.22 12 200 600
plop 0.32 0 0.14 170 620
bubbles 0.38 -12 0.12 6 800 1800
