# A soapy sponge: two squashy rubs, and fizzing foam.
stroke 0 0 0.4 450 2000
stroke 0.38 -2 0.4 600 2600
bubbles 0 -4 0.76 90 1800 6000 tremolo 2.6 60 fade h 0.1 0.76 0.2
