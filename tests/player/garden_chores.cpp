/*
 * Builds the garden's chores as a table of pictures, tests, places and grips. Much of the progress
 * is read from tags: an untagged node often still has work to do, while certain tags make a thing
 * ready for its next step. Some chores depend on a second node, such as the bin, so their helpers
 * look through the scene and ignore the node that they are given.
 */
#include "player/chores.h"

namespace mervaline {
namespace {

constexpr int kEmptyJug = 10;
constexpr int kTrimmed = 20;
constexpr int kSwitchArmed = 10;

bool BinIsOpen(const Node& /*thing*/) { return Find("str_dustbin_open.png", InSight) != nullptr; }

// Only the first open bin in drawing order is looked at, and its x must be above 512; at 512
// exactly the answer is no.
bool BinIsOpenOnTheRight(const Node& /*thing*/) {
  const Node* lid = Find("str_dustbin_open.png", InSight);
  return lid && lid->position().x > 512;
}

// Gc_bg_2.png need not be in sight here: its tag alone decides, while the tap goes to Gc_bg_1.png.
bool MaySwitchView(const Node& /*thing*/) {
  return Find("Gc_bg_2.png", TagIs(kSwitchArmed)) != nullptr;
}

}  // namespace

Chores GardenChores() {
  // This holds for as long as the node has no tag. It serves as ready for things to take and as
  // pending for targets.
  const NodeTest pending = TagIs(kNoTag);
  return {
      {.take = "str_dustbin_close.png|str_dustbin_open.png"},
      {.take = "Gc_obj_#_use.png",
       .ready = Both(pending, BinIsOpen),
       .place = Vec2{60, 252},
       .grip = {0, 120}},
      {.take = "Gar_panel_tool_1.png",
       .target = "GC_grass_use_#.png",
       .pending = Both(pending, InSight),
       .grip = {90, 60}},
      {.take = "Gar_panel_tool_2.png",
       .target = "Gar_cut_grass_use_#.png",
       .pending = pending,
       .grip = {0, 30}},
      {.take = "Gar_usetool_3_1.png", .ready = pending, .place = Vec2{60, 252}, .grip = {0, 120}},
      {.take = "Gar_panel_tool_4.png",
       .ready = pending,
       .target = "Gar_water_img_use.png",
       .grip = {0, 170}},
      {.take = "Gar_panel_tool_6.png", .ready = TagIs(kEmptyJug)},
      {.take = "Gar_usetool_6.png",
       .ready = pending,
       .target = "Gar_usetool_5.png",
       .grip = {0, 100}},
      {.take = "Gar_panel_tool_7.png", .target = "Gar_usetool_5.png", .grip = {0, 100}},
      {.take = "Gar_usetool_7_1.png",
       .target = "Gar_Tool7_dirt_use_#.png",
       .pending = InSight,
       .grip = {0, 80}},
      {.take = "Gar_panel_tool_8.png", .target = "Gar_bee_use_#.png", .grip = {-70, 170}},
      {.take = "Gar_dirty_plant_#.png",
       .ready = Both(pending, BinIsOpenOnTheRight),
       .target = "str_dustbin_backpart.png"},
      {.take = "Gar_panel_tool_9.png", .target = "Gar_Plant_1.png", .grip = {20, 70}},
      {.take = "Gar_Plant_3.png",
       .ready = TagIs(kTrimmed),
       .target = "Gar_panel_tool_9_1.png",
       .pending = pending,
       .grip = {0, 100}},
      {.take = "Gc_bg_1.png", .ready = MaySwitchView, .take_at = Vec2{694, 514}},
      {.take = "Gar_panel_tool_10.png",
       .target = "A_dust_use_#.png",
       .pending = InSight,
       .grip = {0, 60}},
      {.take = "Gar_panel_tool_11.png",
       .target = "Gar_usetool_11.png",
       .pending = Both(pending, [](const Node& place) { return place.z() == 1; }),
       .grip = {0, 70}},
  };
}

}  // namespace mervaline
