# A vacuum cleaner: hum, whine and rushing air. It starts again every one or two seconds.
# level: -28
motor 0 0 2.2 147 1000
motor 0 -17 2.2 1176:1200 2500
noise 0 -1 2.2 500 3200 fade h 0.15 2.2 0.25
