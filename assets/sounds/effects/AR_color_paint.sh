# A wet paint brush, up and down.
stroke 0 0 0.48 500 2200
stroke 0.44 -2 0.48 400 1700
bubbles 0.05 -9 0.8 45 1500 4000 fade h 0.2 0.8 0.3
