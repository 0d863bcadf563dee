#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/design.h"
#include "app/game_state.h"
#include "screens/appreciation_popup.h"
#include "screens/motions.h"
#include "screens/screen.h"

namespace mervaline {

// How a room is known to the shell.
struct RoomContract {
  // The kitchen, the toilet and the library open and end a little differently from the rest.
  enum class Manner { kUsual, kStepRoom };

  std::string name;  // The analytics screen; Start, Next and Exit are appended to it.
  std::string end_event;
  coin_panal*& panel;
  Story_View*& story;
  Manner manner = Manner::kUsual;
};

using Sprites = std::vector<Sprite*>;

// What all eight rooms have in common: the contract with the shell, and the furniture of rewards.
class RoomLevel : public Screen {
 protected:
  // The values of TouchLock.
  static constexpr int kOpen = 0;
  static constexpr int kInHand = 1;
  static constexpr int kBusy = 1000;

  // Adds the panel and the story, fits the room under the banner, and reports its start.
  explicit RoomLevel(RoomContract contract);

  // Confetti, a cheer (with a second sound, if one is given), the End event and the Next button.
  void FinishRoom(const std::string& with_cheer = {});

  // One sprite per point, from the pictures that `pattern` gives for 1, 2, and so on.
  static Sprites AddGroup(Node& parent, const std::string& pattern, std::span<const Vec2> points,
                          Placement placement = {});
  static Sprites AddCopies(Node& parent, int count, const std::string& file,
                           const Placement& placement);
  // Makes ProgressPanel and, at `bar_at` inside it, ProgressBar.
  void AddProgressPanel(const Placement& placement, Vec2 bar_at = {25, 150});
  // Nodes of equal z are drawn in order of adding, so each room says when.
  void AddPopup(AppreciationPopup::Depths z = {}) { popup_.emplace(*this, z); }
  AppreciationPopup& popup() { return *popup_; }
  // A burst that fires after `delay`, with "tool_complete.mp3", and then calls `on_fired`.
  ParticleSystem* AddBurst(
      const std::string& file, const Placement& placement, float delay,
      std::function<void()> on_fired = [] {});
  // Plays the sound unless `cool_down_node` is busy, and then keeps that busy for `seconds`.
  void PlayToolSound(Node& cool_down_node, const std::string& file, float seconds);

  // Rings and arrows count from 0, like the targets that they stand on.
  void HideOneWayHand() { Park(*HandPointer); }
  void HideRound1(std::size_t ring) { Park(*RingMark[ring]); }
  void HideArrow(std::size_t arrow) { Park(*ArrowMark[arrow]); }
  void HideAllRound1();
  void HideAllArrow();

  // Every accepted touch ends the hand's hint.
  void Tap_Sound();
  static void Tool_Return_Sound() { PlaySound("ToolsBack.mp3"); }
  void touch_manage() { TouchLock = kOpen; }

  int TouchLock = kOpen;
  int TaskCount = 0;       // Targets finished in the current task.
  int PopupHideCount = 0;  // Pop-ups closed so far.
  Vec2 ToolHomePos;        // Where the thing in hand came from.
  SoundId ToolSoundId = 0;
  Sprite* FingerBox = nullptr;  // Unseen: the working end of what is in hand.
  Sprite* HandPointer = nullptr;
  Sprites RingMark;
  Sprites ArrowMark;
  Sprite* ProgressPanel = nullptr;
  ProgressTimer* ProgressBar = nullptr;
  ParticleSystem* CompletionBurst = nullptr;  // The newest.
  ParticleSystem* EndBurst = nullptr;

 private:
  RoomContract contract_;
  std::optional<AppreciationPopup> popup_;
};

}  // namespace mervaline
