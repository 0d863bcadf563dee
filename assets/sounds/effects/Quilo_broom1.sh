# A light duster, there and back.
bristles 0 0 0.42 1800 6500
bristles 0.41 -3 0.42 1300 5000
