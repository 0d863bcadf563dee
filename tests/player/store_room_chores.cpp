/*
 * Lists what a player has to do in the store room: an entry names a thing to take, the target it
 * goes to and, where needed, tests for when the thing is ready and which targets still wait. The
 * helper tests search the scene at each call and keep nothing between calls, so the list holds in
 * whatever state the room is taken over.
 */
#include "player/panel_cues.h"

namespace mervaline {
namespace {

bool BinIsOpen(const Node& /*cotton*/) { return Find("str_dustbin_open.png", InSight) != nullptr; }

// When all is dusted, the tools leave the floor in the order of their numbers.
bool IsNextForTheTable(const Node& tool) {
  const auto on_floor = [](const Node& node) { return InSight(node) && node.position().y < 300; };
  // Compares addresses, so of the tools still under y 300 just the one that Find returns is ready.
  // Once it lies at 300 or higher it drops out and the next has its turn.
  return !Find("str_handy_dust_use_#.png", Dirty) &&
         Find("str_usetable_tool#.png", on_floor) == &tool;
}

bool IsUncovered(const Node& place) { return place.visible() && place.scale().x == 0; }

bool IsNextToCover(const Node& place) {
  // Names are compared as text: with places 2 and 3 uncovered, 3 waits, but a 10 would come before
  // 2.
  return IsUncovered(place) && !Find("str_white_cloth_#.png", [&place](const Node& other) {
           return IsUncovered(other) && other.name() < place.name();
         });
}

}  // namespace

Chores StoreRoomChores() {
  // clang-format off
  return {
      TapWithTheHand(),
      {.take = "str_panel_tool_1.png", .target = "str_spider_use_#.png", .pending = Dirty,
       .grip = {-60, 100}},
      {.take = "str_panel_tool_2.png", .target = "str_cd_dirt_use.png", .pending = Dry,
       .grip = {-80, 160}},
      {.take = "str_panel_tool_3.png", .target = "str_cd_dirt_use.png", .pending = Dirty,
       .grip = {-60, 80}},
      {.take = "carton_obj_shdw_#.png", .ready = UnderAnArrow,
       .target = "str_carton_box_toppart.png", .grip = {-60, 100}},
      {.take = "str_panel_tool_4.png", .target = "str_small_color_bucket.png", .grip = {20, 100}},
      {.take = "str_panel_tool_5.png", .ready = BinIsOpen, .target = "str_floor_color_use_#.png",
       .pending = InSight, .grip = {0, 50}},
      {.take = "str_usetool_51.png", .target = "str_dustbin_open.png", .grip = {0, 50}},
      {.take = "str_panel_tool_6.png", .target = "str_vacume_dust_use_#.png", .pending = Dirty,
       .grip = {140, -70}},
      {.take = "str_panel_tool_7.png", .target = "str_handy_dust_use_#.png", .pending = Dirty,
       .grip = {-80, 100}},
      {.take = "str_usetable_tool#.png", .ready = IsNextForTheTable, .target = "str_shdw_tool#.png",
       .same_number = true, .grip = {0, 100}},
      {.take = "str_towel_thumb.png", .target = "str_white_cloth_#.png", .pending = IsNextToCover,
       .grip = {0, 100}},
  };
  // clang-format on
}

}  // namespace mervaline
