# A tool swings home and bounces once.
# level: -29
whoosh 0 0 0.4 1600 500
knock 0.36 -2 0.08 523
knock 0.47 -8 0.08 440
