# Two chirps, like a question.
plop 0 0 0.09 784 1047
plop 0.1 -1 0.16 1047 1568
