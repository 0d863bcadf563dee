# A tool arrives with a hop.
whoosh 0 0 0.35 600 2400
plop 0.24 -3 0.14 392 659
