# A swatter's swish and soft slap.
whoosh 0 -7 0.18 900 2600
noise 0.15 0 0.08 400 3500 fade t 0.003 0.08 0.075
plop 0.15 -4 0.08 260 150
