#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "levels/room_level.h"

// The kinds of task that a StepRoom plays, as the data in which a room describes them. Their rules
// are in step_tasks.cpp.
namespace mervaline {

// Where the sprites of a group lie.
using Points = std::initializer_list<Vec2>;

// A task's place in its room.
struct TaskId {
  int number = 0;  // What ToolCome, OneWayHand and ToolOut know it by.
  int step = 0;    // The TaskStep at which it waits for a touch. At the next, something is in hand.
};

// Where an invisible box lies, and how large it is.
struct Zone {
  Vec2 at{};
  Scale scale = 2;
};

// How something follows the finger.
struct Grip {
  Vec2 held{};                    // From the finger to the thing.
  std::optional<Vec2> contact{};  // From the finger to FingerBox, if that is elsewhere.
  float reach = 2;                // FingerBox's scale.
};

// What points the targets out.
struct Marks {
  enum class Shape { kNone, kRing, kArrow };

  Shape shape = Shape::kNone;
  float above = 0;
  float scale = 1;
};
constexpr Marks kRings{Marks::Shape::kRing};
constexpr Marks Arrows(float above, float scale = 1) {
  return {Marks::Shape::kArrow, above, scale};
}

// A burst with a chime and a word of praise.
struct Reward {
  std::string file{};
  float scale = 1;
  float delay = 0;
};
constexpr const char* kGenericBurst = "Gen_Par.plist";
constexpr const char* kToolBurst = "ToolEndParticle_5.plist";
constexpr const char* kItemBurst = "newParticles_4.plist";

struct Tool {
  Sprite* sprite = nullptr;            // At rest it shows the picture that it was made with.
  std::vector<std::string> in_hand{};  // One picture, or frames that repeat.
  Grip grip{};
  bool hints_again = false;  // When it is let go.
  bool drips = false;        // Twice, 1 s and 2 s after it meets its target.
  std::vector<Node*> comes_with{};
  std::vector<Node*> leaves_with{};
};

// How a tool gets from the finger to its work.
struct Hop {
  Vec2 beside{};  // From the target.
  float seconds = 1;
  float height = 100;
};

// The tool is brought to each target in turn. It does the rest by itself, and goes home.
struct HitTask {
  // Whether the hint lays a TargetZone on each target, and whether the tool has to meet that zone
  // in place of the target's picture.
  enum class Zones { kNone, kLaid, kMet };

  Tool tool{};
  Sprites targets{};
  Zones zones = Zones::kNone;
  Marks marks{};
  Hop hop{};
  // These two are given the target's index.
  std::function<Action(int)> work{};  // What the tool does there.
  std::function<void(int)> react{};   // Called at the contact.
  Reward reward{};
  Sprites reward_on{};  // If not on the targets.
  float lasts = 2.5F;   // From a contact until the tool is ready again.
  Action then = Delay(0);
};

// The tool is brought to one spot, once.
struct SingleHitTask {
  Tool tool{};
  Zone zone{};
  Hop hop{};
  Action work = Delay(0);
  std::function<void()> react{};  // Called at the contact.
  bool stays = false;             // The tool remains where it has worked.
  float pause = 1;                // From the tool's leaving to `then`.
  Action then = Delay(0);
};

// The tool rubs dirt away while the progress bar fills.
struct ScrubTask {
  Tool tool{};
  Sprites dirt{};              // Each is a patch with a ScrubZone of its own...
  std::optional<Zone> area{};  // ...or all of it is one patch, rubbed here.
  Sprites foam{};              // Lies on the dirt of the same index, and fades with it.
  bool foam_is_zone = false;
  Marks marks{};
  std::string sound{};
  float cool_down = 1;
  ParticleSystem* dust = nullptr;  // Shown from the first rub until the tool is let go.
  float fade = 0;                  // The opacity that a stroke takes away.
  int gone_at = 10;                // A patch as faint as this is clean.
  float done_above = 95;           // On the progress bar.
  Reward patch_reward{kGenericBurst, 0.5F};
  Vec2 finale_at{};
  float finale_scale = 1;
  Action then = Delay(0);
};

struct Bin {
  Sprite* back = nullptr;
  Sprite* front = nullptr;
  Vec2 opening{};  // Where an item has to be brought.
  Vec2 inside{};   // Where it lands.
  Ease slide = Ease::kLinear;
};

// Things to be carried somewhere, one by one.
struct Items {
  Sprites sprites{};
  std::string in_hand{};  // A numbered picture, if they change theirs.
  Grip grip{{0, 80}};
  int z = 10;
  int held_z = 11;
  bool dusty = false;  // They puff while they lie.
};

// Every item goes into the bin.
struct BinTask {
  Items items{};
  Bin bin{};
  bool sinks_back = false;  // An item that is let go returns to its group's z.
  float shrink_to = 1;
  Reward reward{kItemBurst, 0.5F, 1};
  std::optional<Vec2> finale_at{};
  Action then = Delay(0);
};

// Every item has a place of its own, whose shadow shows while the item is in hand.
struct PlaceTask {
  Items items{};
  Sprites shadows{};
  std::string placed{};  // The numbered picture that a shadow then takes.
  bool squash = true;
  Reward reward{kItemBurst, 0.5F, 1};
  Sprite* container = nullptr;  // Its opacity tells when all are placed.
  Action then = Delay(0);
};

// The items of a PlaceTask may queue on a panel that shows only the first few.
struct Panel {
  Sprite* sprite = nullptr;
  Vec2 slide{};  // Its way onto the screen.
  Vec2 slot{};   // The way from one slot to the one before.
  Vec2 entry{};  // Where the first hidden item waits.
  Vec2 hint_from{};
  Vec2 hint_to{};
};

// Something in the room is tapped.
struct TapTask {
  Sprite* fixture = nullptr;  // Without one, the zone takes the tap.
  Zone zone{};
  std::optional<Vec2> hand{};   // Where the hand taps, if not on the zone.
  std::optional<Vec2> arrow{};  // In place of the hand.
  std::function<void()> on_tap{};
};

}  // namespace mervaline
