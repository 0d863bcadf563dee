# Boing!
tone 0 0 0.45 triangle 196:587 tremolo 22 75 fade t 0.008 0.45 0.4
tone 0 -11 0.3 sine 392:900 tremolo 22 75 fade t 0.008 0.3 0.28
