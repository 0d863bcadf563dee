/*
 * Plays the kinds of task that StepRoom runs, most of them on one drag cycle. Carrying takes a
 * thing in hand, moves FingerBox along with it and has the subclass test for contacts; a release
 * sends the thing home, while a contact ends the drag and plays out by itself. Tools hit or scrub
 * targets, items go into a bin or onto their shadows, and Tapping just answers a tap. For a
 * carried task at step 4, TaskStep is 4 while it waits, 5 in a drag, 6 after a contact and 7 once
 * CloseTask has run.
 */
#include "levels/step_tasks.h"

#include <algorithm>

#include "levels/hints.h"
#include "levels/step_room.h"

namespace mervaline {
namespace {

constexpr float kSlideSeconds = 1;
// Touches are taken again this long after the step is ready for them.
constexpr float kSettle = 0.2F;
// Where FingerBox goes after a contact, so that one move makes only one.
constexpr Vec2 kOutOfReach{-2000, -2000};

int CountOf(const Sprites& sprites) { return static_cast<int>(sprites.size()); }

// The hand holds things a little below their middle.
Vec2 Lowered(const Node& node) { return node.position() - Vec2{0, 25}; }

void Lay(Node& box, const Zone& zone) {
  box.SetPosition(zone.at);
  box.SetScale(zone.scale);
}

void LayOver(const Sprites& boxes, const Sprites& targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) Lay(*boxes[i], {targets[i]->position()});
}

// The target's position is read when the action is built, so a target that moves later is not
// followed.
Action HopTo(const Node& target, const Hop& hop) {
  return JumpTo(hop.seconds, target.position() + hop.beside, hop.height);
}

Action Toss(Vec2 to, float spin) { return Together(JumpTo(1, to, 200), RotateBy(1, spin)); }

}  // namespace

// Whatever is picked up, dragged and let go.
class StepRoom::Carrying : public Task {
 public:
  Carrying(StepRoom& room, TaskId id, Grip grip) : Task(room, id), grip_(grip) {}

  void Drag(Vec2 point) final {
    held_->SetPosition(point + grip_.held);
    Lay(*room_.FingerBox, {point + grip_.contact.value_or(grip_.held), grip_.reach});
    TestContacts();
  }

  // TaskStep goes back at once, but touches open only after 0.6 s, when the flight of 0.5 s is
  // over. A pick in mid-flight would store a point on the way as ToolHomePos. OnLetGo has to come
  // before the flight, because Scrubbing stops all of the tool's actions there.
  void Release() final {
    room_.TaskStep = step();
    Return_Sound();
    OnLetGo();
    held_->Run(
        Sequence(MoveTo(0.5F, room_.ToolHomePos, Ease::kBackInOut), [this] { OnReturned(); }));
    room_.ScheduleOnce(&StepRoom::touch_manage, 0.6F);
  }

 protected:
  virtual void TestContacts() = 0;
  virtual void OnLetGo() {}
  virtual void OnReturned() = 0;

  Sprite& held() { return *held_; }
  Sprite& first_zone() { return *room_.TargetZone.front(); }
  bool Meets(const Node& target) const { return room_.FingerBox->Touches(target); }

  void Hold(Sprite& thing) {
    Accept();
    held_ = &thing;
    room_.ToolHomePos = thing.position();
  }

  // Ends the drag: what is in hand goes on by itself.
  void MakeContact() {
    room_.TaskStep = step() + 2;
    room_.FingerBox->SetPosition(kOutOfReach);
    ++room_.TaskCount;
  }

  // After a contact that was not the last, and that takes `seconds` to play out.
  void ResumeStep(float seconds) {
    room_.RoomBackground->After(seconds, [this] { room_.TaskStep = step(); });
    room_.ScheduleOnce(&StepRoom::touch_manage, seconds + kSettle);
  }

  // After the last contact.
  void CloseTask(float seconds, Action ending) {
    room_.TaskStep = step() + 3;
    room_.RoomBackground->After(seconds + kSettle, std::move(ending));
  }

