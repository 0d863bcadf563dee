/*
 * Describes the kitchen's chores with the helpers of step_chores, which turn pictures, points and
 * offsets into entries of the table.
 */
#include "player/step_chores.h"

namespace mervaline {

Chores KitchenChores() {
  using namespace step_chores;
  // Both the cleaning spray and the sponge work on dirt_on_kitchen_#_kvzov.png, so these two
  // chores share their targets. The # stands for a whole number: flies_12_kvzov.png fits the first
  // pattern.
  return {
      Hit("spray_thumb_kvzov.png", "flies_#_kvzov.png", {0, 100}),
      Bin("items_in_dustbin_#_kvzov.png", {119, 170}, {0, 80}),
      Hit("liquid_bottle_thumb_kvzov_1.png", "food_dirt_#_kvzov.png", {0, 70}),
      Scrub("mop_thumb_kvzov.png", "liquid_drop_splash_kvzov.png", {0, -110}),
      TapWithTheHand({945, 437}),
      Bin("rotten_veg_#_kvzov.png", {168, 214}, {0, 80}),
      Scrub("towel_thumb_kvzov.png", "fridge_dirt_#_kvzov.png", {0, 120}),
      PutBack("panel_clean_veg_btn_#_kvzov.png", "clean_veg_in_shadow_#_kvzov.png", {0, 80}),
      PutBack("panel_item_set_btn_#_kvzov.png", "item_set_shadow_#_kvzov.png", {0, 80}),
      Hit("cleaning_spray_thumb_kvzov.png", "dirt_on_kitchen_#_kvzov.png", {0, 110}),
      Scrub("sponge_thumb_kvzov.png", "dirt_on_kitchen_#_kvzov.png", {0, 70}),
      PutBack("panel_kitchen_utensil_btn_#_kvzov.png", "kitchen_utensil_shadow_#_kvzov.png",
              {0, 80}),
      Bring("fragrance-spray_thumb_kvzov.png", {502, 432}, {0, 80}),
  };
}

}  // namespace mervaline
