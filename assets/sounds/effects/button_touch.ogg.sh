# The play button: a round blip and its answer.
plop 0 0 0.11 587 880
plop 0.07 -3 0.13 784 1175
