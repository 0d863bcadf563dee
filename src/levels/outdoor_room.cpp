/*
 * Runs tool play in a room whose tools lie about the scene: picking, dragging, scrubbing, and the
 * chain of jug, bucket and sponge. A tool has two sprites, one at rest and one in use, and hiding
 * one while showing the other hands control over. A touch goes through TouchTools to the room's
 * PickTool, and each move through DragTool to UseActiveTool, until a hit clears ToolInHand or the
 * finger lifts. Tags decide what may be picked or hit, and TaskCount how much of a job is done.
 * AddTools has to run before AddWashingThings, which looks up the jug.
 */
#include "levels/outdoor_room.h"

#include <utility>

namespace mervaline {
namespace {

constexpr int kArrowCount = 15;
// ShowRing indexes RingMark without a check, so a list of targets that gets rings may hold at most
// this many.
constexpr int kRingCount = 20;
constexpr Vec2 kHoseHome{395.949F, 178.207F};
constexpr int kPanelIn = 10;  // The tag of the ProgressBar while its panel is in, or on its way.

// The bucket is drawn in layers, so that water and the sponge can go inside it.
constexpr int kBucketBackZ = 11;
constexpr int kInBucketZ = 12;
constexpr int kBucketFrontZ = 13;
constexpr int kOverBucketZ = 14;

}  // namespace

// tools_ is a view, so the caller's array has to outlive the room; prefix_ and washing_ are the
// room's own.
OutdoorRoom::OutdoorRoom(RoomContract contract, std::string prefix, std::span<const Tool> tools,
                         const Washing& washing)
    : RoomLevel(std::move(contract)),
      CoolDownNode(Add<Node>()),
      prefix_(std::move(prefix)),
      tools_(tools),
      washing_(washing) {}

// Building the scene

void OutdoorRoom::AddTools() {
  for (int n = 1; const Tool& tool : tools_) {
    // A tool resting at (300, 200) waits at (-700, 200), or at (1300, 200) if it comes from the
    // right.
    const Vec2 waits_at = tool.from_right ? tool.rest + kWings : tool.rest - kWings;
    panel_tools_.push_back(AddSprite(PanelPicture(n), {.at = waits_at, .z = 1}));
    use_tools_.push_back(AddSprite(UsePicture(n), {.at = ParkPos, .z = 10, .visible = false}));
    ++n;
  }
}

void OutdoorRoom::AddWashingThings() {
  SoapBubbles =
      AddStoppedParticles(*this, "RC_bubblesSoap.plist", {.at = ParkPos, .z = 9, .visible = false});
  // Before the bucket's back, whose z it takes for the pour: the stream falls behind its rim.
  DropParticle =
      AddStoppedParticles(*this, "A_DropParticle.plist", {.at = washing_.stream_at, .z = 1});
  Hose = AddSprite("Ter_usetool_4_1.png", {.at = kHoseHome, .z = 11, .visible = false});
  BucketBack =
      AddSprite("Ter_usetool_3_0.png", {.at = ParkPos, .z = kBucketBackZ, .visible = false});
  BucketFront =
      AddSprite("Ter_usetool_3_1.png", {.at = ParkPos, .z = kBucketFrontZ, .visible = false});
  // Not pending, so CanPick refuses the jug; a tap on it goes to FillJug instead.
  PanelTool(washing_.jug).SetTag(kWaiting);
}

Sprite* OutdoorRoom::AddContactBox(Scale scale) {
  return AddSprite("CloseSelected.png",
                   {.at = ParkPos, .z = 100, .scale = scale, .visible = false});
}

void OutdoorRoom::AddFurniture() {
  HandPointer = AddSprite(
      "hand_pointer.png",
      {.at = ParkPos, .z = 100, .scale = 0, .rotation = -135, .opacity = 0, .anchor = Vec2{0, 1}});
  for (int i = 0; i < kArrowCount; ++i) {
    ArrowMark.push_back(Add<Sprite>(
        {.at = ParkPos, .z = 100, .rotation = 90, .visible = false, .anchor = Vec2{0.5F, 0}}));
  }
  RingMark = AddCopies(*this, kRingCount, "indicator.png",
                       {.at = ParkPos, .z = 9, .scale = 0, .opacity = 0});
  AddProgressPanel({.at = {1300, 389}, .z = 8});
  AddPopup({.popup = 100, .girl = 101});
}

// Four legs go out and back along both axes, then one returns home. The draws happen once, when
// the action is built, so every round repeats the same path.
Action OutdoorRoom::Wandering(Vec2 home, Wander way, int shortest, int longest) {
  const auto draw = [](int low, int high) {
    return static_cast<float>(director().random().Int(low, high));
  };
  const Vec2 first = way == Wander::kUpFirst ? Vec2{0, 1} : Vec2{1, 0};
  const Vec2 second{first.y, first.x};
  std::vector<Action> legs;
  for (const Vec2 direction : {first, second, -first, -second}) {
    // Drawn in a statement of its own, which fixes the order of the two random draws.
    const float seconds = draw(1, 2);
    legs.push_back(MoveBy(seconds, direction * draw(shortest, longest)));
  }
  // The legs differ in length, so they rarely cancel out: up 60, right 80, down 100 and left 50
  // end at (30, -40) from home. Without this move the drift would add up with each round.
  legs.push_back(MoveTo(draw(1, 2), home));
  return Forever(SequenceOf(std::move(legs)));
}

Action OutdoorRoom::Flapping() {
  return Forever(Animate(director().random().Real(0.2F, 0.3F),
                         {"Ter_left_bee_1_1.png", "Ter_left_bee_1_2.png"}));
}

// Touches

bool OutdoorRoom::OnTouchBegan(Vec2 point) {
  TouchPos = point;
  // The lock covers the popup and the room's items. A press that the popup takes returns early, so
  // that the same tap cannot also pick a tool beneath it.
  if (TouchLock == kOpen) {
    if (popup().Press(point, [this] { appreciationLayer_Hide(); })) {
      Tap_Sound();
      return true;
    }
    TouchItems();
  }
  // Tools do not ask the lock. The test keeps a second touch from replacing the tool already held.
  if (!ToolInHand) TouchTools();
  return true;
}

void OutdoorRoom::OnTouchMoved(Vec2 point) {
  TouchPos = point;
  if (ToolInHand) DragTool();
  if (TouchLock == kInHand) DragItem();
}

void OutdoorRoom::OnTouchEnded(Vec2 point) {
  TouchPos = point;
  // Skipped when a hit has already ended the drag; ReleaseTool would stop the animation that the
  // hit started.
  if (ToolInHand) {
    ToolInHand = false;
    StopSound(ToolSoundId);
    HideAllArrow();
    HideAllRound1();
    // Parked, so that the box does not stay lying on a target after the drag.
    FingerBox->SetPosition(ParkPos);
    ReleaseTool();
  }
  if (TouchLock == kInHand) ReleaseItem();
}

void OutdoorRoom::TouchTools() {
  if (CoolDownNode->IsBusy()) return;
  // Where tools overlap, the lowest number wins. ActiveTool is set before the calls that follow,
  // so the room's PickTool can rely on it.
  for (int n = 1; n <= std::ssize(tools_); ++n) {
    if (!CanPick(n)) continue;
    ActiveTool = n;
    Tap_Sound();
    show_arrow_indication(n);
    return PickTool(n);
  }
  const Sprite& jug = PanelTool(washing_.jug);
  if (jug.tag() == kWaiting && jug.Contains(TouchPos)) FillJug();
}

// While the resting picture is hidden, the one in use is still at work or on its way back.
bool OutdoorRoom::CanPick(int n) const {
  const Sprite& tool = PanelTool(n);
  return n != washing_.FixtureTool && tool.visible() && IsPending(tool) && tool.Contains(TouchPos);
}

void OutdoorRoom::TakeInHand(int n) {
  Sprite& tool = UseTool(n);
  ToolInHand = true;
  PanelTool(n).SetVisible(false);
  tool.SetVisible(true);
  tool.SetPosition(TouchPos);
  // Above the bucket's front layer, so that the jug or sponge passes before the bucket while it is
  // carried.
  if (n == washing_.jug || n == washing_.sponge) tool.SetZ(kOverBucketZ);
  // A dry sponge needs its plain picture back, since an earlier dip left the soaped one on this
  // sprite. A soaped sponge keeps its picture, and the bar came in when it was first picked.
  if (n == washing_.sponge && !SoapApplied) {
    Enter_Progress_Bar();
    tool.SetPicture(UsePicture(n));
  }
}

// Offsets chain from finger to tool to box: a touch at (400, 300) with grip (0, 50) and reach
// (-30, 20) puts the tool at (400, 350) and the box at (370, 370). The room's action comes last
// because it tests these new places.
void OutdoorRoom::DragTool() {
  const Tool& tool = tools_[ActiveTool - 1];
  const Vec2 at = TouchPos + tool.grip;
  UseTool(ActiveTool).SetPosition(at);
  FingerBox->SetPosition(at + tool.reach);
  UseActiveTool();
}

void OutdoorRoom::ReleaseTool() {
  // Copied, because another tool can be picked during the flight back and would change ActiveTool.
  const int n = ActiveTool;
  // Letting go of the sponge loses the soap, so it has to be dipped again before it scrubs.
  // DipSponge ends the drag itself and so does not come through here.
  if (n == washing_.sponge) {
    SoapApplied = false;
    StopAndHide(*SoapBubbles);
  }
  UseTool(n).StopAllActions();
  UseTool(n).SetRotation(0);
  UseTool(n).Run(Sequence(FlyBack(n, 0.2F, 0), [this, n] {
    if (n == washing_.sponge) PanelTool(n).SetPicture(PanelPicture(n));
    ShowHandHint(n);
  }));
}

// Tools

std::string OutdoorRoom::PanelPicture(int n) const {
  return Numbered(prefix_ + "_panel_tool_%d.png", n);
}

// The variant goes between number and extension: prefix "Ter", tool 4 and variant "_1" give
// "Ter_usetool_4_1.png".
std::string OutdoorRoom::UsePicture(int n, const std::string& variant) const {
  return Numbered(prefix_ + "_usetool_%d" + variant + ".png", n);
}

Action OutdoorRoom::SlideTo(Vec2 to) { return MoveTo(0.5F, to, Ease::kBackIn); }

void OutdoorRoom::ToolCome(int n, float delay) {
  PanelTool(n).After(delay, Whoosh(), SlideTo(ToolRestPos(n)), [this, n] { ToolArrived(n); });
}

void OutdoorRoom::ToolArrived(int n) {
  // The jug cannot be dragged yet, so the hand taps at the hose instead of showing a path.
  if (n == washing_.jug) {
    TapHand(Hose->position());
    Hose->SetVisible(true);
  } else if (PanelTool(n).visible()) {  // A tool that was caught on its way in needs no hint.
    ShowHandHint(n);
  }
  // Comes last, since it hides the bucket's resting picture, whose visibility is tested above.
  if (n == washing_.FixtureTool) SetUpBucket();
}

void OutdoorRoom::ToolOut(int n, float delay) {
  const Tool& tool = tools_[n - 1];
  // From the right, a tool at x 1000 leaves for 1700; otherwise it goes to x -700 wherever it
  // rested.
  const Vec2 away{tool.from_right ? tool.rest.x + 700 : -700, tool.rest.y};
  PanelTool(n).After(delay, Whoosh(), SlideTo(away));
  // The sponge is the last to need the bucket, so the bucket's three layers leave with it, by one
  // shared offset that keeps them aligned.
  if (n != washing_.sponge) return;
  for (Sprite* layer : {&UseTool(washing_.FixtureTool), BucketBack, BucketFront}) {
    layer->After(delay, MoveBy(0.5F, {washing_.bucket_leaves_by, 0}, Ease::kBackIn));
  }
}

void OutdoorRoom::OfferTool(int n) {
  PanelTool(n).SetTag(kPending);
  ShowHandHint(n);
}

// Clearing ToolInHand makes the remaining moves and the lift of this touch pass the tool by. The
// panel tag decides its future: with kPending it can be picked again once its resting picture is
// back, with another tag it cannot.
void OutdoorRoom::Strike(int panel_tag) {
  ToolInHand = false;
  Intersects_Sound();
  PanelTool(ActiveTool).SetTag(panel_tag);
  UseTool(ActiveTool).SetTag(kHit);
}

Action OutdoorRoom::FlyBack(int n, float seconds, float linger) {
  return Sequence(Whoosh(), MoveTo(seconds, ToolRestPos(n)), Delay(linger),
                  [this, n] { RestTool(n); });
}

void OutdoorRoom::RestTool(int n) {
  UseTool(n).SetVisible(false);
  // Set again because the resting sprite may have been left elsewhere, as when the sponge lies in
  // the bucket.
  PanelTool(n).SetPosition(ToolRestPos(n));
  PanelTool(n).SetVisible(true);
}

// Targets

OutdoorRoom::Index OutdoorRoom::FirstWhere(const Sprites& sprites,
                                           const std::function<bool(const Sprite&)>& test) {
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (test(*sprites[i])) return i;
  }
  return std::nullopt;
}

