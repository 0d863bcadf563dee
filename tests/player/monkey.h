#pragma once

#include <cstdint>

#include "engine/random.h"
#include "platform/headless/harness.h"

namespace mervaline {

// Plays as a toddler does: roughly, impatiently, and mostly on and near things on the screen.
// It never leaves a level.
class Monkey {
 public:
  Monkey(TouchScreen& screen, std::uint32_t seed) : screen_(screen), random_(seed) {}

  // Finishes its last gesture, and ends with no finger down.
  void PlayFor(double seconds);

 private:
  void Gesture();
  void Mash();
  void Drag();
  void Scrub();
  void PressHome();
  void GoToBackground();
  void LetGo();
  void Down(Vec2 point);
  void Idle(int most_steps);
  Vec2 Somewhere();
  Vec2 Near(Vec2 point, float reach);
  bool Chance(int percent) { return random_.Int(1, 100) <= percent; }

  TouchScreen& screen_;
  Random random_;
  Vec2 finger_;
};

}  // namespace mervaline
