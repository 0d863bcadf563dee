#pragma once

#include <cstdint>
#include <optional>

#include "engine/director.h"

namespace mervaline {

// Turns a mouse and any number of fingers into the game's one touch.
class TouchFilter {
 public:
  using Finger = std::int64_t;

  explicit TouchFilter(Director& director) : director_(director) {}

  // Points are in design units, times in seconds.
  void Down(Finger finger, Vec2 point, double time);
  void Move(Finger finger, Vec2 point, double time);
  void Up(Finger finger);
  void EndTouch();
  // Passes on the latest move, so that a fast mouse scrubs no faster than a finger.
  void BeforeStep();

 private:
  void PassOnMove();

  Director& director_;
  std::optional<Finger> finger_;
  std::optional<Vec2> move_;
  bool moved_since_step_ = false;
  Vec2 resting_at_;
  double resting_since_ = 0;
};

}  // namespace mervaline
