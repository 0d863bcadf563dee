#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/picture.h"

namespace mervaline {

class ParticleSystem;
class Sprite;

constexpr int kNoTag = -1;
constexpr int kOpaque = 255;

// Where and how a new node starts.
struct Placement {
  Vec2 at{};
  int z = 0;
  Scale scale{};
  float rotation = 0;
  int opacity = kOpaque;
  bool visible = true;
  std::optional<Vec2> anchor{};
  int global_z = 0;
};

// When a schedule calls: `repeat` + 1 times, first after `delay`, or without one after `interval`.
struct Timing {
  float interval = 0;
  int repeat = kForever;
  float delay = 0;
};

// A member of the scene graph. Parents own their children for as long as the scene lives, so
// plain pointers to the nodes of one's own scene are always good.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // The one way to make a node.
  template <typename T, typename... Arguments>
  T* Add(const Placement& placement = {}, Arguments&&... arguments) {
    auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    T* added = child.get();
    Adopt(std::move(child), placement);
    return added;
  }
  Sprite* AddSprite(const std::string& file, const Placement& placement = {});
  ParticleSystem* AddParticles(const std::string& file, const Placement& placement = {});

  const Node* parent() const { return parent_; }
  // The current picture or particle file, or a label's text.
  virtual std::string_view name() const { return {}; }

  Vec2 position() const { return position_; }
  Scale scale() const { return scale_; }
  float rotation() const { return rotation_; }
  Vec2 anchor() const { return anchor_; }
  Size size() const { return size_; }
  int opacity() const { return opacity_; }
  bool visible() const { return visible_; }
  int tag() const { return tag_; }
  int z() const { return z_; }
  int global_z() const { return global_z_; }

  void SetPosition(Vec2 position) { position_ = position; }
  void SetScale(Scale scale) { scale_ = scale; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  void SetAnchor(Vec2 anchor) { anchor_ = anchor; }
  virtual void SetOpacity(int opacity);
  void SetVisible(bool visible) { visible_ = visible; }
  void SetTag(int tag) { tag_ = tag; }
  void SetZ(int z);
  void SetGlobalZ(int z) { global_z_ = z; }

  // False if this node or an ancestor is hidden.
  bool IsShown() const;
  Transform ToParent() const;
  Transform ToScreen() const;
  // Axis-aligned, in the parent's space. Visibility and opacity do not change it.
  Rect Box() const { return ToParent().Bounds(size_); }
  Rect ScreenBox() const { return ToScreen().Bounds(size_); }
  bool Contains(Vec2 point) const { return Box().Contains(point); }
  bool Touches(const Node& other) const { return Box().Intersects(other.Box()); }

  // The action counts as running from now, and first acts in the next step.
  void Run(Action action);
  // Runs the actions in sequence, after a delay.
  template <typename... Actions>
  void After(float seconds, Actions&&... actions) {
    Run(Sequence(Delay(seconds), std::forward<Actions>(actions)...));
  }
  void StopAllActions();
  // Whether any action runs. Schedules do not count.
  bool IsBusy() const;

  // Scheduling a method that is already scheduled starts it afresh.
  template <typename T>
  void Schedule(void (T::*method)(), const Timing& timing) {
    Unschedule(method);
    StartSchedule(method, timing, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  template <typename T>
  void ScheduleOnce(void (T::*method)(), float delay) {
    Schedule(method, {.repeat = 0, .delay = delay});
  }
  template <typename T>
  void Unschedule(void (T::*method)()) {
    for (const auto& job : jobs_) {
      const auto* scheduled = std::any_cast<decltype(method)>(&job->scheduled_method);
      if (scheduled && *scheduled == method) job->stopped = true;
    }
  }

 protected:
  enum class Listening { kNone, kShare, kSwallow };

  void SetSize(Size size) { size_ = size; }
  void PlaceByCorner() { placed_by_corner_ = true; }
  void ListenForTouches(Listening listening = Listening::kShare) { listening_ = listening; }

  // Points are in this node's own space. Returning true claims the touch's moves and its end.
  virtual bool OnTouchBegan(Vec2 /*point*/) { return true; }
  virtual void OnTouchMoved(Vec2 /*point*/) {}
  virtual void OnTouchEnded(Vec2 /*point*/) {}
  virtual void OnKeyReleased() {}

  // Called once per step while the game is not paused.
  virtual void Update() {}
  virtual void Draw(const Transform& /*to_screen*/, std::vector<Quad>& /*quads*/) const {}

 private:
  friend class Director;

  // A running action or a schedule.
  struct Job {
    Action action;
    std::any scheduled_method;
    std::int64_t started_in_step = 0;
    bool stopped = false;
  };

  void Adopt(std::shared_ptr<Node> child, const Placement& placement);
  void StartJob(Action action, std::any scheduled_method);
  void StartSchedule(std::any method, const Timing& timing, const Action& call);
  void Step(const bool& paused, std::int64_t step);
  void StepJobs(const bool& paused, std::int64_t step);
  // Appends this subtree by local z.
  void Collect(std::vector<Node*>& nodes, bool hidden_too);

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;  // In order of adding.
  std::vector<Node*> children_by_z_;             // Empty when it must be sorted again.
  std::vector<std::unique_ptr<Job>> jobs_;
  Vec2 position_;
  Scale scale_;
  float rotation_ = 0;
  Vec2 anchor_{0.5F, 0.5F};
  Size size_;
  int opacity_ = kOpaque;
  int tag_ = kNoTag;
  int z_ = 0;
  int global_z_ = 0;
  bool visible_ = true;
  bool placed_by_corner_ = false;
  Listening listening_ = Listening::kNone;
};

// As large as the design space; placed by its lower-left corner, and scaled about its anchor.
class Layer : public Node {
 public:
  Layer();
};

class Scene final : public Layer {};
using ScenePtr = std::shared_ptr<Scene>;

// A new scene that holds one new T.
template <typename T>
ScenePtr SceneOf() {
  auto scene = std::make_shared<Scene>();
  scene->Add<T>();
  return scene;
}

}  // namespace mervaline
