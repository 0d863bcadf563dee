# A tap running into a basin.
# loop: 3
stream 0 0 3.2 260 500 3400
noise 0 -10 3.2 250 900 fade q 0.2 3.2 0.2