  // Sends away what the task has brought, and goes on after `pause`.
  Action SendToolOut(Action then, float pause = kSlideSeconds) {
    return Sequence([this] { room_.ToolOut(id_.number); }, Delay(pause), std::move(then));
  }

 private:
  Grip grip_;
  Sprite* held_ = nullptr;
};

// Tools

class StepRoom::UsingTool : public Carrying {
 public:
  // The resting picture is read when the task is added, so the tool must be showing it by then.
  UsingTool(StepRoom& room, TaskId id, const Tool& tool)
      : Carrying(room, id, tool.grip), tool_(tool), at_rest_(tool.sprite->name()) {}

  float Enter() final {
    Slide(tool_.comes_with, kSlideIn);
    return kSlideSeconds;
  }

  void Leave() final { Slide(tool_.leaves_with, -kSlideIn); }

  void Pick(Vec2 point) final {
    if (!tool_.sprite->Contains(point)) return;
    Hold(*tool_.sprite);
    if (!tool_.in_hand.empty()) held().SetPicture(tool_.in_hand.front());
    if (tool_.in_hand.size() > 1) held().Run(Forever(Animate(0.25F, tool_.in_hand)));
    OnPicked();
  }

 protected:
  virtual void OnPicked() {}

  // The drips are timed from the contact, not from when the tool gets there.
  void MakeToolContact() {
    MakeContact();
    if (tool_.drips)
      room_.Schedule(&StepRoom::Drop_Sound, {.interval = 1, .repeat = 1, .delay = 1});
  }

  void HintTowards(const Node& target) {
    OneWayHandMove(*room_.HandPointer, Lowered(*tool_.sprite), Lowered(target));
  }

  // ToolHomePos is read when this is built, so build it while this tool is still the thing last
  // picked up.
  Action GoHome() {
    return Sequence(MoveTo(0.5F, room_.ToolHomePos), [this] { Rest(); });
  }

 private:
  void OnReturned() final {
    Rest();
    if (tool_.hints_again) room_.OneWayHand(id_.number);
  }

  void Rest() {
    if (!tool_.in_hand.empty()) tool_.sprite->SetPicture(at_rest_);
  }

  void Slide(const std::vector<Node*>& company, Vec2 by) {
    tool_.sprite->Run(SlideBy(by));
    for (Node* node : company) node->Run(SlideBy(by));
  }

  Tool tool_;
  std::string at_rest_;
};

class StepRoom::Hitting final : public UsingTool {
 public:
  Hitting(StepRoom& room, TaskId id, HitTask task)
      : UsingTool(room, id, task.tool), task_(std::move(task)) {}

  void ShowHint() override {
    if (task_.zones != HitTask::Zones::kNone) LayOver(room_.TargetZone, task_.targets);
    room_.ShowMarks(task_.marks, task_.targets);
    HintTowards(*task_.targets.front());
  }

 private:
  void TestContacts() override {
    // Being done is marked on whatever is tested, zone or target, so targets that are tested
    // directly must start at kPending. One move makes at most one hit, on the first match in
    // order.
    const Sprites& boxes = task_.zones == HitTask::Zones::kMet ? room_.TargetZone : task_.targets;
    for (int i = 0; i < CountOf(task_.targets); ++i) {
      Sprite& target = *boxes[i];
      if (target.opacity() == kPending && Meets(target)) return Hit(target, i);
    }
  }

  // Of three targets, the first two contacts resume the step and the third closes the task.
  // `lasts` has to cover the hop, the work and the 0.5 s home, since it alone times the next pick.
  void Hit(Sprite& target, int index) {
    MakeToolContact();
    target.SetOpacity(kTaken);
    PopupOpen_Sound();
    room_.HideMark(task_.marks, index);
    held().Run(Sequence(HopTo(target, task_.hop), task_.work(index), GoHome()));
    if (task_.react) task_.react(index);
    const Sprite& rewarded = task_.reward_on.empty() ? target : *task_.reward_on[index];
    room_.ToolCompleteParticle(rewarded.position(), task_.reward);

    if (room_.TaskCount < CountOf(task_.targets)) return ResumeStep(task_.lasts);
    room_.HideMarks(task_.marks, task_.targets.size());
    held().SetOpacity(kTaken);
    CloseTask(task_.lasts, SendToolOut(task_.then));
  }

