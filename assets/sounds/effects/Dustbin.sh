# Litter is tossed, and lands in the bin a second later.
crackle 0 -5 0.2 45 1200 5500 fade h 0.02 0.2 0.12
whoosh 0.1 -12 0.6 1800 600
knock 0.95 0 0.2 210
knock 1.1 -8 0.13 260
crackle 0.95 -9 0.25 30 900 4000 fade t 0 0.25 0.2
