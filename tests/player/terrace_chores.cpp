/*
 * Lists the terrace's chores for a simulated player: what to take, when it is ready, and the
 * target or fixed point to bring it to. Entries with neither target nor place just name a thing to
 * take. Progress is read from tags, opacity and sight in the scene itself, so the list holds none.
 */
#include "player/chores.h"

namespace mervaline {
namespace {

constexpr int kEmptyJug = 10;

// Looks at the box, not at the thing in question: no carton object is ready while the open picture
// is out of sight, and that picture is also where the objects go.
bool BoxIsOpen(const Node& /*thing*/) { return Find("str_open.png", InSight) != nullptr; }

// The thing in hand has the same picture as the places on the wall.
bool IsFreePlace(const Node& node) { return node.z() == 0 && node.tag() == kNoTag; }

}  // namespace

// Ter_Tool12_dirt_use_2.png stands in two entries: tool 12 has work on it while its opacity is
// below kOpaque, tool 13 as long as it is in sight.
Chores TerraceChores() {
  const NodeTest pending = TagIs(kNoTag);
  return {
      {.take = "Ter_panel_tool_1.png", .target = "Ter_left_bee_1_#.png", .grip = {0, 200}},
      {.take = "Ter_panel_tool_2.png", .target = "Ter_Tool2_dirt_use_1.png", .grip = {0, 170}},
      {.take = "Ter_panel_tool_4.png", .ready = TagIs(kEmptyJug)},
      {.take = "Ter_usetool_4.png",
       .ready = pending,
       .target = "Ter_usetool_3.png",
       .grip = {0, 100}},
      {.take = "Ter_panel_tool_5.png", .target = "Ter_usetool_3.png", .grip = {0, 120}},
      {.take = "Ter_usetool_5_1.png",
       .target = "Ter_Tool5_dirt_use_#.png",
       .pending = InSight,
       .grip = {0, 120}},
      {.take = "str_close.png|str_open.png"},
      {.take = "Ter_carton_objects_use_#.png",
       .ready = BoxIsOpen,
       .target = "str_open.png",
       .grip = {0, 100}},
      {.take = "Ter_panel_tool_6.png|Ter_panel_tool_10.png", .ready = pending},
      {.take = "Ter_usetool_6_1.png",
       .target = "Ter_Tool6_dirt_use_#.png",
       .pending = pending,
       .grip = {10, 70}},
      {.take = "Ter_panel_tool_7.png", .target = "Ter_Dirty_Tile_1.png", .grip = {0, 80}},
      {.take = "Ter_panel_tool_8.png", .target = "Ter_Dirty_Tile_2.png", .grip = {0, 80}},
      {.take = "Ter_panel_tool_9.png", .place = Vec2{708, 256}, .grip = {0, 80}},
      {.take = "Ter_panel_tool_11.png", .target = "Ter_usetool_10.png", .grip = {0, 80}},
      {.take = "Ter_panel_tool_12.png",
       .target = "Ter_Tool12_dirt_use_2.png",
       .pending = OpacityBelow(kOpaque),
       .grip = {40, 150}},
      {.take = "Ter_panel_tool_13.png",
       .target = "Ter_Tool12_dirt_use_2.png",
       .pending = InSight,
       .grip = {0, 160}},
      {.take = "Ter_panel_tool_14.png|Ter_panel_tool_15.png",
       .target = "Ter_usetool_14.png",
       .pending = IsFreePlace,
       .grip = {0, 160}},
  };
}

}  // namespace mervaline
