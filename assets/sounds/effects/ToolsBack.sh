# A tool floats home and settles.
# level: -29
whoosh 0 0 0.45 2000 450
knock 0.42 -2 0.09 392
