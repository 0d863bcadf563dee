/*
 * Describes the library's chores with the helpers of step_chores, and adds one written out by
 * hand: tapping the table that an arrow marks.
 */
#include "player/step_chores.h"

namespace mervaline {

Chores LibraryChores() {
  using namespace step_chores;
  constexpr Vec2 kBucket{95, 156};
  // Picks the table whose x equals that of an arrow in sight. The comparison is exact and uses
  // positions, not screen boxes, so table and arrow must have the very same x, each in its
  // parent's space.
  const NodeTest under_arrow = [](const Node& table) {
    return Find("arrow_kvzov.png", [&table](const Node& arrow) {
             return InSight(arrow) && arrow.position().x == table.position().x;
           }) != nullptr;
  };
  // In the sums for the arrows the second number is the drop from arrow to target: 80 + 90 puts
  // the finger 170 below the arrow.
  return {
      Bin("garbage_items_#_lvzov.png", {119, 170}, {0, 110}),
      PutBack("blue_book_lvzov_#.png", "blue_book_shadow_lvzov_#.png", {0, 80}, Pulses),
      Scrub("handy_duster_thumb_lvzov.png", "book_dust_#_lvzov.png", {25, 90}),
      Scrub("spider_web_thumb_lvzov.png", "spider_net_#_lvzov.png", {-25, 90}),
      Bring("cleaning-bottle_close_thumb_tvzov.png|sponge_use_lvzov.png", kBucket, {0, 70}),
      Scrub("sponge_use_1_lvzov.png", "ink_on_floor_#_lvzov.png", {0, 70}),
      Hit("scraper_thumb_lvzov.png", "gum_on_floor_#_lvzov.png", {15, 70}),
      Hit("water_spray_thumb_lvzov.png", "sticky_note_#_lvzov.png", {0, 110}),
      Scrub("towel_thumb_lvzov.png", "sticky_gum_#_lvzov.png", {0, 90}),
      {.take = "table_whole_lvzov.png", .ready = under_arrow},
      // On the table only the marks tell what is left, and the arrows stand above their targets.
      Hit("spray_use_1_lvzov.png", "arrow_kvzov.png", {0, 80 + 90}),
      Hit("wood_filler_use_lvzov.png", "indicator_kvzov.png", {0, 130}),
      Hit("color_spray_use_1_lvzov.png", "arrow_kvzov.png", {0, 80 + 70}),
  };
}

}  // namespace mervaline
