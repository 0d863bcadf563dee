#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/headless/harness.h"
#include "player/chores.h"

namespace mervaline {

// Says what the player tried last and what it saw.
class PlayerStuck : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Plays the running room as a child does: by looking at the scene and touching the screen, one
// move per step and never near its edges. It can take a room over in any state.
class Player {
 public:
  struct Habits {
    bool clumsy = false;  // Lets every tool and item go halfway once.
  };

  Player(TouchScreen& screen, Habits habits) : screen_(screen), habits_(habits) {}
  explicit Player(TouchScreen& screen) : Player(screen, {}) {}

  static bool NextIsIn();

  // These throw PlayerStuck. They stop at once, with the finger where it is, or when Next is in.
  void PlayUntil(const std::function<bool()>& goal);
  void PlayFor(double seconds);
  void PlayToEnd() {
    PlayUntil([] { return false; });
  }

 private:
  struct Job {
    const Chore* chore;
    const Node* thing;
    const Node* target;  // May be null.
  };

  void TakeTurn(const Chores& chores);
  static bool LeavingIsAsked();
  bool AnswerOverlay();
  std::optional<Job> Choose(const Chores& chores);
  void Do(const Job& job);
  void Work(const Job& job, const Node* target);
  void DragTo(Vec2 goal, const std::function<bool()>& done);

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Wait(double seconds);
  void AfterStep();

  TouchScreen& screen_;
  Habits habits_;
  std::function<bool()> goal_;
  Vec2 finger_;
  bool down_ = false;
  std::set<const Node*> fumbled_;
  std::map<std::pair<const Chore*, const Node*>, double> tried_at_;
  std::string last_tried_ = "nothing";
};

}  // namespace mervaline
