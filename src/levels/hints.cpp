/*
 * Builds each hint as a queue on one node: the pose is set at once, then come the delay and the
 * repeated motion.
 */
#include "levels/hints.h"

#include "app/design.h"

namespace mervaline {

void OneWayHandMove(Node& hand, Vec2 from, Vec2 to, HintTiming timing) {
  // Place(from) comes after the fade, so the jump back to the start is not seen between rounds.
  const Action drag = Sequence(FadeIn(0), MoveTo(1, to), FadeOut(0.5F), Place(from));
  hand.SetPosition(from);
  hand.SetScale(timing.scale);
  hand.After(timing.delay, Repeat(timing.repeat, drag), FadeOut(0), Place(ParkPos));
}

void HandTapEffect(Node& hand, Vec2 at, HintTiming timing) {
  // At scale 1 a tap shrinks the hand to 0.9 and back in 0.6 seconds.
  const Action tap = Sequence(ScaleTo(0.3F, timing.scale - 0.1F), ScaleTo(0.3F, timing.scale));
  hand.SetPosition(at);
  hand.SetOpacity(0);
  hand.After(timing.delay, FadeIn(0), Repeat(timing.repeat, tap));
}

void ArrowIndication(Node& arrow, Vec2 at, HintTiming timing) {
  arrow.SetOpacity(kOpaque);
  arrow.SetScale(timing.scale);
  arrow.SetPosition(at);
  arrow.After(timing.delay, Show(), Repeat(timing.repeat, JumpBy(0.7F, {0, 0}, 10)), Hide(),
              Place(ParkPos));
}

void Round1Indi1(Node& ring, Vec2 at, Action round, HintTiming timing) {
  ring.SetScale(timing.scale);
  ring.SetPosition(at);
  ring.After(timing.delay, FadeIn(0.1F), Repeat(timing.repeat, std::move(round)), FadeOut(0),
             Place(ParkPos));
}

}  // namespace mervaline
