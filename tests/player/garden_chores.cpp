#include "player/chores.h"

namespace mervaline {

Chores GardenChores() { return {}; }

}  // namespace mervaline