OutdoorRoom::Index OutdoorRoom::FirstHit(const Sprites& targets, const Node& box) {
  return FirstWhere(
      targets, [&box](const Sprite& target) { return IsPending(target) && box.Touches(target); });
}

OutdoorRoom::Index OutdoorRoom::FirstUnderFinger(const Sprites& items) const {
  return FirstWhere(items, [this](const Sprite& item) {
    return item.visible() && IsPending(item) && item.Contains(TouchPos);
  });
}

void OutdoorRoom::StunBee(Sprite& bee) {
  ++TaskCount;
  // No longer pending, so FirstHit passes over this bee and it is counted once.
  bee.SetTag(kHit);
  // Ends the wandering and flapping, which repeat forever, and has to precede Run or the squash
  // would be stopped too.
  bee.StopAllActions();
  bee.Run(Squash());
}

// A closed, opened or full container leaves touches open; one that is moving blocks them.
int OutdoorRoom::LockWhile(Container state) {
  if (state == Container::kMoving) return kBusy;
  return state == Container::kItemInHand ? kInHand : kOpen;
}

// Scrubbing

void OutdoorRoom::ScrubStep(const Scrub& scrub, ParticleSystem* particles) {
  // Asked before PlayToolSound, which gets the same node for its cool-down. The bar below grows at
  // every step, cool-down or not.
  if (particles && !CoolDownNode->IsBusy()) {
    particles->Fire();
    particles->SetVisible(true);
  }
  PlayToolSound(*CoolDownNode, scrub.sound, scrub.cool_down);
  ports().log->Debug("scrub", Numbered("tmp_cnt %d", ++ScrubTick));
  ProgressBar->Grow(scrub.bar_step);
}

