#pragma once

#include "engine/engine.h"

// The small movements that the whole game shares.
namespace mervaline {

// A button's press.
Action BounceThen(Action then);

// For ever: to `peak` and back to `rest`, taking `seconds` each way.
Action Pulse(float peak = 1.1F, float rest = 1, float seconds = 0.5F);

// For ever: the wobble of a button that waits to be pressed.
Action Breathe();

// The jolt of something that has been hit or filled; 0.6 s.
Action Squash();

// How tools and panels come and go; 1 s.
Action SlideBy(Vec2 by);

// Stops the node, and puts it out of sight and out of reach.
void Park(Node& node);

}  // namespace mervaline
