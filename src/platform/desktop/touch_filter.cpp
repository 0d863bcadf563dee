/*
 * Follows one finger at a time and passes its touch on to the director. Moves are held back and go
 * out at most once a step, the newest replacing the ones before.
 */
#include "platform/desktop/touch_filter.h"

namespace mervaline {
namespace {

// A finger that trembles no further than this for this long is a resting palm.
constexpr float kTremble = 8;
constexpr double kRestSeconds = 1;

}  // namespace

void TouchFilter::Down(Finger finger, Vec2 point, double time) {
  // If the held finger has been at rest since 10.0, another is dropped at 10.5 but takes over at
  // 11.0.
  if (finger_ && finger_ != finger && time - resting_since_ < kRestSeconds) return;
  EndTouch();
  finger_ = finger;
  resting_at_ = point;
  resting_since_ = time;
  director_.TouchBegan(point);
}

void TouchFilter::Move(Finger finger, Vec2 point, double time) {
  if (finger_ != finger) return;
  move_ = point;
  if ((point - resting_at_).Length() > kTremble) {
    resting_at_ = point;
    resting_since_ = time;
  }
}

void TouchFilter::Up(Finger finger) {
  if (finger_ == finger) EndTouch();
}

void TouchFilter::EndTouch() {
  // A waiting move goes out before the end, so a quick stroke keeps its last point, unless this
  // step has already had one.
  PassOnMove();
  move_.reset();
  finger_.reset();
  director_.TouchEnded();
}

void TouchFilter::BeforeStep() {
  PassOnMove();
  moved_since_step_ = false;
}

void TouchFilter::PassOnMove() {
  if (!move_ || moved_since_step_) return;
  moved_since_step_ = true;
  director_.TouchMoved(*move_);
  move_.reset();
}

}  // namespace mervaline
