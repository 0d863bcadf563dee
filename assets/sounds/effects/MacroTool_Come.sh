# Something slides in or out, with a breath of slide whistle.
# level: -29
whoosh 0.05 0 0.8 350 2200
tone 0.2 -12 0.5 sine 392:784 fade h 0.2 0.5 0.25
