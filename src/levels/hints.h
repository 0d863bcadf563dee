#pragma once

#include "engine/engine.h"

// How the hand, the arrows and the rings show what to do next. Each runs until it is parked, or
// for `repeat` rounds.
namespace mervaline {

struct HintTiming {
  float delay = 0;
  float scale = 1;
  int repeat = kForever;
};

// The hand drags from one point to another.
void OneWayHandMove(Node& hand, Vec2 from, Vec2 to, HintTiming timing = {});

// The hand taps on a point.
void HandTapEffect(Node& hand, Vec2 at, HintTiming timing = {});

// The arrow bounces.
void ArrowIndication(Node& arrow, Vec2 at, HintTiming timing = {});

// The ring fades in, and repeats `round`.
void Round1Indi1(Node& ring, Vec2 at, Action round, HintTiming timing = {});

}  // namespace mervaline
