#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/velvorin.h"
#include "levels/hints.h"
#include "levels/room_level.h"

namespace mervaline {

// The garden and the terrace. Each tool slides in to a place of its own in the scene and is picked
// there. Every step of a drag runs the tool's action, and a hit takes the tool out of the hand.
class OutdoorRoom : public RoomLevel, private VelVorinRewardListener {
 protected:
  // The tags of tools and targets. Only a pending tool can be picked, or a pending target hit.
  static constexpr int kPending = kNoTag;
  static constexpr int kWaiting = 10;
  static constexpr int kHit = 10;
  static constexpr int kTapped = 20;
  static constexpr int kUsedUp = 99;
  static constexpr int kTaken = 100;

  // Dirt this faint counts as gone.
  static constexpr int kFaint = 4;
  static constexpr const char* kTaskBurst = "All_tool_final_pa.plist";
  static constexpr const char* kLidBurst = "tool_cmplt_pl.plist";
  // What has not come yet waits this far to the left of its place.
  static constexpr Vec2 kWings{1000, 0};

  // The states of the dustbin and of the carton box.
  enum class Container { kMoving, kClosed, kOpened, kItemInHand, kFull };
  enum class Wander { kUpFirst, kRightFirst };

  struct Tool {
    Vec2 rest{};
    Vec2 grip{};   // From the finger to the tool in hand.
    Vec2 reach{};  // From the tool in hand to the FingerBox.
    bool from_right = false;
  };

  struct Scrub {
    const char* sound = "";
    float cool_down = 0;
    float bar_step = 0;
  };

  // Both rooms fill a jug at the hose, empty it into a bucket, and dip a sponge there.
  struct Washing {
    int FixtureTool = 0;  // The bucket, which is never picked. These three are tools' numbers.
    int jug = 0;
    int sponge = 0;
    Vec2 pour_from{};
    Vec2 stream_at{};
    bool stream_loops = false;
    int pouring_z = 0;  // The jug's z during and after the pour.
    int poured_z = 0;
    Vec2 dip_at{};
    Vec2 scrub_hint_from{};
    float bar_step = 0;
    float bucket_leaves_by = 0;
  };

  using Index = std::optional<std::size_t>;

  // `prefix` starts the names of the tools' pictures. Tools are numbered from 1.
  OutdoorRoom(RoomContract contract, std::string prefix, std::span<const Tool> tools,
              const Washing& washing);

  // Building the scene.
  void AddTools();
  void AddWashingThings();
  Sprite* AddContactBox(Scale scale);
  void AddFurniture();
  static Action Wandering(Vec2 home, Wander way, int shortest, int longest);
  static Action Flapping();

  // What a room decides.
  virtual void HintAt(int task) = 0;
  virtual void MarkTargets(int task) = 0;
  virtual void PickTool(int n) = 0;
  virtual void UseActiveTool() = 0;
  virtual void AfterPopup() = 0;
  // Lids, and what goes into the container. These are subject to TouchLock; tools are not.
  virtual void TouchItems() = 0;
  virtual void DragItem() = 0;
  virtual void ReleaseItem() = 0;

  // What a room may add to.
  virtual void ToolArrived(int n);
  virtual void TouchTools();
  virtual void DragTool();
  virtual void ReleaseTool();

  // Tools.
  Sprite& PanelTool(int n) const { return *panel_tools_[n - 1]; }
  Sprite& UseTool(int n) const { return *use_tools_[n - 1]; }
  Vec2 ToolRestPos(int n) const { return tools_[n - 1].rest; }
  std::string PanelPicture(int n) const;
  std::string UsePicture(int n, const std::string& variant = "") const;
  void ToolCome(int n, float delay);
  void ToolOut(int n, float delay);
  // The tool may be picked from now on, and the hand shows what for.
  void OfferTool(int n);
  void TakeInHand(int n);
  // The tool has met its target: the drag ends, and the tool's own animation takes over.
  void Strike(int panel_tag);
  // The tool in use flies back to its place, and after `linger` is the resting picture again.
  Action FlyBack(int n, float seconds, float linger);
  static Action SlideTo(Vec2 to);

  // Targets.
  static Index FirstWhere(const Sprites& sprites, const std::function<bool(const Sprite&)>& test);
  static bool IsPending(const Sprite& target) { return target.tag() == kPending; }
  static bool IsDirty(const Sprite& spot) { return spot.opacity() != 0; }
  static Index FirstHit(const Sprites& targets, const Node& box);
  Index FirstUnderFinger(const Sprites& items) const;
  void StunBee(Sprite& bee);
  // The TouchLock that goes with a container's state.
  static int LockWhile(Container state);

  // Scrubbing.
  void ScrubStep(const Scrub& scrub, ParticleSystem* particles = nullptr);
  // Rubs every spot that `box` touches. True when the last one is gone.
  bool RubSpots(const Node& box, const Sprites& spots, const Scrub& scrub,
                ParticleSystem& particles);
  // Puts the tool in hand away for good, and goes on with `then`.
  void FinishScrub(Action then);
  static void StopAndHide(ParticleSystem& particles);
  void Enter_Progress_Bar();
  void Exit_Progress_Bar();

  // Washing.
  void EmptyJug();
  void DipSponge();
  void ScrubWithSponge(const Node& box);
  void HintAtWashing(int task);
  void MarkStains();

  // Hints. A task has the number of its tool; rings and arrows count from 0, like their targets.
  void ShowHandHint(int task);
  void show_arrow_indication(int task);
  void LeadHand(Vec2 from, Vec2 to) { OneWayHandMove(*HandPointer, from, to); }
  void LeadHandToFirst(int tool, const Sprites& targets, bool (*live)(const Sprite&) = IsPending);
  void TapHand(Vec2 at, float delay = 0) { HandTapEffect(*HandPointer, at, {.delay = delay}); }
  void RingPending(const Sprites& targets, std::span<const Vec2> points);
  void ShowRing(std::size_t ring, Vec2 at);
  void ShowArrow(std::size_t arrow, Vec2 at) { ArrowIndication(*ArrowMark[arrow], at); }

  // Sounds and rewards.
  static void Intersects_Sound();
  static Action Whoosh() { return Sound("Entry_SFX.mp3"); }
  Action StartToolSound(std::string file);
  Action StopToolSound();
  void ToolCompleteParticle(Vec2 at, const char* burst = kTaskBurst);
  Action Praise(Vec2 at);
  void appreciation_popup_method();
  void ViewCompleteParticle() { FinishRoom(); }

  bool ToolInHand = false;
  int ActiveTool = 0;  // The tool picked last.
  bool SoapApplied = false;
  Vec2 TouchPos;
  Node* CoolDownNode;  // While it is busy, no tool is picked and no scrubbing sound starts.
  Sprite* Background = nullptr;
  Sprite* Hose = nullptr;
  Sprites SpongeStain;

 private:
  bool OnTouchBegan(Vec2 point) override;
  void OnTouchMoved(Vec2 point) override;
  void OnTouchEnded(Vec2 point) override;
  bool CanPick(int n) const;
  void RestTool(int n);
  void appreciationLayer_Hide();
  void SetUpBucket();
  void FillJug();
  Action Pouring();
  void PutJugAway();

  std::string prefix_;
  std::span<const Tool> tools_;
  Washing washing_;
  Sprites panel_tools_;
  Sprites use_tools_;
  int ScrubTick = 0;
  Sprite* BucketBack = nullptr;
  Sprite* BucketFront = nullptr;
  ParticleSystem* SoapBubbles = nullptr;
  ParticleSystem* DropParticle = nullptr;
};

}  // namespace mervaline
