#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/velvorin.h"
#include "levels/room_level.h"

namespace mervaline {

// A room whose tools slide in at the left, one at a time, to be picked and dragged over their
// targets. Between tools come pop-ups and mini-tasks, which each room plays through OnTap, OnDrag
// and OnRelease.
class PanelRoom : public RoomLevel, private VelVorinRewardListener {
 protected:
  // What each contact does to a target's opacity.
  struct Effect {
    int step;
    int limit;     // At or past this, the target is done...
    int finished;  // ...and is set to this.

    bool IsPending(const Node& target) const {
      return step < 0 ? target.opacity() > limit : target.opacity() < limit;
    }
  };
  static constexpr Effect kScrub{.step = -2, .limit = 10, .finished = 0};
  static constexpr Effect kWet{.step = -1, .limit = 240, .finished = 240};

  // What flies from a tool at work.
  struct Spray {
    std::string file{};
    Vec2 at{};
    int z = -1;
    Scale scale{};
    bool survives_release = false;
  };

  // A row of a room's table of tools.
  struct ToolRow {
    Vec2 panel_at;
    Sprites targets{};
    std::optional<Vec2> ring_at{};  // For a tool whose one ring lies on no target.
    Vec2 carry{};                   // The tool, from the finger.
    std::optional<Vec2> reach{};    // The FingerBox, from the finger; or the tool's own box counts.
    Effect effect = kScrub;
    bool ring_done_at_once = false;  // A target that was only touched is not marked again.
    std::string sound{};
    float cool_down = 0;
    float bar_step = 0;
    bool shows_bar = false;
    std::string squeezed{};  // The tool alternates with this picture while it works.
    Spray spray{};
  };

  struct Tool : ToolRow {
    std::string at_rest{};  // The UseTool's own picture.
    Sprite* PanelTool = nullptr;
    Sprite* UseTool = nullptr;
    ParticleSystem* ToolParticle = nullptr;

    void ShowParticle(bool shown) const {
      if (ToolParticle) ToolParticle->SetVisible(shown);
    }
  };

  // ActiveTool is a tool's number, kBusy, or this.
  static constexpr int kMayPick = 0;
  // The tag of a target that needs no more work.
  static constexpr int kDone = 100;
  // The opacity of a ring or an arrow whose target is done.
  static constexpr int kMarkDone = 254;
  static constexpr Vec2 kOutOfSight{2000, 2000};
  // From the wings to the panel.
  static constexpr Vec2 kSlide{1000, 0};

  PanelRoom(RoomContract contract, const std::string& background, float arrival_delay = 1.1F);

  // Building. Nodes are drawn in order of adding, so each room says when.
  void AddRings(int count);
  void AddTools(const std::string& panel_pattern, const std::string& use_pattern,
                const std::vector<ToolRow>& rows);
  // The hand, the FingerBox, the progress panel and the pop-up.
  void AddOverlays();
  Sprite* AddArrow();

  // The tool cycle.
  Tool& tool(int number) { return tools_.at(number - 1); }
  Tool& tool() { return tool(ToolNumber); }
  virtual void ToolCome();
  void SlideNextToolIn();
  // Follows the pick, when the UseTool has taken the PanelTool's place.
  virtual void TakeToolInHand();
  // Follows a move of the tool in hand. Most tools just work their targets.
  virtual void UseToolInHand();
  virtual void ReleaseTool();
  // The tool has settled on the panel after a release, and can be picked again.
  virtual void OnToolBack() {}
  // The last target is done: sends the tool away, and starts what follows.
  virtual void ToolOut() = 0;
  void SendToolAway(std::function<void()> on_gone = [] {});

  // Contact.
  bool ToolTouches(const Node& target);
  // One step of the tool's effect on a pending target.
  virtual void WorkTarget(int index);
  // The tool's sound, squeeze and particles, and the progress bar.
  void ShowToolAtWork();
  void Progress_Go();

  // Mini-tasks. Taps come while nothing is locked; drags and releases while no tool is in hand.
  virtual void OnTap() = 0;
  virtual void OnDrag() = 0;
  virtual void OnRelease() = 0;

  // Hints.
  virtual void OneWayHand();
  void HintFromPanelTo(Vec2 goal);
  void PlaceRings();
  void ShowIndication();
  static Action Spin();
  void HideRing(int index);
  void RetireRing(int index, int opacity = kMarkDone);
  static void BounceArrow(Node& arrow, Vec2 at);
  static void StopAndHide(Node& node);

  // Sounds and rewards.
  virtual void Intersects_Sound() { PlaySound("bubble_pop.mp3"); }
  void ToolCompleteParticle(Vec2 at, float delay = 0, float scale = 1);
  virtual void appreciation_popup_method();
  virtual void OnPopupClosed() = 0;
  virtual void ViewCompleteParticle() { FinishRoom(); }
  void EndLevelAfter(float seconds) { ScheduleOnce(&PanelRoom::ViewCompleteParticle, seconds); }

  // Moves.
  Action FlyHome() const { return MoveTo(0.5F, ToolHomePos, Ease::kBackInOut); }
  static Action HopOnto(const Node& place);
  // How a thing appears in its place, once its twin has hopped there.
  static Action PopIn();
  static Action SlideWithSound(Vec2 by);

  // Locks and delays.
  void Lock() { ActiveTool = TouchLock = kBusy; }
  void AllowPick();
  void Later(float seconds, std::function<void()> step);
  void ToolComeAfter(float seconds);
  void PopupAfter(float seconds);
  // Puts a mini-task on hold, and takes no touches.
  template <typename State>
  void Lock(State& state) {
    state = State::kLocked;
    TouchLock = kBusy;
  }
  // Takes touches again, with a mini-task in its next state.
  template <typename State>
  void Arm(State& state, State next) {
    state = next;
    touch_manage();
  }
  template <typename State>
  void ArmAfter(float seconds, State& state, State next) {
    Later(seconds, [this, &state, next] { Arm(state, next); });
  }
  // The tap that takes a mini-task's thing in hand.
  template <typename State>
  void Lift(State& state, const Node& thing) {
    Tap_Sound();
    state = State::kHeld;
    TouchLock = kInHand;
    ToolHomePos = thing.position();
  }

  bool Tapped(const Node& node) const { return node.visible() && node.Contains(TouchPos); }
  // The index of the first of the group that is tapped.
  std::optional<int> FirstTapped(const Sprites& group) const;

  int ToolNumber = 0;  // The tool whose turn it is, from 1.
  int ActiveTool = kMayPick;
  Vec2 TouchPos;
  // It runs the delayed steps, and no tool sound starts while it runs anything.
  Sprite* RoomBackground;

 private:
  bool OnTouchBegan(Vec2 point) override;
  void OnTouchMoved(Vec2 point) override;
  void OnTouchEnded(Vec2 point) override;

  bool HoldsTool() const { return ActiveTool == ToolNumber; }
  void OnToolArrived();
  void PickTool();
  void CarryTool();
  void FinishTarget(int index);
  std::vector<Vec2> RingPlaces();
  void appreciationLayer_Hide();

  std::vector<Tool> tools_;
  float arrival_delay_;
  bool tool_was_picked_ = false;
  bool hint_owed_ = false;
  int VoiceIndex = 0;
};

}  // namespace mervaline
