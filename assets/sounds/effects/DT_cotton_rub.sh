# Four quick, small rubs.
stroke 0 0 0.17 1300 3600
stroke 0.16 -3 0.17 900 2600
stroke 0.32 0 0.17 1300 3600
stroke 0.48 -4 0.2 900 2600
