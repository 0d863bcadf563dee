# Cloth drawn aside, its rings rattling along the rail.
stroke 0 -2 0.85 500 2800
grains 0.05 0 0.7 34 2400 4200 70 0 fade h 0.15 0.7 0.25
knock 0.72 -9 0.06 1100