  HitTask task_;
};

class StepRoom::HittingOnce final : public UsingTool {
 public:
  HittingOnce(StepRoom& room, TaskId id, SingleHitTask task)
      : UsingTool(room, id, task.tool), task_(std::move(task)) {}

  void ShowHint() override {
    Lay(first_zone(), task_.zone);
    HintTowards(first_zone());
  }

 private:
  void TestContacts() override {
    if (!Meets(first_zone())) return;
    MakeToolContact();
    first_zone().SetOpacity(kTaken);
    PopupOpen_Sound();
    // A tool that stays goes on to `then` from where it stands; otherwise it flies home and is
    // sent out first. Neither way passes through CloseTask, so TaskStep is still step + 2 when
    // `then` begins.
    held().Run(Sequence(
        HopTo(first_zone(), task_.hop), task_.work,
        task_.stays ? task_.then : Sequence(GoHome(), SendToolOut(task_.then, task_.pause))));
    task_.react();
  }

  SingleHitTask task_;
};

class StepRoom::Scrubbing final : public UsingTool {
 public:
  Scrubbing(StepRoom& room, TaskId id, ScrubTask task)
      : UsingTool(room, id, task.tool), task_(std::move(task)) {}

  void ShowHint() override {
    patches_ = MakePatches();
    if (task_.area) {
      Lay(*patches_.front().zone, *task_.area);
    } else if (!task_.foam_is_zone) {
      LayOver(room_.ScrubZone, task_.dirt);
    }
    room_.ShowMarks(task_.marks, task_.dirt);
    HintTowards(*patches_.front().zone);
  }

 private:
  static constexpr float kBarStep = 0.4F;

  struct Patch {
    int index;
    Sprite* zone;
    Sprites dirt;
  };

  // An area puts all the dirt under one zone, as a single patch. Otherwise each piece of dirt has
  // its own: with foam_is_zone the foam itself is rubbed, and without it any foam fades along with
  // the dirt under a ScrubZone. Foam, where it is used, needs an entry for each piece of dirt.
  std::vector<Patch> MakePatches() const {
    if (task_.area) return {{0, room_.ScrubZone.front(), task_.dirt}};
    std::vector<Patch> patches;
    for (int i = 0; i < CountOf(task_.dirt); ++i) {
      Patch patch{i, task_.foam_is_zone ? task_.foam[i] : room_.ScrubZone[i], {task_.dirt[i]}};
      if (!task_.foam.empty() && !task_.foam_is_zone) patch.dirt.push_back(task_.foam[i]);
      patches.push_back(patch);
    }
    return patches;
  }

  void OnPicked() override { room_.ProgressPanel_Come(0); }

  // Complete calls this too, since a finished scrub gets no Release. Stopping the actions ends the
  // loop of pictures, and would also end the way home if that had already been started.
  void OnLetGo() override {
    held().StopAllActions();
    if (task_.dust) task_.dust->SetVisible(false);
    StopSound(room_.ToolSoundId);
  }

  // The zone of a clean patch is parked, so only dirty ones are met.
  void TestContacts() override {
    for (const Patch& patch : patches_) {
      if (!Meets(*patch.zone)) continue;
      Rub(patch);
      if (patch.zone->opacity() <= task_.gone_at) Clear(patch);
      // Complete has ended the drag and parked what was left, so the loop must not go on to
      // further patches.
      if (room_.ProgressBar->percentage() > task_.done_above) return Complete();
    }
  }

  void Rub(const Patch& patch) {
    if (task_.dust) task_.dust->SetVisible(true);
    room_.PlayToolSound(*room_.CoolDownNode, task_.sound, task_.cool_down);
    // Every second contact is a stroke, and a move over two patches makes two contacts. A stroke
    // adds 0.4 to the bar, so with done_above at 99 the task takes 248 strokes, or about 496
    // contacts.
    if (++room_.ScrubTick % 2 != 0) return;
    Fade(*patch.zone);
    for (Sprite* dirt : patch.dirt) Fade(*dirt);
    room_.ProgressBar->Grow(kBarStep);
  }

