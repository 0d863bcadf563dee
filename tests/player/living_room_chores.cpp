#include "player/chores.h"

namespace mervaline {

Chores LivingRoomChores() { return {}; }

}  // namespace mervaline
