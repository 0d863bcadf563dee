# Writes a shower of tiny ringing tones in sox's text format. One that rises as it dies away is a
# bubble; one that lasts a few cycles is the tick of a bristle or a pebble.
#
# Variables: rate, seed, seconds, count, low and high (Hz), cycles (until a grain has died away),
# rise (the share by which its pitch has risen by then).

# Our own generator, because rand() differs from one awk to the next.
function random() {
  seed = (seed * 16807) % 2147483647
  return seed / 2147483647
}

BEGIN {
  seed = 48271 * (seed + 1000)
  for (grain = 0; grain < count; grain++) {
    start = int((grain + random()) / count * seconds * rate)
    pitch = low * (high / low) ^ random()
    strength = 0.02 + 0.08 * random() ^ 2
    samples = int(cycles / pitch * rate)
    phase = 0
    for (i = 0; i < samples; i++) {
      age = i / samples
      phase += 6.2831853 * pitch * (1 + rise * age) / rate
      wave[start + i] += strength * sin(phase) * (1 - exp(-60 * age)) * exp(-4 * age) * (1 - age)
    }
    if (start + samples > total) total = start + samples
  }
  if (total < seconds * rate) total = seconds * rate + 1
  print "; Sample Rate " rate
  print "; Channels 1"
  for (i = 0; i < total; i++) printf "0 %.6f\n", wave[i]
}
