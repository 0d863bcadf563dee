/*
 * Plays a room to its end by working through its table of chores on a simulated touch screen.
 * PlayUntil takes turns until the next button is in sight: a turn answers what lies over the room,
 * or Choose picks a due chore and Do carries it out through Work and DragTo. Down, Move, Up and
 * Wait pass through AfterStep, which tests goal_ and leaves the gesture by GoalReached. So goal_
 * must be set before they run.
 */
#include "player/player.h"

#include <algorithm>
#include <array>

#include "app/design.h"
#include "app/game_state.h"

namespace mervaline {
namespace {

constexpr float kMargin = 20;
constexpr float kUnitsPerStep = 14;
constexpr float kRubRadius = 5;
constexpr double kLongestRub = 3;
// No room takes a third of this.
constexpr double kPatience = 1500;

// Unwinds the player from the middle of a gesture.
struct GoalReached : std::exception {};

const Chores& ChoresOf(int level) {
  // Built once and kept, as jobs and tried_at_ hold the addresses of its chores. Levels count from
  // 1, and at() throws for one outside the table.
  static const std::array<Chores, kLevelCount> kChores{
      LivingRoomChores(), BedroomChores(), KitchenChores(), ToiletChores(),
      LibraryChores(),    GardenChores(),  TerraceChores(), StoreRoomChores()};
  return kChores.at(level - 1);
}

Vec2 Reachable(Vec2 point) {
  return {std::clamp(point.x, kMargin, kDesignSize.width - kMargin),
          std::clamp(point.y, kMargin, kDesignSize.height - kMargin)};
}

// From the room's space to the screen's: the room is the scene's only child.
Transform RoomToScreen(const Node& inside) {
  const Node* room = &inside;
  while (room->parent()->parent()) room = room->parent();
  return room->ToScreen();
}

// The first number in a name.
std::string_view NumberIn(std::string_view name) {
  name.remove_prefix(std::min(name.find_first_of("0123456789"), name.size()));
  return name.substr(0, name.find_first_not_of("0123456789"));
}

bool IsPending(const Chore& chore, const Node& target) {
  return OnScreen(target) && (!chore.pending || chore.pending(target));
}

const Node* TargetFor(const Chore& chore, std::string_view thing) {
  return Find(chore.target, [&](const Node& target) {
    return IsPending(chore, target) &&
           (!chore.same_number || NumberIn(target.name()) == NumberIn(thing));
  });
}

}  // namespace

bool Player::NextIsIn() { return Find("next_button.png", InSight) != nullptr; }

// Half a step is taken off so that rounding in the clock cannot cost an extra step. Play ends
// sooner if the room is finished.
void Player::PlayFor(double seconds) {
  PlayUntil(
      [this, end = screen_.now() + seconds - kStepSeconds / 2] { return screen_.now() >= end; });
}

void Player::PlayUntil(const std::function<bool()>& goal) {
  if (!Find("next_button.png")) throw PlayerStuck("no room is open");
  if (goal()) return;
  goal_ = goal;
  const double give_up = screen_.now() + kPatience;
  try {
    // A goal reached in mid-gesture may leave the finger down, so the next play starts by lifting
    // it.
    Up();
    while (!NextIsIn()) {
      if (screen_.now() > give_up) {
        throw PlayerStuck("stuck in level " + std::to_string(LEVEL_NO) + " after trying " +
                          last_tried_ + "; in sight: " + DescribeScene());
      }
      TakeTurn(ChoresOf(LEVEL_NO));
    }
  } catch (const GoalReached&) {
    return;
  }
}

void Player::TakeTurn(const Chores& chores) {
  if (!AnswerOverlay()) {
    if (const std::optional<Job> job = Choose(chores)) Do(*job);
  }
  // Time passes even when no chore is due; without it the loop in PlayUntil could not reach
  // give_up.
  Wait(0.2);
}

bool Player::LeavingIsAsked() { return Find("no_button_epzov.png", InSight) != nullptr; }

// Listens to the story, says No to leaving, and goes on from a pop-up.
bool Player::AnswerOverlay() {
  if (Find("use_pop.png", InSight) && !director().paused()) return true;
  const Node* button = Find("no_button_epzov.png", InSight);
  if (!button) button = Find("play_btn.png", InSight);
  if (!button) return false;
  last_tried_ = button->name();
  Down(CentreOf(*button));
  Up();
  return true;
}

std::optional<Player::Job> Player::Choose(const Chores& chores) {
  std::optional<Job> best;
  const auto tried_at = [this](const Job& job) { return tried_at_[{job.chore, job.thing}]; };
  for (const Chore& chore : chores) {
    for (const Node* thing : FindAll(chore.take, InSight)) {
      if (chore.ready && !chore.ready(*thing)) continue;
      const Job job{&chore, thing,
                    chore.target.empty() ? nullptr : TargetFor(chore, thing->name())};
      if (!chore.target.empty() && !job.target) continue;
      // The strict < keeps the earlier chore on a tie, so the order of the table decides.
      if (!best || tried_at(job) < tried_at(*best)) best = job;
    }
  }
  return best;
}

void Player::Do(const Job& job) {
  const Chore& chore = *job.chore;
  // A child waits for a thing to stop sliding, and looks again if a question has come up meanwhile.
  const Vec2 before = job.thing->position();
  Wait(0.1);
  if (job.thing->position() != before || !InSight(*job.thing) || LeavingIsAsked()) return;

  // Noted before the touch, so a failed try also goes to the back of the queue.
  tried_at_[{job.chore, job.thing}] = screen_.now();
  // Copied, so that later targets are matched against the number that the thing had when it was
  // taken up.
  const std::string name(job.thing->name());
  last_tried_ = name;
  Down(chore.take_at ? RoomToScreen(*job.thing).Apply(*chore.take_at) : CentreOf(*job.thing));
  if (job.target || chore.place) Work(job, job.target);
  // A tool that has finished one target goes straight on to the next.
  for (const Node* done = job.target; done && chore.pending && !IsPending(chore, *done) && down_;) {
    // Null when nothing is left, which ends the loop; so does down_ being false after a clumsy
    // drop.
    done = TargetFor(chore, name);
    if (done) Work(job, done);
  }
  Up();
}

void Player::Work(const Job& job, const Node* target) {
  const Chore& chore = *job.chore;
  const Transform room = RoomToScreen(*job.thing);
  const Vec2 spot = chore.place ? room.Apply(*chore.place) : CentreOf(*target);
  // The finger goes where the working end meets the spot: in an unmoved room, spot (400, 300) with
  // grip (0, 80) gives (400, 220).
  const Vec2 aim = Reachable(spot - room.Turn(chore.grip));
  const auto done = [&] { return target && !IsPending(chore, *target); };

  // Only the first try with each thing is fumbled: it is dropped half way, and a later turn may
  // take it again.
  if (fumbled_.insert(job.thing).second && habits_.clumsy) {
    DragTo((finger_ + aim) * 0.5F, done);
    return Up();
  }
  DragTo(aim, done);
  // Rubs for as long as that changes the target.
  const double first_rub = screen_.now();
  double give_up = first_rub + (chore.pending ? kLongestRub : 0.1);
  const auto look = [target] {
    return target ? std::pair(target->opacity(), target->tag()) : std::pair(0, 0);
  };
  while (!done() && screen_.now() < give_up) {
    const auto before = look();
    const auto angle = static_cast<float>((screen_.now() - first_rub) * 30);
    Move(aim + Vec2{std::cos(angle), std::sin(angle)} * kRubRadius);
    // Each change of opacity or tag allows another 3 seconds, so slow progress goes on and a rub
    // without effect ends.
    if (look() != before) give_up = screen_.now() + kLongestRub;
  }
}

void Player::DragTo(Vec2 goal, const std::function<bool()>& done) {
  // The goal must lie within the margins: Move clamps the finger, which could otherwise not come
  // to equal it. At 14 a step, a way of 100 takes 8 moves.
  while (finger_ != goal && !done()) {
    const Vec2 way = goal - finger_;
    Move(way.Length() <= kUnitsPerStep ? goal : finger_ + way * (kUnitsPerStep / way.Length()));
  }
}

void Player::Down(Vec2 point) {
  screen_.Down(finger_ = Reachable(point));
  down_ = true;
  AfterStep();
}

void Player::Move(Vec2 point) {
  screen_.Move(finger_ = Reachable(point));
  AfterStep();
}

void Player::Up() {
  screen_.Up();
  down_ = false;
  AfterStep();
}

void Player::Wait(double seconds) {
  for (auto steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) {
    screen_.Step();
    AfterStep();
  }
}

void Player::AfterStep() {
  if (goal_()) throw GoalReached();
}

}  // namespace mervaline
