# A tool slips back.
whoosh 0 0 0.35 2400 600
plop 0.24 -3 0.14 659 392