  void Fade(Sprite& sprite) const {
    // The cast drops the fraction: 255 less 1.5 becomes 253.
    sprite.SetOpacity(static_cast<int>(static_cast<float>(sprite.opacity()) - task_.fade));
  }

  void Clear(const Patch& patch) {
    room_.HideMark(task_.marks, patch.index);
    Park(*patch.zone);
    for (Sprite* dirt : patch.dirt) dirt->SetOpacity(0);
    room_.ToolCompleteParticle(patch.dirt.front()->position(), task_.patch_reward);
  }

  // The new TaskStep ends the drag. The tool gets home in 0.5 s and is then sent out, while the
  // progress panel starts to leave, and `then` follows 1 s later, at 1.5 s.
  void Complete() {
    room_.TaskStep = step() + 2;
    room_.HideMarks(task_.marks, patches_.size());
    room_.ProgressBar->SetPercentage(100);
    RemoveLeftovers();
    room_.FingerBox->SetPosition(-kOutOfReach);
    OnLetGo();
    room_.ProgressPanel_Go(0.5F);
    held().Run(GoHome());
    room_.ToolCompleteParticle(task_.finale_at, {kGenericBurst, task_.finale_scale, 0.5F});
    room_.After(0.5F, SendToolOut(task_.then));
  }

  // The bar is full a few strokes early, and those may be missing on any of the patches.
  void RemoveLeftovers() {
    for (const Patch& patch : patches_) {
      if (patch.zone->opacity() == 0) continue;
      Park(*patch.zone);
      for (Sprite* dirt : patch.dirt) Park(*dirt);
    }
  }

  ScrubTask task_;
  std::vector<Patch> patches_;
};

// Items

class StepRoom::Tidying : public Carrying {
 public:
  Tidying(StepRoom& room, TaskId id, const Items& items)
      : Carrying(room, id, items.grip), items_(items) {}

  // Where items overlap, the first in the list is taken. Puffing stops while an item is in hand,
  // and OnLetGo in the subclasses starts it again.
  void Pick(Vec2 point) final {
    const auto item = std::ranges::find_if(items(), [point](const Sprite* sprite) {
      return sprite->visible() && sprite->opacity() == kPending && sprite->Contains(point);
    });
    if (item == items().end()) return;
    room_.PickIndex = static_cast<int>(item - items().begin()) + 1;
    room_.Unschedule(&StepRoom::Dustbin_Particle1);
    Hold(**item);
    Lift(held());
    OnPicked();
  }

 protected:
  virtual void OnPicked() = 0;

  const Sprites& items() const { return items_.sprites; }
  bool AllDone() const { return room_.TaskCount == CountOf(items()); }

  // Afresh: two pulses on one item would make it jitter.
  void PulseAll() {
    // This also cuts short any move that an item is making, so after a release it waits until the
    // item is back.
    for (Sprite* item : items()) {
      item->StopAllActions();
      item->Run(Pulse());
    }
  }

  void StartPuffing() {
    if (!items_.dusty) return;
    room_.litter_ = items();
    room_.Schedule(&StepRoom::Dustbin_Particle1, {.interval = 6, .repeat = 99, .delay = 4});
  }

  void RestorePicture() { held().SetPicture(lying_); }

 private:
  // A pulse can be stopped at any size, so the scale is put back to 1. Setting the others to
  // items_.z sinks an item that an earlier pick had raised. The name is kept before the picture
  // changes, for RestorePicture.
  void Lift(Sprite& item) {
    item.StopAllActions();
    item.SetScale(1);
    for (Sprite* other : items()) other->SetZ(items_.z);
    item.SetZ(items_.held_z);
    lying_ = item.name();
    if (!items_.in_hand.empty()) item.SetPicture(Numbered(items_.in_hand, room_.PickIndex));
  }

  Items items_;
  std::string lying_;  // The picture that the item in hand had.
};

class StepRoom::Binning final : public Tidying {
 public:
  Binning(StepRoom& room, TaskId id, BinTask task)
      : Tidying(room, id, task.items), task_(std::move(task)) {}

