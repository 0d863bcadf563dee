#include "player/chores.h"

namespace mervaline {

Chores BedroomChores() { return {}; }

}  // namespace mervaline
