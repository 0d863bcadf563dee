# A spade bites, and grit slides off it.
grains 0 -6 0.02 4 1300 3300 200 0
bristles 0 0 0.3 900 5000
plop 0.04 -5 0.12 200 120
crackle 0.25 -3 0.38 60 500 3000 fade t 0.02 0.38 0.3
