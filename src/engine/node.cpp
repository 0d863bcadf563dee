/*
 * Keeps the scene graph and moves it on. Add hands new nodes to Adopt, while actions and schedules
 * both become jobs through StartJob. Each Step advances a node's jobs, then its own Update, then
 * its children. Collect lists a subtree in drawing order from a sorted copy of the children, which
 * is cleared whenever a child is added or changes its z.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/sprite.h"

namespace mervaline {

Sprite* Node::AddSprite(const std::string& file, const Placement& placement) {
  return Add<Sprite>(placement, file);
}

ParticleSystem* Node::AddParticles(const std::string& file, const Placement& placement) {
  return Add<ParticleSystem>(placement, file);
}

void Node::Adopt(std::shared_ptr<Node> child, const Placement& placement) {
  child->parent_ = this;
  child->position_ = placement.at;
  child->z_ = placement.z;
  child->global_z_ = placement.global_z;
  child->rotation_ = placement.rotation;
  child->visible_ = placement.visible;
  // A virtual call, so a label passes the opacity on to its letters.
  child->SetOpacity(placement.opacity);
  // A layer may have scaled and anchored itself while it was built.
  if (placement.scale != Scale{}) child->scale_ = placement.scale;
  if (placement.anchor) child->anchor_ = *placement.anchor;
  children_.push_back(std::move(child));
  children_by_z_.clear();
}

void Node::SetOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

void Node::SetZ(int z) {
  z_ = z;
  if (parent_) parent_->children_by_z_.clear();
}

bool Node::IsShown() const { return visible_ && (!parent_ || parent_->IsShown()); }

Transform Node::ToParent() const {
  // Turning and scaling happen about the pivot. A node of 100 by 40 with its anchor in the middle
  // has its pivot at (50, 20); placed by its corner at (10, 10), that pivot lands on (60, 30), and
  // the unscaled, unturned corner on (10, 10).
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  const Vec2 at = placed_by_corner_ ? position_ + pivot : position_;
  return Transform::Of(at, rotation_, scale_) * Transform::Translation(-pivot);
}

Transform Node::ToScreen() const { return parent_ ? parent_->ToScreen() * ToParent() : ToParent(); }

void Node::Run(Action action) { StartJob(std::move(action), {}); }

void Node::StartJob(Action action, std::any scheduled_method) {
  action.Start(*this);
  // Each job has its own allocation, so the reference held in StepJobs outlives growth of jobs_
  // during a callback.
  jobs_.push_back(std::make_unique<Job>(
      Job{std::move(action), std::move(scheduled_method), director().steps()}));
}

void Node::StartSchedule(std::any method, const Timing& timing, const Action& call) {
  // The first call stands outside the Repeat, hence `repeat` + 1 calls. With a delay of 3, an
  // interval of 1 and a repeat of 2, they come after 3, 4 and 5 seconds.
  StartJob(Sequence(Delay(timing.delay > 0 ? timing.delay : timing.interval), call,
                    Repeat(timing.repeat, Sequence(Delay(timing.interval), call))),
           std::move(method));
}

// Jobs are only marked here: one of them may be the caller.
void Node::StopAllActions() {
  for (const auto& job : jobs_) {
    if (!job->scheduled_method.has_value()) job->stopped = true;
  }
}

bool Node::IsBusy() const {
  return std::ranges::any_of(
      jobs_, [](const auto& job) { return !job->stopped && !job->scheduled_method.has_value(); });
}

// Callbacks add jobs and children while these loops run, so they go by index.
void Node::Step(const bool& paused, std::int64_t step) {
  // `paused` is a reference, so a callback that changes the flag behind it ends these loops at
  // their next check.
  if (!jobs_.empty()) StepJobs(paused, step);
  if (!paused) Update();
  for (std::size_t i = 0; i < children_.size() && !paused; ++i) children_[i]->Step(paused, step);
}

void Node::StepJobs(const bool& paused, std::int64_t step) {
  for (std::size_t i = 0; i < jobs_.size() && !paused; ++i) {
    Job& job = *jobs_[i];
    if (job.stopped || job.started_in_step == step) continue;
    ActionContext context{*this, kTicksPerStep, job.stopped};
    if (job.action.Advance(context)) job.stopped = true;
  }
  // Erasing waits until no job is running, which keeps the indices steady and a job from being
  // destroyed inside its own callback.
  std::erase_if(jobs_, [](const auto& job) { return job->stopped; });
}

void Node::Collect(std::vector<Node*>& nodes, bool hidden_too) {
  if (!visible_ && !hidden_too) return;
  if (children_by_z_.size() != children_.size()) {
    for (const auto& child : children_) children_by_z_.push_back(child.get());
    // Stable, so children of equal z stay in the order of adding.
    std::ranges::stable_sort(children_by_z_, {}, &Node::z_);
  }
  auto child = children_by_z_.begin();
  // Children with a negative z come before their parent, the rest after it.
  for (; child != children_by_z_.end() && (*child)->z_ < 0; ++child) {
    (*child)->Collect(nodes, hidden_too);
  }
  nodes.push_back(this);
  for (; child != children_by_z_.end(); ++child) (*child)->Collect(nodes, hidden_too);
}

Layer::Layer() {
  // Taken once; a later change of the design size does not resize the layer.
  SetSize(director().design_size());
  PlaceByCorner();
}

}  // namespace mervaline
