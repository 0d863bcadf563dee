#pragma once

#include <map>
#include <memory>

#include "levels/step_tasks.h"

namespace mervaline {

// The kitchen, the toilet and the library. A room builds its scene, adds its tasks and calls Begin.
// From then on TaskStep says what a touch may do: a task waits at its own step, is dragged at the
// next, and may play a contact out at a third.
class StepRoom : public RoomLevel {
 protected:
  // Opacities that carry state.
  static constexpr int kPending = 255;
  static constexpr int kTaken = 254;
  static constexpr int kBinned = 253;

  static constexpr int kToolZ = 10;
  // Tools, bins and panels wait this far from where they come to rest.
  static constexpr Vec2 kSlideIn{1000, 0};

  // A switch between the room and a close-up, hidden by the white flash.
  struct ViewChange {
    int step = 0;  // The TaskStep at which the flash makes this switch.
    int busy_step = 0;
    std::function<void()> behind_flash{};
    Action then = Delay(0);
  };

  StepRoom(RoomContract contract, const std::string& background);

  // For the scene.
  Sprite* AddTool(const std::string& file, Vec2 rest);
  Bin AddRoomBin();
  // Hidden until it is wanted; its particles move with it.
  static ParticleSystem* AddEffect(Node& parent, const std::string& file, Vec2 at, int z);

  // For the script, in the order of play.
  void AddTask(TaskId id, HitTask task);
  void AddTask(TaskId id, SingleHitTask task);
  void AddTask(TaskId id, ScrubTask task);
  void AddTask(TaskId id, BinTask task);
  void AddTask(TaskId id, PlaceTask task);
  void AddTask(TaskId id, Panel panel, PlaceTask task);
  void AddTask(TaskId id, TapTask task);
  void AfterPopup(Action action) { after_popups_.push_back(std::move(action)); }
  void AddViewChange(ViewChange change) { view_changes_.push_back(std::move(change)); }
  // Adds the furniture that all three rooms have, and starts the first task.
  void Begin();

  // What may follow a task.
  Action NextTool(int task);
  // Starts a task for which nothing slides in: its hint at once, and touches after `wait`.
  Action Offer(int task, float wait = 0);
  Action OpenPopup();
  Action StartFlash();
  Action LevelEnd(int last_step);

  // What tools do at their targets.
  static Action BottlePour(Sprite& drop, const std::string& tipped, const std::string& upright);
  // The bottle shows four pictures while it hisses.
  static Action Squirt(const std::vector<std::string>& pictures);
  static Action Spray(const std::string& sound, ParticleSystem& mist);

  static void SetAllVisible(const Sprites& sprites, bool visible);
  static Sprites Join(std::initializer_list<Sprites> groups);

  void ToolCome(int task);
  void OneWayHand(int task);
  void ToolOut(int task);
  void ToolCompleteParticle(Vec2 at, const Reward& reward);
  void flash_effect_method();
  void appreciation_popup_method();
  void ViewEndParticle() { FinishRoom(); }

  void Drop_Sound() { PlaySound("cream_drop.mp3"); }
  static void Return_Sound() { PlaySound("general_tools_back_to_place.mp3"); }
  static void PopupOpen_Sound() { PlaySound("open_the_popup.mp3"); }
  // Nothing plays these four.
  static void Touchwood_Sound() { PlaySound("button_touch_Wood.mp3"); }
  static void ToolCome_Sound() { PlaySound("tool_aayu.mp3"); }
  static void ToolBack_Sound() { PlaySound("Pachhu_gayu.mp3"); }
  static void ToolBack_Sound2() { ToolBack_Sound(); }

  int TaskStep = 1;
  int PickIndex = 0;  // The item in hand, from 1.
  Sprite* RoomBackground;

 private:
  // The rules of the kinds of task.
  class Task;
  class Carrying;
  class UsingTool;
  class Hitting;
  class HittingOnce;
  class Scrubbing;
  class Tidying;
  class Binning;
  class Placing;
  class PlacingFromPanel;
  class Tapping;

  void AddHintMarks();
  void AddZones();
  Task& TaskNumbered(int number) { return *tasks_.at(number); }
  Task& MakeCurrent(int number);

  bool OnTouchBegan(Vec2 point) override;
  void OnTouchMoved(Vec2 point) override;
  void OnTouchEnded(Vec2 point) override;
  bool IsDragging() const;

  void ShowMarks(const Marks& marks, const Sprites& targets);
  void HideMark(const Marks& marks, int index);
  void HideMarks(const Marks& marks, std::size_t count);

  void ProgressPanel_Come(float delay);
  void ProgressPanel_Go(float delay);
  void Appriciation_Sound();
  void appreciationLayer_Hide();
  void Dustbin_Particle1();

  std::map<int, std::unique_ptr<Task>> tasks_;
  Task* current_ = nullptr;  // Only this one takes touches.
  // Times the hints. It is stepped after all that slides in, so a hint finds things at rest.
  Node* arrivals_ = nullptr;
  std::vector<Action> after_popups_;
  std::vector<ViewChange> view_changes_;
  Sprites litter_;  // What Dustbin_Particle1 puffs over.

  int VoiceIndex = 0;  // The praise spoken last, from 1.
  int ScrubTick = 0;   // Scrub contacts in the whole level; every second one is a stroke.
  Sprites TargetZone;
  Sprites ScrubZone;               // Their opacity counts the dirt left.
  Sprite* CoolDownNode = nullptr;  // Busy while a praise or a scrub sound is heard.
  Sprite* FlashLayer = nullptr;
  ParticleSystem* DustPuff = nullptr;  // The newest.
};

// What the step machine asks of a task.
class StepRoom::Task {
 public:
  Task(StepRoom& room, TaskId id) : room_(room), id_(id) {}
  virtual ~Task() = default;

  int step() const { return id_.step; }

  // Brings in what the task needs, and returns how many seconds that takes.
  virtual float Enter() { return 0; }
  virtual void ShowHint() = 0;
  // Takes what the task waits for, if the touch is on it.
  virtual void Pick(Vec2 point) = 0;
  virtual void Drag(Vec2 /*point*/) {}
  virtual void Release() {}
  virtual void Leave() {}

 protected:
  // How every successful touch begins.
  void Accept();

  StepRoom& room_;
  const TaskId id_;
};

}  // namespace mervaline