// Each call takes 1 off the opacity of every dirty spot touched: one that starts at 255 reaches 4
// after 251 calls and is then gone. TaskCount has to be 0 when a job starts, and an empty list
// counts as clean at once.
bool OutdoorRoom::RubSpots(const Node& box, const Sprites& spots, const Scrub& scrub,
                           ParticleSystem& particles) {
  for (std::size_t i = 0; i < spots.size(); ++i) {
    Sprite& spot = *spots[i];
    if (!IsDirty(spot) || !box.Touches(spot)) continue;
    HideRound1(i);
    spot.SetOpacity(spot.opacity() - 1);
    ScrubStep(scrub, &particles);
    if (spot.opacity() > kFaint) continue;
    ++TaskCount;
    // Dropping to exactly 0 makes IsDirty false, so the spot is not counted again.
    spot.SetOpacity(0);
    ToolCompleteParticle(spot.position());
  }
  const bool clean = TaskCount >= std::ssize(spots);
  if (clean) StopAndHide(particles);
  return clean;
}

void OutdoorRoom::FinishScrub(Action then) {
  const int n = ActiveTool;
  Exit_Progress_Bar();
  TaskCount = 0;
  // Must be cleared here: otherwise lifting the finger would run ReleaseTool, whose StopAllActions
  // would cut off this sequence and `then` with it.
  ToolInHand = false;
  StopSound(ToolSoundId);
  // ToolOut moves the resting sprite, so RestTool has to bring it back first. The tag keeps it
  // from being picked on its way out.
  const auto leave = [this, n] {
    RestTool(n);
    PanelTool(n).SetTag(kHit);
    ToolOut(n, 0);
  };
  UseTool(n).StopAllActions();
  UseTool(n).Run(Sequence(MoveTo(0.2F, ToolRestPos(n)), leave, std::move(then)));
}

