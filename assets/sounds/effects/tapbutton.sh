# A button goes down and comes up.
knock 0 0 0.07 659
knock 0.07 -4 0.09 880
