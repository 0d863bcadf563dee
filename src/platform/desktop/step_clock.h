#pragma once

#include <algorithm>

#include "engine/ticks.h"

namespace mervaline {

// Turns real time into fixed steps.
class StepClock {
 public:
  // How many steps are due now that `seconds` more have passed.
  int Advance(double seconds) {
    constexpr double kLongestCatchUp = 0.25;
    owed_ = std::min(owed_ + seconds * kStepsPerSecond, kLongestCatchUp * kStepsPerSecond);
    const int steps = static_cast<int>(owed_);
    owed_ -= steps;
    return steps;
  }

 private:
  double owed_ = 0;  // In steps.
};

}  // namespace mervaline
