# A cloth polishes glass until it squeaks.
stroke 0 -2 0.5 700 3000
stroke 0.48 -3 0.5 550 2400
tone 0.14 -6 0.18 triangle 1150:1500 tremolo 55 60 fade h 0.06 0.18 0.08
tone 0.62 -8 0.18 triangle 1400:1050 tremolo 48 60 fade h 0.06 0.18 0.08
