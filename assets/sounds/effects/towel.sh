# A soft, dry cloth, there and back.
stroke 0 0 0.33 600 2800
stroke 0.3 -2 0.33 400 2000
