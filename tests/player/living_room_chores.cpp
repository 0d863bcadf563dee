/*
 * Lists the living room's chores, where several surfaces are worked on by two tools and the
 * opacity or tag of a node tells which tool is due.
 */
#include "player/panel_cues.h"

namespace mervaline {

// Tool 7 is itself a target first: tool 6 works on it while its tag is below 70, and it may be
// taken up once the tag is exactly 70. Window dust at opacity 255 is due for tools 4 and 5, at 200
// for tool 5 only. The curtain has a place but no target, so it is dragged from (745, 582) to
// (746, 680), nearly straight up.
Chores LivingRoomChores() {
  // clang-format off
  return {
      TapWithTheHand(),
      // The wand is so long that its middle is off the screen.
      {.take = "lvr_vacuum_use_body.png", .take_at = Vec2{876, 530},
       .target = "lvr_paper_waste_#.png", .pending = TagIs(kNoTag), .grip = {-110, -150}},
      {.take = "lvr_panel_tool_2.png", .target = "lvr_food_dirt_#.png", .pending = TagIs(kNoTag),
       .grip = {0, 70}},
      {.take = "lvr_panel_tool_3.png", .target = "lvr_food_dirt_#.png", .pending = Dirty,
       .grip = {30, 100}},
      {.take = "lvr_curtain_zoombg_curtain_4.png", .take_at = Vec2{745, 582},
       .place = Vec2{746, 680}},
      {.take = "lvr_panel_tool_4.png", .target = "lvr_window_dust_#.png", .pending = Dry,
       .grip = {-80, 50}},
      {.take = "lvr_panel_tool_5.png", .target = "lvr_window_dust_#.png", .pending = Dirty,
       .grip = {0, 50}},
      {.take = "lvr_panel_tool_6.png", .target = "lvr_panel_tool_7.png",
       .pending = [](const Node& sponge) { return sponge.tag() < 70; }, .grip = {-120, 30}},
      {.take = "lvr_panel_tool_7.png", .ready = TagIs(70), .target = "lvr_color_wall_dust_#.png",
       .pending = Dirty, .grip = {30, 70}},
      {.take = "lvr_panel_tool_8.png", .target = "lvr_wall_paint_#.png",
       .pending = OpacityBelow(kOpaque), .grip = {-110, 130}},
      {.take = "lvr_panel_tool_9.png", .target = "lvr_wall_paint_#.png", .pending = Dirty,
       .grip = {0, 70}},
      {.take = "lvr_panel_tool_10.png", .target = "lvr_wall_poster.png", .grip = {0, 70}},
  };
  // clang-format on
}

}  // namespace mervaline