void OutdoorRoom::StopAndHide(ParticleSystem& particles) {
  particles.Stop();
  particles.SetVisible(false);
}

void OutdoorRoom::Enter_Progress_Bar() {
  // The sponge may be picked dry several times; the tag lets the panel slide in just once.
  if (ProgressBar->tag() == kPanelIn) return;
  ProgressBar->SetTag(kPanelIn);
  ProgressPanel->Run(Sequence(Whoosh(), MoveTo(1, {985, 389}, Ease::kBackOut)));
}

void OutdoorRoom::Exit_Progress_Bar() {
  ProgressBar->SetTag(kNoTag);
  // Emptied after the slide, so the bar is not seen dropping to 0.
  ProgressPanel->Run(Sequence(Whoosh(), MoveTo(1, {1500, 389}, Ease::kBackOut),
                              [this] { ProgressBar->SetPercentage(0); }));
}

// Washing

void OutdoorRoom::SetUpBucket() {
  PanelTool(washing_.FixtureTool).SetVisible(false);
  for (Sprite* layer : {&UseTool(washing_.FixtureTool), BucketBack, BucketFront}) {
    layer->SetVisible(true);
    layer->SetPosition(ToolRestPos(washing_.FixtureTool));
  }
}

void OutdoorRoom::FillJug() {
  Sprite& jug = PanelTool(washing_.jug);
  HideAllArrow();
  Tap_Sound();
  // Neither waiting nor pending: a second tap cannot start the filling again, and the jug cannot
  // be picked until the hose has reached it.
  jug.SetTag(kTapped);
  jug.SetPicture(UsePicture(washing_.jug));
  Hose->Run(Sequence(Whoosh(), JumpTo(0.3F, {206.527F, 80}, 20), Delay(0.3F), [this] {
    Hose->SetZ(9);
    OfferTool(washing_.jug);
  }));
}

