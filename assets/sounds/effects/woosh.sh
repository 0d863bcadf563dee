# A rush of air, up and away.
whoosh 0 0 0.35 400 2200
whoosh 0.2 0 0.42 2400 600
