/*
 * Runs a room's script as a state machine over TaskStep, with TouchLock as a second gate. Begin
 * makes the shared sprites and brings in task 1; ToolCome makes a task current, lets it enter, and
 * has Offer show the hint and then open touches. From there the touch handlers pass touches to the
 * current task, whose closing action leads on to another task, a pop-up or the flash. Several
 * opacities serve as flags, so changing one for its looks also changes what the code does.
 */
#include "levels/step_room.h"

#include <algorithm>
#include <array>

#include "levels/hints.h"

namespace mervaline {
namespace {

constexpr std::array PraiseVoice{"amazing.mp3",
                                 "awesome.mp3",
                                 "perfect.mp3",
                                 "fantastic.mp3",
                                 "great.mp3",
                                 "welldone.mp3",
                                 "wonderful.mp3",
                                 "you_are_very_telented.mp3",
                                 "you_have_got_skills.mp3",
                                 "excellent.mp3"};

constexpr const char* kBoxPicture = "CloseNormal.png";
// AddZones uses these five points twice, so a task that lays zones over its targets can have at
// most ten of them.
constexpr Points kTargetZoneStart = {
    {640, 384}, {501.18F, 313.2F}, {741.86F, 259.2F}, {3937.46F, 55.2F}, {3439.89F, 25.2F}};

constexpr Vec2 kProgressSlide{500, 0};
// The progress panel's opacity tells where it is.
constexpr int kPanelOut = 255;
constexpr int kPanelIn = 254;

}  // namespace

// Building

StepRoom::StepRoom(RoomContract contract, const std::string& background)
    : RoomLevel(std::move(contract)),
      RoomBackground(AddSprite(background, {.at = kScreenCentre})) {}

// ShowMarks pairs mark i with target i, so a task can have at most 20 targets under rings, or 15
// under arrows.
void StepRoom::AddHintMarks() {
  RingMark = AddCopies(*this, 20, "indicator_kvzov.png",
                       {.at = ParkPos, .z = 8, .scale = 0, .opacity = 0});
  HandPointer =
      AddSprite("hand_pointer_kvzov.png",
                {.at = ParkPos, .z = 100, .scale = 0, .opacity = 0, .anchor = Vec2{0.5F, 0.9F}});
  ArrowMark = AddCopies(*this, 15, "arrow_kvzov.png",
                        {.at = ParkPos, .z = 8, .rotation = 180, .visible = false});
}

void StepRoom::AddZones() {
  FingerBox =
      AddSprite(kBoxPicture, {.at = {516.87F, 96}, .z = 30, .scale = {3, 6}, .visible = false});
  ScrubZone = AddCopies(*this, 20, kBoxPicture, {.at = ParkPos, .visible = false});
  TargetZone = Join({AddGroup(*this, kBoxPicture, kTargetZoneStart, {.visible = false}),
                     AddGroup(*this, kBoxPicture, kTargetZoneStart, {.visible = false})});
  CoolDownNode = AddSprite(kBoxPicture, {.at = ParkPos, .z = 100});
}

// A tool whose rest is {300, 200} is made at {-700, 200}, and one slide by kSlideIn brings it to
// rest.
Sprite* StepRoom::AddTool(const std::string& file, Vec2 rest) {
  return AddSprite(file, {.at = rest - kSlideIn, .z = kToolZ});
}

Bin StepRoom::AddRoomBin() {
  const Placement waiting{.at = Vec2{102.09F, 165.89F} - kSlideIn};
  return {.back = AddSprite("dustbin_back_part_kvzov2.png", waiting),
          .front = AddSprite("dustbin_front_part_kvzov2.png", waiting),
          .opening = {118.98F, 169.98F},
          .inside = {115.908897F, 165.888687F}};
}

ParticleSystem* StepRoom::AddEffect(Node& parent, const std::string& file, Vec2 at, int z) {
  ParticleSystem* effect = parent.AddParticles(file, {.at = at, .z = z, .visible = false});
  effect->SetGrouped(true);
  return effect;
}

void StepRoom::Begin() {
  AddHintMarks();
  // Added after the tools, so that they pass behind it.
  AddProgressPanel({.at = Vec2{35, 451.59F} - kProgressSlide, .z = kToolZ}, {25.33F, 149.5F});
  ProgressBar->SetZ(kToolZ);
  FlashLayer = AddSprite("white_bg 2.png", {.at = kScreenCentre, .z = 500, .opacity = 0});
  AddPopup({.popup = 15, .girl = 15, .particles = 15});
  AddZones();
  arrivals_ = Add<Node>();
  // Touches stay shut until the first Offer opens them. Task 1 must have been added by now,
  // because touch moves read current_, and only MakeCurrent sets it.
  TouchLock = kBusy;
  ToolCome(1);
}

void StepRoom::SetAllVisible(const Sprites& sprites, bool visible) {
  for (Sprite* sprite : sprites) sprite->SetVisible(visible);
}

Sprites StepRoom::Join(std::initializer_list<Sprites> groups) {
  Sprites all;
  for (const Sprites& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// The step machine

StepRoom::Task& StepRoom::MakeCurrent(int number) {
  current_ = &TaskNumbered(number);
  TaskStep = current_->step();
  return *current_;
}

// The zones and TaskCount are made fresh here; Offer on its own leaves both as they were. A number
// without a task stops after that reset and keeps the current task. For a tool that takes 1 s to
// enter, the hint comes at 1 s and touches open at 1.2 s.
void StepRoom::ToolCome(int task) {
  HideOneWayHand();
  HideArrow(0);
  PlaySound("MacroTool_Come.mp3");
  for (Sprite* zone : TargetZone) zone->SetOpacity(kPending);
  TaskCount = 0;
  if (!tasks_.contains(task)) return;
  arrivals_->After(MakeCurrent(task).Enter(), Offer(task, 0.2F));
}

void StepRoom::OneWayHand(int task) {
  HideOneWayHand();
  HideArrow(0);
  if (tasks_.contains(task)) TaskNumbered(task).ShowHint();
}

void StepRoom::ToolOut(int task) {
  PlaySound("MacroTool_Come.mp3");
  if (tasks_.contains(task)) TaskNumbered(task).Leave();
}

bool StepRoom::OnTouchBegan(Vec2 point) {
  if (TouchLock != kOpen) return true;
  if (popup().Press(point, [this] { appreciationLayer_Hide(); })) {
    TouchLock = kInHand;
    Tap_Sound();
  } else if (TaskStep == current_->step()) {
    current_->Pick(point);
  }
  return true;
}

void StepRoom::OnTouchMoved(Vec2 point) {
  // TouchLock is not asked, since Accept has shut it for the whole drag. Once a contact has moved
  // TaskStep on, the rest of the same drag is ignored.
  if (IsDragging()) current_->Drag(point);
}

void StepRoom::OnTouchEnded(Vec2 /*point*/) {
  if (IsDragging()) current_->Release();
}

bool StepRoom::IsDragging() const { return TaskStep == current_->step() + 1; }

void StepRoom::Task::Accept() {
  room_.Tap_Sound();
  room_.TouchLock = kInHand;
  room_.TaskStep = step() + 1;
}

// Pieces of a script

Action StepRoom::NextTool(int task) {
  return [this, task] { ToolCome(task); };
}

Action StepRoom::Offer(int task, float wait) {
  // A script may build this action well before it plays, so the task is made current when the hint
  // comes, not when the action is made.
  const auto ComeHint = [this, task] {
    MakeCurrent(task);
    OneWayHand(task);
  };
  const auto ComeUnlock = [this] { touch_manage(); };
  return Sequence(ComeHint, Delay(wait), ComeUnlock);
}

Action StepRoom::OpenPopup() {
  return [this] { appreciation_popup_method(); };
}

Action StepRoom::StartFlash() {
  return [this] { flash_effect_method(); };
}

Action StepRoom::LevelEnd(int last_step) {
  return [this, last_step] {
    ViewEndParticle();
    // This closes the current task to touches, provided that `last_step` is neither that task's
    // step nor the number after it.
    TaskStep = last_step;
  };
}

Action StepRoom::BottlePour(Sprite& drop, const std::string& tipped, const std::string& upright) {
  const auto drip_twice = [&drop] {
    // A drip takes 0.9 s down and 0.1 s back up, so two of them fill the 2 s that the bottle stays
    // tipped, and the drop ends where it began.
    drop.Run(Repeat(2, Sequence(Show(), MoveBy(0.9F, {0, -90}), Hide(), MoveBy(0.1F, {0, 90}))));
  };
  return Sequence(ChangePicture(tipped), drip_twice, Delay(2), ChangePicture(upright));
}

Action StepRoom::Squirt(const std::vector<std::string>& pictures) {
  return Sequence(Sound("Quilo_spray.mp3"), Animate(0.25F, pictures));
}

Action StepRoom::Spray(const std::string& sound, ParticleSystem& mist) {
  return Sequence(
      Sound(sound), [&mist] { mist.SetVisible(true); }, Delay(1),
      [&mist] { mist.SetVisible(false); });
}

// Marks

void StepRoom::ShowMarks(const Marks& marks, const Sprites& targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Vec2 at = targets[i]->position() + Vec2{0, marks.above};
    if (marks.shape == Marks::Shape::kArrow) {
      ArrowIndication(*ArrowMark[i], at, {.scale = marks.scale});
    } else if (marks.shape == Marks::Shape::kRing) {
      const Action throb = Sequence(ScaleTo(0.4F, marks.scale + 0.1F), ScaleTo(0.4F, marks.scale));
      Round1Indi1(*RingMark[i], at, throb, {.scale = marks.scale});
    }
  }
}

void StepRoom::HideMark(const Marks& marks, int index) {
  marks.shape == Marks::Shape::kRing ? HideRound1(index) : HideArrow(index);
}

void StepRoom::HideMarks(const Marks& marks, std::size_t count) {
  if (marks.shape == Marks::Shape::kRing) return HideAllRound1();
  for (Sprite* arrow : std::span(ArrowMark).first(count)) {
    arrow->StopAllActions();
    arrow->SetVisible(false);
    arrow->SetPosition(ParkPos);
  }
}

// Progress and praise

void StepRoom::ProgressPanel_Come(float delay) {
  // A second pick in the same task stops here, so the dirt counts in ScrubZone survive putting the
  // tool down and taking it up again.
  if (ProgressPanel->opacity() != kPanelOut) return;
  for (Sprite* zone : ScrubZone) zone->SetOpacity(kOpaque);
  ProgressPanel->SetOpacity(kPanelIn);
  ProgressPanel->After(delay, MoveBy(0.3F, kProgressSlide, Ease::kBackOut));
}

void StepRoom::ProgressPanel_Go(float delay) {
  if (ProgressPanel->opacity() != kPanelIn) return;
  ProgressPanel->SetOpacity(kPanelOut);
  const auto BarReset = [this] { ProgressBar->SetPercentage(0); };
  // The bar is emptied after the slide, so that it is not seen to drop.
  ProgressPanel->After(delay, MoveBy(0.3F, -kProgressSlide, Ease::kBackOut), BarReset);
}

void StepRoom::ToolCompleteParticle(Vec2 at, const Reward& reward) {
  AddBurst(reward.file, {.at = at, .z = kToolZ, .scale = reward.scale}, reward.delay,
           [this] { Appriciation_Sound(); });
}

// After the tenth voice the index stands at 10, and the next call takes it back to 0. A praise
// that finds CoolDownNode busy is dropped without using up its voice. Scrub sounds share that
// node, so they can hold back a praise, and a praise can hold back them.
void StepRoom::Appriciation_Sound() {
  if (VoiceIndex >= std::ssize(PraiseVoice)) VoiceIndex = 0;
  if (CoolDownNode->IsBusy()) return;
  CoolDownNode->Run(Delay(1.6F));
  PlaySound(PraiseVoice[VoiceIndex++]);
}

void StepRoom::Dustbin_Particle1() {
  for (const Sprite* item : litter_) {
    if (item->opacity() != kPending) continue;
    DustPuff = AddParticles("DustbinDust_Particle.plist", {.at = item->position()});
  }
}

// The flash and the pop-up

void StepRoom::flash_effect_method() {
  PlaySound("dresup_change.mp3");
  FlashLayer->Run(Sequence(FadeIn(0.5F), Delay(0.5F), FadeOut(0.5F)));
  // The white is full from 0.5 s to 1 s, so the switch at 0.8 s goes unseen, and `then` follows at
  // 1.5 s, when the fade has ended. A step without a view change gets just the flash.
  const auto change = std::ranges::find(view_changes_, TaskStep, &ViewChange::step);
  if (change == view_changes_.end()) return;
  TaskStep = change->busy_step;
  After(0.8F, change->behind_flash, Delay(0.7F), change->then);
}

void StepRoom::appreciation_popup_method() {
  const auto PopupReady = [this] {
    popup().Arm();
    touch_manage();
  };
  popup().Open(PopupReady);
}

void StepRoom::appreciationLayer_Hide() {
  popup().Close();
  // The nth closing plays the nth action given to AfterPopup. With two actions, a third closing is
  // still counted but starts nothing.
  if (++PopupHideCount > std::ssize(after_popups_)) return;
  RoomBackground->After(1, after_popups_[PopupHideCount - 1]);
}

}  // namespace mervaline
