#include "player/chores.h"

namespace mervaline {

Chores KitchenChores() { return {}; }

}  // namespace mervaline
