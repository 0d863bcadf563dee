# Something drops into water, and the splashes fall back.
# level: -25
plop 0 -2 0.14 200 520
noise 0.01 0 0.4 700 6000 fade t 0.015 0.4 0.38
bubbles 0.05 -1 0.75 60 500 3200 fade t 0.02 0.75 0.65
