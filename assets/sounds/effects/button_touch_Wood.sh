# A knuckle on a wood block.
knock 0 0 0.12 587
