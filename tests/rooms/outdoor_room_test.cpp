#include "rooms/play_through.h"

namespace mervaline {
namespace {

INSTANTIATE_TEST_SUITE_P(OutdoorRoom, PlayThrough, testing::Values(6, 7));

}  // namespace
}  // namespace mervaline
