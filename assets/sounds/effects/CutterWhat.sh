# Garden shears: snip, snip.
for at in 0 0.26; do
  noise $at -6 0.1 2500 7000 fade t 0.08 0.1 0.015
  grains "$(calc "$at + 0.09")" -2 0.01 5 2200 5200 130 0
  knock "$(calc "$at + 0.09")" 0 0.04 900
done
