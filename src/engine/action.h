#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ticks.h"

namespace mervaline {

class Node;

// What an action may use and change while it advances.
struct ActionContext {
  Node& node;
  Ticks time;           // What is left of this step. An action takes what it needs.
  const bool& stopped;  // A callback may stop the very action that called it.

  bool Halted() const;
};

// Something that a node does over time. A value: copy it to run it on several nodes.
// Any callable is an action that calls it and takes no time.
class Action {
 public:
  class Behaviour {
   public:
    virtual ~Behaviour() = default;
    virtual std::unique_ptr<Behaviour> Clone() const = 0;
    virtual void Start(const Node& node) = 0;
    // True when finished.
    virtual bool Advance(ActionContext& context) = 0;
  };

  explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}
  template <std::invocable Callback>
  Action(Callback callback) : Action(Call(std::move(callback))) {}
  Action(const Action& other) : behaviour_(other.behaviour_->Clone()) {}
  Action(Action&&) = default;
  Action& operator=(Action other) {
    behaviour_ = std::move(other.behaviour_);
    return *this;
  }

  void Start(const Node& node) { behaviour_->Start(node); }
  bool Advance(ActionContext& context) { return behaviour_->Advance(context); }

 private:
  static Action Call(std::function<void()> callback);

  std::unique_ptr<Behaviour> behaviour_;
};

// The elastic curves have a period of 0.3.
enum class Ease { kLinear, kBackIn, kBackOut, kBackInOut, kElasticIn, kElasticOut, kElasticInOut };

// Over time. Each ends exactly on its target.
Action Delay(float seconds);
Action MoveTo(float seconds, Vec2 to, Ease ease = Ease::kLinear);
Action MoveBy(float seconds, Vec2 by, Ease ease = Ease::kLinear);
Action JumpTo(float seconds, Vec2 to, float height, int jumps = 1);
Action JumpBy(float seconds, Vec2 by, float height, int jumps = 1);
Action ScaleTo(float seconds, Scale to, Ease ease = Ease::kLinear);
Action RotateTo(float seconds, float degrees);  // The shorter way round.
Action RotateBy(float seconds, float degrees);
Action FadeTo(float seconds, int opacity);
Action FadeIn(float seconds);
Action FadeOut(float seconds);
// For sprites: shows each picture in turn, and keeps the last.
Action Animate(float seconds_per_frame, const std::vector<std::string>& pictures);

// At once.
Action Place(Vec2 at);
Action Show();
Action Hide();
Action ChangePicture(std::string file);  // For sprites.
Action Sound(std::string file);

// Made of others.
constexpr int kForever = -1;
Action SequenceOf(std::vector<Action> actions);
Action TogetherOf(std::vector<Action> actions);
Action Repeat(int times, Action action);

template <typename... Actions>
std::vector<Action> ActionList(Actions&&... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.emplace_back(std::forward<Actions>(actions)), ...);
  return list;
}

template <typename... Actions>
Action Sequence(Actions&&... actions) {
  return SequenceOf(ActionList(std::forward<Actions>(actions)...));
}

template <typename... Actions>
Action Together(Actions&&... actions) {
  return TogetherOf(ActionList(std::forward<Actions>(actions)...));
}

// The sequence of the actions, over and over.
template <typename... Actions>
Action Forever(Actions&&... actions) {
  return Repeat(kForever, Sequence(std::forward<Actions>(actions)...));
}

}  // namespace mervaline
