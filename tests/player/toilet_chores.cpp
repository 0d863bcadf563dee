#include "player/chores.h"

namespace mervaline {

Chores ToiletChores() { return {}; }

}  // namespace mervaline
