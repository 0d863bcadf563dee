#include "player/chores.h"

namespace mervaline {

Chores TerraceChores() { return {}; }

}  // namespace mervaline
