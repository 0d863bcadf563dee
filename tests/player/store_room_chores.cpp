#include "player/chores.h"

namespace mervaline {

Chores StoreRoomChores() { return {}; }

}  // namespace mervaline
