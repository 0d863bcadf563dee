# One long puff of air freshener.
# level: -29
knock 0 -10 0.03 1300
noise 0.02 0 0.95 3800 9500 fade h 0.04 0.95 0.45
