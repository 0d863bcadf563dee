# A thin trickle from a jug.
# loop: 2.4
stream 0 0 2.6 55 800 2800
