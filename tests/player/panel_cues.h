#pragma once

#include "player/chores.h"

// How the living room, the bedroom and the store room tell a child what to do.
namespace mervaline {

// Tap where the hand taps: it shrinks only then.
inline Chore TapWithTheHand() {
  return {.take = "hand_pointer.png", .ready = [](const Node& hand) { return hand.scale().x < 1; }};
}

inline bool UnderAnArrow(const Node& thing) {
  return Find("arrow.png", [&thing](const Node& arrow) {
           return InSight(arrow) && (CentreOf(arrow) - CentreOf(thing)).Length() < 35;
         }) != nullptr;
}

inline bool Dirty(const Node& dirt) { return dirt.opacity() > 0; }
inline bool Dry(const Node& dirt) { return dirt.opacity() > 240; }

}  // namespace mervaline
