# A round blip, heard at every pick.
# level: -28
plop 0 0 0.11 587 880
plop 0 -13 0.06 1175 1760
