/*
 * Builds the actions that nodes run over time. A factory such as MoveTo wraps a plan in Timed:
 * Start lets the plan read the node and return a change, and Advance applies that change with
 * eased progress. InTurn, SideBySide and Rounds combine other actions and hand on the step's time,
 * so what one action leaves over can go to the next within the same step. Start must come before
 * Advance, and again before every new run.
 */
#include "engine/action.h"

#include <algorithm>
#include <numbers>

#include "engine/director.h"
#include "engine/sprite.h"

namespace mervaline {
namespace {

// Stays below 0 until t passes overshoot / (overshoot + 1): with 1.7 it dips to about -0.1 near t
// = 0.42 and crosses 0 at 0.63.
float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float ElasticIn(float t) {
  constexpr float kPeriod = 0.3F;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / kPeriod);
}

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7F;
  constexpr float kHalfOvershoot = 2.6F;  // The same tenth of the way, on half the distance.
  // The curves need not meet 0 exactly, as ElasticIn(0) is about -0.0005, so the ends are returned
  // as they are.
  if (t <= 0 || t >= 1) return t;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kBackIn: return BackIn(t, kOvershoot);
    case Ease::kBackOut: return 1 - BackIn(1 - t, kOvershoot);
    case Ease::kBackInOut:
      // The in curve at double speed and half height, then the same turned about the middle: t =
      // 0.25 gives -0.1 and t = 0.75 gives 1.1.
      return t < 0.5F ? BackIn(2 * t, kHalfOvershoot) / 2
                      : 1 - BackIn(2 - 2 * t, kHalfOvershoot) / 2;
    case Ease::kElasticIn: return ElasticIn(t);
    case Ease::kElasticOut: return 1 - ElasticIn(1 - t);
    case Ease::kElasticInOut: return t < 0.5F ? ElasticIn(2 * t) / 2 : 1 - ElasticIn(2 - 2 * t) / 2;
  }
  return t;
}

