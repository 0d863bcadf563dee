#pragma once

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

inline Ticks ToTicks(double seconds) { return std::llround(seconds * 100'000) * 3; }

}  // namespace mervaline