  float Enter() override {
    // The zone lies where the bin will come to rest, not where it is now.
    Lay(first_zone(), {task_.bin.opening, 3});
    RunOnBin(MoveBy(kSlideSeconds, kSlideIn, task_.bin.slide));
    StartPuffing();
    PulseAll();
    return kSlideSeconds;
  }

  void ShowHint() override {
    OneWayHandMove(*room_.HandPointer, Lowered(*items().front()), task_.bin.back->position());
  }

  void Leave() override {
    RunOnBin(MoveBy(kSlideSeconds, -kSlideIn, task_.bin.slide));
    for (Sprite* item : items()) item->Run(SlideBy(-kSlideIn));
  }

 private:
  void OnPicked() override { held().SetOpacity(kTaken); }
  void OnLetGo() override { StartPuffing(); }

  void OnReturned() override {
    held().SetOpacity(kPending);
    if (task_.sinks_back) held().SetZ(task_.items.z);
    PulseAll();
  }

  void TestContacts() override {
    if (!Meets(first_zone())) return;
    MakeContact();
    DropInBin(held());
    // The last item starts no new puffing, and Pick has already stopped the old.
    if (!AllDone()) {
      StartPuffing();
      return ResumeStep(1);
    }
    task_.bin.back->SetOpacity(kTaken);
    if (task_.finale_at) room_.ToolCompleteParticle(*task_.finale_at, {kGenericBurst, 1, 1});
    CloseTask(1, SendToolOut(task_.then));
  }

  void DropInBin(Sprite& item) {
    item.SetOpacity(kBinned);
    PlaySound("Dustbin.mp3");
    const auto BinSquash = [this] { RunOnBin(Squash()); };
    item.Run(Sequence(Together(Toss(task_.bin.inside, -360), ScaleTo(1, task_.shrink_to)), Hide(),
                      BinSquash));
    room_.ToolCompleteParticle(task_.bin.inside, task_.reward);
  }

  void RunOnBin(const Action& action) {
    task_.bin.back->Run(action);
    task_.bin.front->Run(action);
  }

  BinTask task_;
};

class StepRoom::Placing : public Tidying {
 public:
  Placing(StepRoom& room, TaskId id, PlaceTask task)
      : Tidying(room, id, task.items), task_(std::move(task)) {}

  // The items lie in the room already.
  float Enter() override {
    PulseAll();
    StartPuffing();
    return 0;
  }

  void ShowHint() override {
    OneWayHandMove(*room_.HandPointer, Lowered(*items().front()), Lowered(*task_.shadows.front()));
  }

 protected:
  void OnReturned() override {
    RestorePicture();
    PulseAll();
  }

  virtual void OnPlaced() {
    // The opacity keeps Pick from taking this item again. PlacingFromPanel sets no such mark:
    // there the toss has hidden the item after 1 s, before touches open at 1.7 s.
    held().SetOpacity(kTaken);
    if (AllDone()) return CloseTask(1, task_.then);
    StartPuffing();
    ResumeStep(1);
  }

  const PlaceTask task_;

 private:
  // Item n belongs to shadow n, so the two lists must keep the same order.
  Sprite& shadow() { return *task_.shadows[room_.PickIndex - 1]; }

  void OnPicked() final { shadow().SetOpacity(kPending); }

  void OnLetGo() final {
    shadow().SetOpacity(0);
    StartPuffing();
  }

  void TestContacts() final {
    if (!Meets(shadow())) return;
    MakeContact();
    shadow().SetOpacity(kTaken);
    PopupOpen_Sound();
    // Land reads PickIndex when the toss ends, at 1 s. Touches open at 1.2 s at the earliest, so
    // no other pick can have changed it by then.
    held().Run(
        Sequence(Toss(shadow().position(), 360), Hide(), Place(ParkPos), [this] { Land(); }));
    room_.ToolCompleteParticle(shadow().position(), task_.reward);
    if (AllDone()) task_.container->SetOpacity(kTaken);
    OnPlaced();
  }

  void Land() {
    shadow().SetPicture(Numbered(task_.placed, room_.PickIndex));
    if (task_.squash) shadow().Run(Squash());
  }
};

