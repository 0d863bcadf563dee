# A thing springs into its place and wobbles.
plop 0 0 0.12 330 784
tone 0.08 -4 0.42 triangle 740:784 tremolo 14 80 fade t 0.01 0.42 0.4
