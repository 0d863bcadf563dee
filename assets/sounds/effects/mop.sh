# A wet mop slops to and fro.
stroke 0 0 0.52 250 1500
stroke 0.48 -2 0.52 200 1200
bubbles 0.08 -2 0.3 20 400 1600
bubbles 0.56 -4 0.3 20 350 1300