class StepRoom::PlacingFromPanel final : public Placing {
 public:
  PlacingFromPanel(StepRoom& room, TaskId id, Panel panel, PlaceTask task)
      : Placing(room, id, std::move(task)), panel_(panel) {}

  float Enter() override {
    Lay(first_zone(), {panel_.entry});
    for (Sprite* item : items()) item->Run(SlideBy(panel_.slide));
    panel_.sprite->Run(SlideBy(panel_.slide));
    return kSlideSeconds;
  }

  void ShowHint() override { OneWayHandMove(*room_.HandPointer, panel_.hint_from, panel_.hint_to); }
  void Leave() override { panel_.sprite->Run(SlideBy(-panel_.slide)); }

 private:
  void OnReturned() override { RestorePicture(); }

  void OnPlaced() override {
    CloseGap();
    AllDone() ? CloseTask(1.5F, SendToolOut(task_.then)) : ResumeStep(1.5F);
  }

  // PickIndex counts from 1, so the span starts just after the placed item: with 2 it begins at
  // the third. Those items wait out the 1 s toss and have moved one slot at 1.5 s, while touches
  // are still shut. Touches is asked now, before anything moves, so the item that lies on the
  // entry zone at this moment is the one shown after the shift.
  void CloseGap() {
    for (Sprite* later : std::span(items()).subspan(room_.PickIndex)) {
      later->After(1, MoveBy(0.5F, panel_.slot));
      if (later->Touches(first_zone())) later->After(1.5F, Show());
    }
  }

  Panel panel_;
};

// Fixtures

class StepRoom::Tapping final : public Task {
 public:
  Tapping(StepRoom& room, TaskId id, TapTask task) : Task(room, id), task_(std::move(task)) {}

  void ShowHint() override {
    if (!task_.fixture) Lay(target(), task_.zone);
    if (task_.arrow) return ArrowIndication(*room_.ArrowMark.front(), *task_.arrow);
    HandTapEffect(*room_.HandPointer, task_.hand.value_or(task_.zone.at));
  }

  // `on_tap` has to lead on to another step, because Accept has shut touches and left this task's
  // own step, and nothing here goes back.
  void Pick(Vec2 point) override {
    if (!target().Contains(point)) return;
    Accept();
    if (task_.arrow) room_.HideMarks(Arrows(0), 1);
    if (!task_.fixture) target().SetPosition(ParkPos);
    task_.on_tap();
  }

 private:
  // Without a fixture, the first target zone takes its place, laid at task_.zone by ShowHint.
  Sprite& target() { return task_.fixture ? *task_.fixture : *room_.TargetZone.front(); }

  TapTask task_;
};

// The task classes are complete only here, so the overloads that create them stand beside them. A
// number used twice replaces the earlier task, and current_ could be left pointing at it, so tasks
// are added before Begin.
void StepRoom::AddTask(TaskId id, HitTask task) {
  tasks_[id.number] = std::make_unique<Hitting>(*this, id, std::move(task));
}

void StepRoom::AddTask(TaskId id, SingleHitTask task) {
  tasks_[id.number] = std::make_unique<HittingOnce>(*this, id, std::move(task));
}

void StepRoom::AddTask(TaskId id, ScrubTask task) {
  tasks_[id.number] = std::make_unique<Scrubbing>(*this, id, std::move(task));
}

void StepRoom::AddTask(TaskId id, BinTask task) {
  tasks_[id.number] = std::make_unique<Binning>(*this, id, std::move(task));
}

void StepRoom::AddTask(TaskId id, PlaceTask task) {
  tasks_[id.number] = std::make_unique<Placing>(*this, id, std::move(task));
}

void StepRoom::AddTask(TaskId id, Panel panel, PlaceTask task) {
  tasks_[id.number] = std::make_unique<PlacingFromPanel>(*this, id, panel, std::move(task));
}

void StepRoom::AddTask(TaskId id, TapTask task) {
  tasks_[id.number] = std::make_unique<Tapping>(*this, id, std::move(task));
}

}  // namespace mervaline
