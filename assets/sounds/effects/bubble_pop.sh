# A soap bubble bursts.
plop 0 0 0.09 420 1400
noise 0 -14 0.02 1500 6000 fade t 0.002 0.02 0.017
