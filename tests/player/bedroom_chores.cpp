/*
 * Lists what there is to do in the bedroom as data: a picture to take up, the pictures it works
 * on, a test for those that still need it, and the offset from the finger to the tool's working
 * end.
 */
#include "player/panel_cues.h"

namespace mervaline {

// Wardrobe dirt has two tools: at opacity 255 it is due for both, and at 200 no longer for tool 3,
// whose test is above 240, but still for tool 4, whose test is above 0.
Chores BedroomChores() {
  // clang-format off
  return {
      TapWithTheHand(),
      {.take = "bdr_thumb_tool_1.png", .target = "bdr_curtain_dust_#.png", .pending = Dirty,
       .grip = {-70, -90}},
      {.take = "bdr_thumb_tool_2.png", .target = "bdr_glass_dust_#.png", .pending = Dirty,
       .grip = {0, 90}},
      {.take = "bdr_bowed_frame_#.png", .ready = UnderAnArrow},
      {.take = "bdr_thumb_tool_3.png", .target = "bdr_wardrobe_dirt_#.png", .pending = Dry,
       .grip = {-80, 170}},
      {.take = "bdr_thumb_tool_4.png", .target = "bdr_wardrobe_dirt_#.png", .pending = Dirty,
       .grip = {-50, 80}},
      {.take = "bdr_cloth_#.png", .ready = UnderAnArrow, .target = "bdr_fold_cloth_#.png",
       .same_number = true, .grip = {0, 80}},
      {.take = "bde_flr_tool_#.png", .ready = UnderAnArrow, .target = "bde_flrfix_shdw_tool_#.png",
       .same_number = true, .grip = {0, 80}},
      {.take = "bdr_thumb_tool_5.png", .target = "bdr_carpet_dust_#.png", .pending = Dirty,
       .grip = {-180, -90}},
      {.take = "bdr_thumb_tool_6.png", .target = "bdr_bad_dust_#.png", .pending = Dirty,
       .grip = {-180, -90}},
      {.take = "bdr_thumb_tool_7.png", .target = "bdr_wall_dust_#.png", .pending = Dirty,
       .grip = {0, 120}},
  };
  // clang-format on
}

}  // namespace mervaline
