/*
 * Builds the shared actions out of scalings, moves and delays, and takes nodes out of play.
 */
#include "screens/motions.h"

#include "app/design.h"

namespace mervaline {

Action BounceThen(Action then) {
  // The bounce lasts 0.4 s before `then` runs.
  return Sequence(ScaleTo(0.2F, 1.1F, Ease::kBackOut), ScaleTo(0.2F, 1, Ease::kBackOut),
                  std::move(then));
}

Action Pulse(float peak, float rest, float seconds) {
  return Forever(ScaleTo(seconds, peak), ScaleTo(seconds, rest));
}

Action Breathe() {
  // One round lasts 2.5 s, including the rest.
  return Forever(ScaleTo(1, 0.9F, Ease::kElasticIn), ScaleTo(1, 1, Ease::kElasticOut), Delay(0.5F));
}

Action Squash() {
  return Sequence(ScaleTo(0.1F, {0.8F, 1}), ScaleTo(0.1F, {1, 0.8F}), ScaleTo(0.1F, 1),
                  ScaleTo(0.1F, {1.1F, 0.9F}), ScaleTo(0.1F, {0.9F, 1}), ScaleTo(0.1F, 1));
}

Action SlideBy(Vec2 by) { return MoveBy(1, by, Ease::kBackInOut); }

void Park(Node& node) {
  // A move still running would carry the node back from ParkPos.
  node.StopAllActions();
  node.SetOpacity(0);
  node.SetPosition(ParkPos);
}

}  // namespace mervaline
