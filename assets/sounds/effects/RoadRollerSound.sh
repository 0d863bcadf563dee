# A lawn mower putters through the grass.
# level: -26
motor 0 0 3 92:100 1100 tremolo 23 85
noise 0 -4 3 300 1800 tremolo 23 90 fade h 0.15 3 0.35
crackle 0.2 -10 2.6 420 2000 6000 fade h 0.3 2.6 0.4