void OutdoorRoom::EmptyJug() {
  if (!FingerBox->Touches(PanelTool(washing_.FixtureTool))) return;
  // Not kHit, which has the same value as kWaiting: with that tag, a tap on the returned jug would
  // fill it again.
  Strike(kUsedUp);
  Sprite& jug = UseTool(washing_.jug);
  // Takes 3.4 seconds: 0.3 to jump, 0.3 to tilt, 2 to pour, 0.3 to straighten, 0.3 to fly and 0.2
  // to linger.
  jug.Run(Sequence(JumpTo(0.3F, washing_.pour_from, 20), RotateTo(0.3F, 70), Pouring(),
                   RotateTo(0.3F, 0), Praise(ToolRestPos(washing_.FixtureTool)),
                   FlyBack(washing_.jug, 0.3F, 0.2F), [this] { PutJugAway(); }));
}

Action OutdoorRoom::Pouring() {
  const auto start = [this] {
    UseTool(washing_.jug).SetZ(washing_.pouring_z);
    DropParticle->SetZ(kBucketBackZ);
    DropParticle->Fire();
    ToolSoundId = washing_.stream_loops ? LoopSound("A_drop.mp3") : PlaySound("A_drop.mp3");
  };
  const auto stop = [this] {
    UseTool(washing_.jug).SetZ(washing_.poured_z);
    StopAndHide(*DropParticle);
  };
  return Sequence(start, Delay(2), stop, StopToolSound());
}

void OutdoorRoom::PutJugAway() {
  // RubSpots measures its progress by this count, so the sponge has to start from 0.
  TaskCount = 0;
  Hose->Run(Sequence(Whoosh(), MoveTo(0.5F, kHoseHome), Hide(), [this] {
    // Above the bucket's layers, the highest of which is 13, for the slide out.
    PanelTool(washing_.jug).SetZ(15);
    PanelTool(washing_.jug).SetPicture(PanelPicture(washing_.jug));
    ToolOut(washing_.jug, 0);
    ToolCome(washing_.sponge, 1);
  }));
}

void OutdoorRoom::DipSponge() {
  if (!FingerBox->Touches(UseTool(washing_.FixtureTool))) return;
  SoapApplied = true;
  // Ends the drag without Strike: the resting sponge keeps its pending tag and can be picked
  // straight out of the bucket, and lifting the finger does not lose the soap.
  ToolInHand = false;
  const std::string soaped = UsePicture(washing_.sponge, "_1");
  const Action dip =
      Sequence(Sound("DT_snd_liquidsuck.mp3"), MoveBy(0.2F, {0, -10}), MoveBy(0.2F, {0, 10}));
  const auto lie_in_bucket = [this, soaped] {
    Sprite& sponge = PanelTool(washing_.sponge);
    sponge.SetPosition(washing_.dip_at);
    sponge.SetZ(kInBucketZ);
    sponge.SetVisible(true);
    sponge.SetPicture(soaped);
    ShowHandHint(washing_.sponge);
  };
  Sprite& sponge = UseTool(washing_.sponge);
  // Between the bucket's back and front layers, so that the front hides the part that dips in.
  sponge.SetZ(kInBucketZ);
  sponge.Run(Sequence(Place(washing_.dip_at), Repeat(2, dip), ChangePicture(soaped), Hide(),
                      lie_in_bucket));
}

