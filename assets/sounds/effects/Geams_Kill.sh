# A dizzy bee tumbles away.
motor 0 -2 0.8 420:130 1800 tremolo 13 70
tone 0 0 0.8 sine 1400:420 tremolo 13 50 fade h 0.03 0.8 0.45
