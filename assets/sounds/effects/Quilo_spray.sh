# A spray's even hiss. It is looped, or started again every 0.34 s, so two of them overlap.
# loop: 0.68
# level: -32
noise 0 0 0.78 2600 8000 fade q 0.1 0.78 0.1