void OutdoorRoom::ScrubWithSponge(const Node& box) {
  const Scrub scrub{.sound = "sponge.mp3", .cool_down = 0.79F, .bar_step = washing_.bar_step};
  SoapBubbles->SetPosition(UseTool(washing_.sponge).position() + Vec2{0, 10});
  if (!RubSpots(box, SpongeStain, scrub, *SoapBubbles)) return;
  FinishScrub(Sequence(Delay(1), [this] { appreciation_popup_method(); }));
}

// The jug and a dry sponge are led to the bucket, a soaped sponge to the first stain still dirty.
// With no stain left there is no hint.
void OutdoorRoom::HintAtWashing(int task) {
  if (task == washing_.jug || !SoapApplied) {
    LeadHand(ToolRestPos(task), ToolRestPos(washing_.FixtureTool));
  } else if (const Index stain = FirstWhere(SpongeStain, IsDirty)) {
    LeadHand(washing_.scrub_hint_from, SpongeStain[*stain]->position());
  }
}

void OutdoorRoom::MarkStains() {
  if (!SoapApplied) return;
  for (std::size_t i = 0; i < SpongeStain.size(); ++i) {
    // Ring i belongs to stain i, the pairing by which RubSpots hides it.
    if (IsDirty(*SpongeStain[i])) ShowRing(i, SpongeStain[i]->position());
  }
}

// Hints

void OutdoorRoom::ShowHandHint(int task) {
  HideOneWayHand();
  HintAt(task);
}

void OutdoorRoom::show_arrow_indication(int task) {
  HideAllRound1();
  MarkTargets(task);
}

void OutdoorRoom::LeadHandToFirst(int tool, const Sprites& targets, bool (*live)(const Sprite&)) {
  if (const Index first = FirstWhere(targets, live)) {
    LeadHand(ToolRestPos(tool), targets[*first]->position());
  }
}

// `points` runs parallel to `targets` and must be at least as long.
void OutdoorRoom::RingPending(const Sprites& targets, std::span<const Vec2> points) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (IsPending(*targets[i])) ShowRing(i, points[i]);
  }
}

void OutdoorRoom::ShowRing(std::size_t ring, Vec2 at) {
  Round1Indi1(*RingMark[ring], at, RotateBy(1, 360));
}

// Sounds and rewards

void OutdoorRoom::Intersects_Sound() {
  PlaySound("bubble_pop.mp3");
  PlaySound("jumping.mp3");
}

Action OutdoorRoom::StartToolSound(std::string file) {
  return [this, file = std::move(file)] { ToolSoundId = PlaySound(file); };
}

Action OutdoorRoom::StopToolSound() {
  // The id is read when the action runs, so it finds a sound started earlier in the same sequence.
  return [this] { StopSound(ToolSoundId); };
}

void OutdoorRoom::ToolCompleteParticle(Vec2 at, const char* burst) {
  AddBurst(burst, {.at = at, .z = 1000}, 0);
  PlaySound(Numbered("magical_sound_%d.mp3", director().random().Int(1, 10)));
  PlaySound(Numbered("appreciation_sound_%d.mp3", director().random().Int(1, 5)));
}

Action OutdoorRoom::Praise(Vec2 at) {
  return [this, at] { ToolCompleteParticle(at); };
}

void OutdoorRoom::appreciation_popup_method() {
  // Touches open and the popup is armed in this callback, not when Open is called.
  popup().Open([this] {
    TouchLock = kOpen;
    popup().Arm();
  });
}

void OutdoorRoom::appreciationLayer_Hide() {
  // Counted before AfterPopup, so the room can tell by the number which popup has just closed.
  ++PopupHideCount;
  popup().Close();
  AfterPopup();
}

}  // namespace mervaline
