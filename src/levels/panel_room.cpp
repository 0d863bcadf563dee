/*
 * Leads the player through a row of tools, one at a time and in the order they were added.
 * ToolCome brings in the next tool, a touch picks it, and each move carries it and works the
 * targets it touches by changing their opacity. A release sends it back with progress kept;
 * finishing the last target calls ToolOut. ActiveTool and TouchLock together say whether a tool
 * may be picked or is held, and TaskCount counts finished targets. Delayed steps run on the
 * background sprite.
 */
#include "levels/panel_room.h"

#include <utility>

#include "levels/hints.h"

namespace mervaline {
namespace {

// Opacities that carry state.
constexpr int kRingPending = 255;
// One below full, so it looks the same to the eye while it tells ShowToolAtWork that the squeezing
// animation already runs.
constexpr int kSqueezing = 254;

}  // namespace

PanelRoom::PanelRoom(RoomContract contract, const std::string& background, float arrival_delay)
    : RoomLevel(std::move(contract)),
      RoomBackground(AddSprite(background, {.at = kScreenCentre})),
      arrival_delay_(arrival_delay) {}

// Building

void PanelRoom::AddRings(int count) {
  // There must be a ring for every target of the tool that has most, and at least one, since
  // OneWayHand reads the first.
  RingMark = AddCopies(*this, count, "indicator.png", {.visible = false});
}

void PanelRoom::AddTools(const std::string& panel_pattern, const std::string& use_pattern,
                         const std::vector<ToolRow>& rows) {
  for (const ToolRow& row : rows) {
    // The reference holds only until the next emplace_back, which may move the tools, so it is not
    // kept beyond this pass.
    Tool& added = tools_.emplace_back(Tool{row});
    const int number = static_cast<int>(tools_.size());
    // Starts one slide short of its place, so that SlideNextToolIn lands it exactly on panel_at.
    added.PanelTool = AddSprite(Numbered(panel_pattern, number), {.at = row.panel_at - kSlide});
    added.at_rest = Numbered(use_pattern, number);
    added.UseTool = AddSprite(added.at_rest, {.visible = false});

    const Spray& spray = row.spray;
    if (spray.file.empty()) continue;
    // A child of the tool in use, so the spray travels with it.
    added.ToolParticle = added.UseTool->AddParticles(
        spray.file, {.at = spray.at, .z = spray.z, .scale = spray.scale, .visible = false});
    added.ToolParticle->SetDuration(ParticleSystem::kEndless);
  }
}

void PanelRoom::AddOverlays() {
  FingerBox = AddSprite("CloseSelected.png", {.at = ParkPos, .z = 100, .visible = false});
  HandPointer =
      AddSprite("hand_pointer.png", {.at = ParkPos, .z = 100, .rotation = -135, .opacity = 0});
  AddProgressPanel({.at = {985, 389}, .z = 4, .visible = false});
  AddPopup();
}

Sprite* PanelRoom::AddArrow() {
  return AddSprite("arrow.png", {.scale = 0.6F, .rotation = -180, .visible = false});
}

// Touches

bool PanelRoom::OnTouchBegan(Vec2 point) {
  TouchPos = point;
  // A tap does one thing at most: the popup comes first, then the tool, then whatever the room
  // makes of it.
  if (TouchLock != kOpen) return true;
  if (popup().Press(point, [this] { appreciationLayer_Hide(); })) {
    Tap_Sound();
  } else if (ActiveTool == kMayPick && Tapped(*tool().PanelTool)) {
    PickTool();
  } else {
    OnTap();
  }
  return true;
}

void PanelRoom::OnTouchMoved(Vec2 point) {
  TouchPos = point;
  if (TouchLock != kInHand) return;
  if (!HoldsTool()) return OnDrag();
  // Carrying comes first, because the contact test uses the places it sets.
  CarryTool();
  UseToolInHand();
}

void PanelRoom::OnTouchEnded(Vec2 point) {
  TouchPos = point;
  if (TouchLock != kInHand) return;
  if (!HoldsTool()) return OnRelease();
  ReleaseTool();
}

std::optional<int> PanelRoom::FirstTapped(const Sprites& group) const {
  for (int i = 0; i < std::ssize(group); ++i) {
    if (Tapped(*group[i])) return i;
  }
  return std::nullopt;
}

// The tool cycle

void PanelRoom::ToolCome() {
  SlideNextToolIn();
  Later(arrival_delay_, [this] { OnToolArrived(); });
}

void PanelRoom::SlideNextToolIn() {
  // Undoes RetireRing for the new tool's targets.
  for (Sprite* ring : RingMark) ring->SetOpacity(kRingPending);
  TaskCount = 0;
  // Has to precede tool(), which would otherwise still mean the tool before.
  ++ToolNumber;
  tool_was_picked_ = false;
  tool().PanelTool->Run(SlideWithSound(kSlide));
}

void PanelRoom::OnToolArrived() {
  // A room's first tool can be caught on its way in; its hint then waits until it is let go.
  hint_owed_ = tool_was_picked_;
  // AllowPick would open the lock and clear ActiveTool while the tool is in the hand.
  if (tool_was_picked_) return;
  // Before the hint, which points at the first ring.
  PlaceRings();
  OneWayHand();
  AllowPick();
}

void PanelRoom::PickTool() {
  Tap_Sound();
  tool_was_picked_ = true;
  ToolHomePos = tool().panel_at;
  tool().PanelTool->SetVisible(false);
  tool().UseTool->SetVisible(true);
  TakeToolInHand();
}

void PanelRoom::TakeToolInHand() {
  ActiveTool = ToolNumber;
  TouchLock = kInHand;
  tool().UseTool->SetPosition(ToolHomePos);
  if (tool().shows_bar) ProgressPanel->SetVisible(true);
  ShowIndication();
}

void PanelRoom::CarryTool() {
  tool().UseTool->SetPosition(TouchPos + tool().carry);
  // Here reach counts from the finger, not from the tool: a touch at (500, 300) with carry (0, 40)
  // and reach (-20, 90) gives (500, 340) and (480, 390).
  if (tool().reach) FingerBox->SetPosition(TouchPos + *tool().reach);
}

// TaskCount and the opacities of rings and targets stay as they are, so the next pick goes on
// where this one stopped. The lock holds for 0.7 seconds, until the tool is back.
void PanelRoom::ReleaseTool() {
  Lock();
  StopSound(ToolSoundId);
  Tool_Return_Sound();
  if (!tool().spray.survives_release) tool().ShowParticle(false);
  for (Sprite* ring : RingMark) StopAndHide(*ring);
  ProgressPanel->SetVisible(false);

  tool().UseTool->Run(Sequence(FlyHome(), Hide()));
  tool().PanelTool->After(0.5F, Show());
  Later(0.7F, [this] {
    // Ends the squeezing, which repeats forever; the opacity is then reset so that the next
    // contact can start it again.
    tool().UseTool->StopAllActions();
    tool().UseTool->SetOpacity(kOpaque);
    AllowPick();
    // The exchange clears the debt, so a hint put off by an early catch is shown once.
    if (std::exchange(hint_owed_, false)) OneWayHand();
    OnToolBack();
  });
}

void PanelRoom::SendToolAway(std::function<void()> on_gone) {
  Lock();
  TaskCount = 0;
  tool().UseTool->Run(Sequence(FlyHome(), Hide()));
  // The resting sprite must be back before it slides out, and on_gone waits for the end of that
  // slide.
  tool().PanelTool->After(0.5F, Show(), SlideWithSound(-kSlide), std::move(on_gone));
}

// Contact

bool PanelRoom::ToolTouches(const Node& target) {
  return (tool().reach ? FingerBox : tool().UseTool)->Touches(target);
}

void PanelRoom::UseToolInHand() {
  const Tool& used = tool();
  for (int i = 0; i < std::ssize(used.targets); ++i) {
    const Node& target = *used.targets[i];
    if (!used.effect.IsPending(target) || !ToolTouches(target)) continue;
    WorkTarget(i);
    // Asked a second time because WorkTarget has just changed the opacity.
    if (!used.effect.IsPending(target)) FinishTarget(i);
  }
}

void PanelRoom::WorkTarget(int index) {
  ShowToolAtWork();
  Node& target = *tool().targets[index];
  target.SetOpacity(target.opacity() + tool().effect.step);
  // A retired ring stays away at the next pick; one that is merely hidden keeps its pending
  // opacity and comes back.
  if (tool().ring_done_at_once) return RetireRing(index);
  HideRing(index);
}

void PanelRoom::ShowToolAtWork() {
  const Tool& used = tool();
  PlayToolSound(*RoomBackground, used.sound, used.cool_down);
  used.ShowParticle(true);
  ProgressBar->Grow(used.bar_step);
  // Without the second test, every contact would start another endless animation on top of the
  // first.
  if (used.squeezed.empty() || used.UseTool->opacity() == kSqueezing) return;
  used.UseTool->SetOpacity(kSqueezing);
  used.UseTool->Run(Forever(Animate(0.3F, {used.squeezed, used.at_rest})));
}

void PanelRoom::FinishTarget(int index) {
  Node& target = *tool().targets[index];
  // Sets the exact end value, whatever the last step came to.
  target.SetOpacity(tool().effect.finished);
  RetireRing(index);
  ToolCompleteParticle(target.position());
  // With three targets the first two return here and the third sends the tool out.
  if (++TaskCount < std::ssize(tool().targets)) return;

  tool().ShowParticle(false);
  if (tool().bar_step > 0) Progress_Go();
  ToolOut();
}

void PanelRoom::Progress_Go() {
  // Contacts need not add up to a full bar, so it is filled outright, and emptied once hidden.
  ProgressBar->SetPercentage(100);
  ProgressPanel->After(0.2F, Hide(), [this] { ProgressBar->SetPercentage(0); });
}

// Hints

void PanelRoom::OneWayHand() { HintFromPanelTo(RingMark[0]->position()); }

void PanelRoom::HintFromPanelTo(Vec2 goal) {
  OneWayHandMove(*HandPointer, tool().panel_at + Vec2{0, 50}, goal);
}

// With ring_at one ring stands for the whole job; otherwise ring i marks target i.
std::vector<Vec2> PanelRoom::RingPlaces() {
  if (tool().ring_at) return {*tool().ring_at};
  std::vector<Vec2> places;
  for (const Sprite* target : tool().targets) places.push_back(target->position());
  return places;
}

void PanelRoom::PlaceRings() {
  const std::vector<Vec2> places = RingPlaces();
  for (std::size_t i = 0; i < places.size(); ++i) RingMark[i]->SetPosition(places[i]);
}

void PanelRoom::ShowIndication() {
  const std::vector<Vec2> places = RingPlaces();
  for (std::size_t i = 0; i < places.size(); ++i) {
    Sprite& ring = *RingMark[i];
    // Some rings spin on from the last pick.
    if (ring.opacity() != kRingPending || ring.IsBusy()) continue;
    ring.SetPosition(places[i]);
    ring.Run(Spin());
  }
}

Action PanelRoom::Spin() { return Forever(Show(), RotateBy(0.5F, 360)); }

void PanelRoom::HideRing(int index) { StopAndHide(*RingMark[index]); }

void PanelRoom::RetireRing(int index, int opacity) {
  HideRing(index);
  RingMark[index]->SetOpacity(opacity);
}

void PanelRoom::BounceArrow(Node& arrow, Vec2 at) {
  arrow.SetPosition(at);
  arrow.Run(Forever(JumpTo(0.5F, at, 10)));
}

void PanelRoom::StopAndHide(Node& node) {
  node.StopAllActions();
  node.SetVisible(false);
}

// Sounds and rewards

void PanelRoom::ToolCompleteParticle(Vec2 at, float delay, float scale) {
  // One number picks both sounds, so they come as a pair. The callback holds a copy, which a later
  // burst cannot change during the delay.
  VoiceIndex = director().random().Int(1, 9);
  const auto praise = [voice = VoiceIndex] {
    PlaySound(Numbered("magical_sound_%d.mp3", voice));
    PlaySound(Numbered("appreciation_sound_%d.mp3", voice));
  };
  AddBurst("tool_cmplt_pl.plist", {.at = at, .scale = scale, .global_z = 1}, delay, praise)
      ->SetDuration(0.7F);
}

void PanelRoom::appreciation_popup_method() {
  popup().Open();
  Later(2.5F, [this] {
    popup().Arm();
    touch_manage();
  });
}

void PanelRoom::appreciationLayer_Hide() {
  // Set before OnPopupClosed, so that the room can still open touches there.
  TouchLock = kBusy;
  ++PopupHideCount;
  popup().Close();
  OnPopupClosed();
}

// Moves

Action PanelRoom::HopOnto(const Node& place) {
  return Sequence(JumpTo(0.5F, place.position(), 100), Hide());
}

// Lasts 1.4 seconds: the wait of 0.5, then the swing of 0.9, which outlasts the growth and the
// hop.
Action PanelRoom::PopIn() {
  return Sequence(Delay(0.5F), Show(), Sound("Panel Entry.mp3"),
                  Together(ScaleTo(0.5F, 1, Ease::kBackOut), JumpBy(0.5F, {0, 0}, 10),
                           Sequence(RotateTo(0.3F, 5), RotateTo(0.4F, -3), RotateTo(0.2F, 0))));
}

Action PanelRoom::SlideWithSound(Vec2 by) {
  return Sequence(Sound("MacroTool_Come.mp3"), SlideBy(by));
}

// Locks and delays

void PanelRoom::AllowPick() {
  ActiveTool = kMayPick;
  TouchLock = kOpen;
}

void PanelRoom::Later(float seconds, std::function<void()> step) {
  // Hung on the background rather than on a tool, so stopping a tool's actions does not cancel the
  // step.
  RoomBackground->After(seconds, std::move(step));
}

void PanelRoom::ToolComeAfter(float seconds) {
  Later(seconds, [this] { ToolCome(); });
}

void PanelRoom::PopupAfter(float seconds) {
  Later(seconds, [this] { appreciation_popup_method(); });
}

}  // namespace mervaline