// std::lerp is exact at both ends, which is what lets the game compare a scale with 1.
Vec2 Mix(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// How far above its straight way a jumping node is.
Vec2 Arc(float t, float height, int jumps) {
  // Each jump is a parabola that peaks halfway: with 2 jumps, t = 0.25 gives within = 0.5 and the
  // full height. At t = 1 a whole number of jumps gives 0, so JumpTo lands on its target.
  const float within = std::fmod(t * static_cast<float>(jumps), 1.F);
  return {0, 4 * height * within * (1 - within)};
}

template <typename Self>
class Cloneable : public Action::Behaviour {
 public:
  // Copies through Self's copy constructor, so Self must be the class that derives from this.
  // Nested actions are cloned in turn.
  std::unique_ptr<Behaviour> Clone() const final {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

// Changes the node as progress goes from 0 to 1.
using Change = std::function<void(Node& node, float progress)>;
// Makes the change from the node's values at the start.
using Plan = std::function<Change(const Node& node)>;

class Timed : public Cloneable<Timed> {
 public:
  Timed(Ticks duration, Ease ease, Plan plan)
      : duration_(duration), ease_(ease), plan_(std::move(plan)) {}

  void Start(const Node& node) override {
    elapsed_ = 0;
    // Planned anew at each start, so a repeated action begins from where the node is by then.
    change_ = plan_(node);
  }

  bool Advance(ActionContext& context) override {
    // Takes only what is missing: with 3 ticks to go, a step of 8 leaves 5 for the next action.
    const Ticks used = std::min(context.time, duration_ - elapsed_);
    context.time -= used;
    elapsed_ += used;
    const bool finished = elapsed_ == duration_;
    // A duration of 0 is finished at once and gets 1 here, without dividing 0 by 0.
    const float t = finished ? 1 : static_cast<float>(elapsed_) / static_cast<float>(duration_);
    change_(context.node, Eased(ease_, t));
    return finished;
  }

 private:
  Ticks duration_;
  Ease ease_;
  Plan plan_;
  Ticks elapsed_ = 0;
  Change change_;
};

Action Over(float seconds, Ease ease, Plan plan) {
  return Action(
      std::make_unique<Timed>(std::max<Ticks>(ToTicks(seconds), 0), ease, std::move(plan)));
}

Action AtOnce(std::function<void(Node&)> change) {
  return Over(0, Ease::kLinear, [change = std::move(change)](const Node&) {
    return [change](Node& node, float) { change(node); };
  });
}

// Follows `path` from wherever the node is, and keeps whatever else moves it meanwhile.
Action Shift(float seconds, Ease ease, std::function<Vec2(float)> path) {
  return Over(seconds, ease, [path = std::move(path)](const Node& start) {
    return [path, base = start.position(), last = start.position()](Node& node, float t) mutable {
      // Adds to base whatever else moved the node since the last step. Say base is 100 and last is
      // 110: if the node is found at 115, base becomes 105, and a path of 20 puts it at 125.
      base = base + (node.position() - last);
      last = base + path(t);
      node.SetPosition(last);
    };
  });
}

class InTurn : public Cloneable<InTurn> {
 public:
  explicit InTurn(std::vector<Action> actions) : actions_(std::move(actions)) {}

  void Start(const Node& node) override {
    current_ = 0;
    if (!actions_.empty()) actions_[0].Start(node);
  }

  bool Advance(ActionContext& context) override {
    while (current_ < actions_.size()) {
      if (context.Halted() || !actions_[current_].Advance(context)) return false;
      // Started only now, so that it plans from the values the previous action left.
      if (++current_ < actions_.size()) actions_[current_].Start(context.node);
    }
    return true;
  }

 private:
  std::vector<Action> actions_;
  std::size_t current_ = 0;
};

class SideBySide : public Cloneable<SideBySide> {
 public:
  explicit SideBySide(std::vector<Action> actions) : actions_(std::move(actions)) {}

  void Start(const Node& node) override {
    finished_.assign(actions_.size(), false);
    for (Action& action : actions_) action.Start(node);
  }

  bool Advance(ActionContext& context) override {
    const Ticks given = context.time;
    for (std::size_t i = 0; i < actions_.size() && !context.Halted(); ++i) {
      if (finished_[i]) continue;
      // Each action gets the whole step, not what its neighbour left. The group leaves the
      // smallest rest: of a step of 8, actions needing 3 and 5 leave 3.
      ActionContext own{context.node, given, context.stopped};
      finished_[i] = actions_[i].Advance(own);
      context.time = std::min(context.time, own.time);
    }
    return std::ranges::count(finished_, false) == 0;
  }

 private:
  std::vector<Action> actions_;
  std::vector<bool> finished_;
};

class Rounds : public Cloneable<Rounds> {
 public:
  Rounds(int times, Action action) : times_(times), action_(std::move(action)) {}

  void Start(const Node& node) override {
    left_ = times_;
    action_.Start(node);
  }

  bool Advance(ActionContext& context) override {
    while (left_ != 0) {
      const Ticks before = context.time;
      if (context.Halted() || !action_.Advance(context)) return false;
      // kForever is negative, so it never counts down to 0. A count of 0 finishes without running
      // the action.
      if (left_ > 0) --left_;
      action_.Start(context.node);
      // An endless round that takes no time runs once per step.
      if (left_ < 0 && context.time == before) return false;
    }
    return true;
  }

 private:
  int times_;
  Action action_;
  int left_ = 0;
};

}  // namespace

// Asked before each child action, so a callback that stops its action or pauses the game keeps the
// following ones from running in this step.
bool ActionContext::Halted() const { return stopped || director().paused(); }

Action Action::Call(std::function<void()> callback) {
  return AtOnce([callback = std::move(callback)](Node&) { callback(); });
}

Action Delay(float seconds) {
  return Over(seconds, Ease::kLinear, [](const Node&) { return [](Node&, float) {}; });
}

Action MoveTo(float seconds, Vec2 to, Ease ease) {
  // Sets positions on a line fixed at the start, so it overrides other movement, where MoveBy adds
  // to it.
  return Over(seconds, ease, [to](const Node& start) {
    return
        [to, from = start.position()](Node& node, float t) { node.SetPosition(Mix(from, to, t)); };
  });
}

Action MoveBy(float seconds, Vec2 by, Ease ease) {
  return Shift(seconds, ease, [by](float t) { return by * t; });
}

Action JumpTo(float seconds, Vec2 to, float height, int jumps) {
  return Over(seconds, Ease::kLinear, [=](const Node& start) {
    return [=, from = start.position()](Node& node, float t) {
      node.SetPosition(Mix(from, to, t) + Arc(t, height, jumps));
    };
  });
}

Action JumpBy(float seconds, Vec2 by, float height, int jumps) {
  return Shift(seconds, Ease::kLinear, [=](float t) { return by * t + Arc(t, height, jumps); });
}

Action ScaleTo(float seconds, Scale to, Ease ease) {
  return Over(seconds, ease, [to](const Node& start) {
    return [to, from = start.scale()](Node& node, float t) {
      node.SetScale({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
  });
}

Action RotateTo(float seconds, float degrees) {
  return Over(seconds, Ease::kLinear, [degrees](const Node& start) {
    // std::remainder gives a turn between -180 and 180. From 350 to 10 it is 20, so from becomes
    // -10 and the node turns by 20 instead of back by 340.
    const float from = degrees - std::remainder(degrees - start.rotation(), 360.F);
    return [=](Node& node, float t) { node.SetRotation(std::lerp(from, degrees, t)); };
  });
}

Action RotateBy(float seconds, float degrees) {
  return Over(seconds, Ease::kLinear, [degrees](const Node& start) {
    return [degrees, from = start.rotation()](Node& node, float t) {
      node.SetRotation(from + degrees * t);
    };
  });
}

Action FadeTo(float seconds, int opacity) {
  return Over(seconds, Ease::kLinear, [opacity](const Node& start) {
    return [opacity, from = start.opacity()](Node& node, float t) {
      node.SetOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * t));
    };
  });
}

Action FadeIn(float seconds) { return FadeTo(seconds, 255); }
Action FadeOut(float seconds) { return FadeTo(seconds, 0); }

Action Animate(float seconds_per_frame, const std::vector<std::string>& pictures) {
  std::vector<Action> frames;
  frames.reserve(pictures.size());
  for (const std::string& file : pictures) {
    frames.push_back(Sequence(ChangePicture(file), Delay(seconds_per_frame)));
  }
  return SequenceOf(std::move(frames));
}

Action Place(Vec2 at) { return MoveTo(0, at); }

Action Show() {
  return AtOnce([](Node& node) { node.SetVisible(true); });
}

Action Hide() {
  return AtOnce([](Node& node) { node.SetVisible(false); });
}

Action ChangePicture(std::string file) {
  // Asking now lets the picture be decoded before it is shown.
  director().assets().GetPicture(file);
  // The cast is to a reference, so it throws std::bad_cast if the node is no Sprite.
  return AtOnce(
      [file = std::move(file)](Node& node) { dynamic_cast<Sprite&>(node).SetPicture(file); });
}

Action Sound(std::string file) {
  return [file = std::move(file)] { PlaySound(file); };
}

Action SequenceOf(std::vector<Action> actions) {
  return Action(std::make_unique<InTurn>(std::move(actions)));
}

Action TogetherOf(std::vector<Action> actions) {
  return Action(std::make_unique<SideBySide>(std::move(actions)));
}

Action Repeat(int times, Action action) {
  return Action(std::make_unique<Rounds>(times, std::move(action)));
}

}  // namespace mervaline
