# A bright little tick.
knock 0 0 0.08 1047
