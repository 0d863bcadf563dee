#include "player/chores.h"

namespace mervaline {

Chores LibraryChores() { return {}; }

}  // namespace mervaline
