# A stiff brush scrubs briskly.
for at in 0 0.33 0.66; do
  bristles $at 0 0.18 2200 7000
  bristles "$(calc "$at + 0.16")" -3 0.18 1400 4800
done
