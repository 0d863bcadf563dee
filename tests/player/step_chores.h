#pragma once

#include "player/chores.h"

// The chores that the kitchen, the toilet and the library have in common. `grip` is a Chore's.
namespace mervaline::step_chores {

constexpr int kUntouched = 255;
constexpr int kDone = 254;

inline Chore Hit(std::string_view tool, std::string_view targets, Vec2 grip) {
  return {.take = tool, .target = targets, .pending = OpacityIs(kUntouched), .grip = grip};
}

inline Chore Scrub(std::string_view tool, std::string_view dirt, Vec2 grip) {
  return {.take = tool, .target = dirt, .pending = InSight, .grip = grip};
}

inline Chore Bring(std::string_view thing, Vec2 place, Vec2 grip) {
  return {.take = thing, .ready = OpacityIs(kUntouched), .place = place, .grip = grip};
}

// Things that are waiting to be tidied away pulse.
inline bool Pulses(const Node& thing) { return thing.IsBusy() && thing.opacity() == kUntouched; }

inline Chore Bin(std::string_view litter, Vec2 bin, Vec2 grip) {
  return {.take = litter, .ready = Pulses, .place = bin, .grip = grip};
}

inline Chore PutBack(std::string_view things, std::string_view shadows, Vec2 grip,
                     NodeTest ready = OpacityIs(kUntouched)) {
  return {.take = things,
          .ready = std::move(ready),
          .target = shadows,
          .pending = [](const Node& shadow) { return shadow.opacity() != kDone; },
          .same_number = true,
          .grip = grip};
}

// Taps exactly where the hint's fingertip does, while it does.
inline Chore TapWithTheHand(Vec2 at) {
  return {.take = "hand_pointer_kvzov.png",
          .ready = [at](const Node& hand) { return (hand.position() - at).Length() < 1; },
          .take_at = at};
}

}  // namespace mervaline::step_chores
