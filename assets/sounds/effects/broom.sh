# Six sweeps of a broom.
for at in 0 1.32 2.64; do
  bristles $at 0 0.64 800 4200
  bristles "$(calc "$at + 0.68")" -4 0.58 600 3000
done
