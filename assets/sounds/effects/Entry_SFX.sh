# A tool zips into place.
# level: -29
whoosh 0 0 0.38 600 3200
plop 0.27 -5 0.12 523 784
