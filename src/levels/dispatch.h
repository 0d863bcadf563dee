#pragma once

namespace mervaline {

// Replaces the running scene with the room of that level. Any other number changes nothing.
void OpenRoom(int level);

}  // namespace mervaline
