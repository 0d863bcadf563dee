#pragma once

#include <cstdint>
#include <random>

namespace mervaline {

// The standard distributions differ between libraries, and a seed must replay anywhere.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int Int(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
  }
  // The upper end excluded.
  float Real(float low, float high) {
    constexpr float kRange = 1 << 20;
    return low + (high - low) * (static_cast<float>(engine_() >> 12) / kRange);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace mervaline
