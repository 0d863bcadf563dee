#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player/looking.h"

namespace mervaline {

// One thing that a child would know to do in a room, told by what can be seen. A chore is due when
// something to take is in sight and ready, and it has a pending target. Patterns are those of
// Matches. Points and offsets are the room's own, whatever a banner does to it.
struct Chore {
  // What to put the finger on.
  std::string_view take;
  NodeTest ready{};
  // Where to touch it, if not in its middle.
  std::optional<Vec2> take_at{};

  // What to drag it to. With neither a target nor a place, the chore is a tap.
  std::string_view target{};
  // Which targets still need it. The finger rubs one until it is done or the thing leaves the hand.
  NodeTest pending{};
  // For things that each have their own place: only the target whose picture has the same number.
  bool same_number = false;
  // Where to drag it, if not to the middle of the target.
  std::optional<Vec2> place{};
  // Where the thing's working end is, from the finger.
  Vec2 grip{};
};

// Of those that are due, the player does the one that it has tried least lately.
using Chores = std::vector<Chore>;

Chores LivingRoomChores();
Chores BedroomChores();
Chores KitchenChores();
Chores ToiletChores();
Chores LibraryChores();
Chores GardenChores();
Chores TerraceChores();
Chores StoreRoomChores();

}  // namespace mervaline
