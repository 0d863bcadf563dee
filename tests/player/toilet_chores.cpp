/*
 * Lists the toilet's chores through the shared step helpers, which fill in the tests for what is
 * ready or still waiting. The taps follow the hint's hand and wait until it is within one unit of
 * the given point.
 */
#include "player/step_chores.h"

namespace mervaline {

Chores ToiletChores() {
  using namespace step_chores;
  // Both stains stand under two tools with the same test, so the tool that can be taken tells the
  // steps apart.
  return {
      PutBack("item_fall_floor_#_tvzov.png", "item_shadow_#_tvzov.png", {0, 110}),
      Scrub("wiper_thumb_tvzov.png", "water_on_floor_#_tvzov.png", {0, -150}),
      Scrub("mop_thumb_tvzov.png", "floor_dust_#_tvzov.png", {0, -150}),
      TapWithTheHand({754, 313}),  // The toilet.
      Scrub("cleaning-bottle_close_thumb_tvzov.png",
            "toilet_stain_1_tvzov.png|washbasin_stain_1_tvzov.png", {0, 70}),
      Scrub("stain_brush_thumb_tvzov.png", "toilet_stain_1_tvzov.png", {0, -150}),
      TapWithTheHand({277, 422}),  // The chain.
      TapWithTheHand({335, 411}),  // The washbasin.
      Scrub("polishing_brush_thumb_tvzov.png", "washbasin_stain_1_tvzov.png", {0, 80}),
      TapWithTheHand({550, 274}),  // The tap.
      Bring("spray_thumb_tvzov.png", {476, 546}, {0, 80}),
      Scrub("mirror_wiper_thumb_tvzov.png", "mirror_stain_1_tvzov.png", {0, 80}),
  };
}

}  // namespace mervaline
