/*
 * Builds the frame that a room shares with the shell and closes it again. The constructor puts the
 * coin panel and the story view into the shell's own pointers, and FinishRoom later asks that same
 * panel for the Next button. In between, derived rooms make groups of sprites, reward bursts and
 * tool sounds here, and clear their hint marks by parking them. The derived room has to fill
 * HandPointer before the first Tap_Sound, which parks the hand before it plays.
 */
#include "levels/room_level.h"

#include "app/game_app.h"
#include "screens/level_panel.h"
#include "screens/story_view.h"

namespace mervaline {

RoomLevel::RoomLevel(RoomContract contract) : contract_(std::move(contract)) {
  const bool usual = contract_.manner == RoomContract::Manner::kUsual;
  contract_.panel = Add<coin_panal>({.z = usual ? 200 : 20});
  contract_.story = Add<Story_View>({.z = 200});
  if (usual) viewScale(*this);
  ReportScreen(contract_.name);
  ReportEvent(contract_.name + "Start");
  NextName = contract_.name + "Next";
  ExitName = contract_.name + "Exit";
  if (!usual) viewScale(*this);
}

void RoomLevel::FinishRoom(const std::string& with_cheer) {
  if (contract_.manner == RoomContract::Manner::kUsual) {
    EndBurst = AddParticles("paperparticle.plist", {.at = {499, 1046}, .z = 101});
    EndBurst->SetDuration(2);
  } else {
    EndBurst = AddParticles("paperparticle2.plist", {.at = {512, 768}, .z = 100});
  }
  PlaySound("cheer.mp3");
  if (!with_cheer.empty()) PlaySound(with_cheer);
  ReportEvent(contract_.end_event);
  contract_.panel->Enter_Next_Btn();
}

Sprites RoomLevel::AddGroup(Node& parent, const std::string& pattern, std::span<const Vec2> points,
                            Placement placement) {
  Sprites group;
  // The number comes from the size of the group so far, so three points take pictures 1, 2 and 3.
  for (const Vec2 point : points) {
    placement.at = point;
    group.push_back(
        parent.AddSprite(Numbered(pattern, static_cast<int>(group.size()) + 1), placement));
  }
  return group;
}

Sprites RoomLevel::AddCopies(Node& parent, int count, const std::string& file,
                             const Placement& placement) {
  // Equal points, so the copies lie on one another until something moves them.
  return AddGroup(parent, file, std::vector(count, placement.at), placement);
}

void RoomLevel::AddProgressPanel(const Placement& placement, Vec2 bar_at) {
  ProgressPanel = AddSprite("progress_down.png", placement);
  ProgressBar = ProgressPanel->Add<ProgressTimer>({.at = bar_at}, "progress_up.png",
                                                  ProgressTimer::Grows::kUp);
}

ParticleSystem* RoomLevel::AddBurst(const std::string& file, const Placement& placement,
                                    float delay, std::function<void()> on_fired) {
  ParticleSystem* burst = AddStoppedParticles(*this, file, placement);
  burst->After(
      delay, [burst] { burst->Fire(); }, Sound("tool_complete.mp3"), std::move(on_fired));
  return CompletionBurst = burst;
}

void RoomLevel::PlayToolSound(Node& cool_down_node, const std::string& file, float seconds) {
  // A skipped sound leaves ToolSoundId as it was, so a caller can still stop the one that was
  // started last.
  if (cool_down_node.IsBusy()) return;
  ToolSoundId = PlaySound(file);
  cool_down_node.Run(Delay(seconds));
}

void RoomLevel::HideAllRound1() {
  for (Sprite* ring : RingMark) Park(*ring);
}

void RoomLevel::HideAllArrow() {
  for (Sprite* arrow : ArrowMark) {
    Park(*arrow);
    arrow->SetVisible(false);
  }
}

void RoomLevel::Tap_Sound() {
  HideOneWayHand();
  PlaySound("button_touch.mp3");
}

}  // namespace mervaline
