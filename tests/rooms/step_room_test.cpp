#include "rooms/play_through.h"

namespace mervaline {

INSTANTIATE_TEST_SUITE_P(StepRoom, PlayThrough, testing::Values(3, 4, 5));

}  // namespace mervaline
