#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mervaline {

// Time is counted in whole ticks, so that nothing drifts. A step of 1/60 s and every duration
// written with up to five decimals are both whole numbers of ticks.
using Ticks = std::int64_t;

constexpr Ticks kTicksPerSecond = 300'000;
constexpr int kStepsPerSecond = 60;
constexpr Ticks kTicksPerStep = kTicksPerSecond / kStepsPerSecond;
constexpr float kStepSeconds = 1.F / kStepsPerSecond;

// A longer time, even one that a file gives, counts as this: over three centuries, and far from
// what the count of ticks can hold.
constexpr double kLongestSeconds = 1e10;

inline Ticks ToTicks(double seconds) {
  if (std::isnan(seconds)) return 0;
  return std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * 100'000) * 3;
}

}  // namespace mervaline
