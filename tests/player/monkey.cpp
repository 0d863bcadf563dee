/*
 * Throws random touches at the game, driven by a seeded generator, so that a seed can repeat its
 * choices on the same scene. PlayFor repeats Gesture, which picks a hold, a mash, a drag, a button
 * or a pause; these share finger_, the last point aimed at. Apart from the tap on No, touches
 * begin through Down, which refuses points on buttons that leave the level.
 */
#include "player/monkey.h"

#include <algorithm>

#include "engine/application.h"
#include "player/looking.h"

namespace mervaline {
namespace {

bool LeavesLevel(Vec2 point) {
  return Find("next_button.png|yes_button_epzov.png", [point](const Node& button) {
           return button.ScreenBox().Contains(point);
         }) != nullptr;
}

}  // namespace

void Monkey::PlayFor(double seconds) {
  for (const double end = screen_.now() + seconds; screen_.now() < end;) Gesture();
  screen_.Up();
}

void Monkey::Gesture() {
  const Node* no = Find("no_button_epzov.png", InSight);
  const int roll = random_.Int(1, 100);
  if (no && Chance(50)) {
    screen_.Tap(CentreOf(*no));
  } else if (roll <= 15) {
    Down(Somewhere());
    Idle(6);
    LetGo();
  } else if (roll <= 35) {
    Mash();
  } else if (roll <= 85) {
    Drag();
  } else if (roll <= 87) {
    PressHome();
  } else if (roll <= 89) {
    GoToBackground();
  } else {
    Idle(60);
  }
  if (Chance(50)) Idle(15);
}

void Monkey::Mash() {
  const Vec2 spot = Somewhere();
  for (int taps = random_.Int(2, 10); taps > 0; --taps) {
    Down(Near(spot, 15));
    LetGo();
    Idle(8);
  }
}

void Monkey::Drag() {
  Down(Somewhere());
  for (int legs = random_.Int(1, 3); legs > 0; --legs) {
    const Vec2 from = finger_;
    // One leg in ten aims up to 900 from the middle each way, so x may run from -388 to 1412, well
    // off the screen.
    const Vec2 to = Chance(10) ? Near({512, 384}, 900) : Near(Somewhere(), 80);
    const int steps = random_.Int(1, 25);
    for (int step = 1; step <= steps; ++step) {
      screen_.Move(finger_ =
                       from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (Chance(35)) Scrub();
    if (Chance(3)) GoToBackground();
  }
  LetGo();
}

void Monkey::Scrub() {
  // finger_ is not updated, so the moves scatter round one point instead of wandering.
  for (int moves = random_.Int(5, 90); moves > 0; --moves) screen_.Move(Near(finger_, 50));
}

void Monkey::PressHome() {
  // Elsewhere than in a room, that button leads to another screen.
  const Node* home = Find("level_button.png");
  if (!home || !Find("next_button.png")) return;
  Down(CentreOf(*home));
  LetGo();
}

void Monkey::GoToBackground() {
  Application::current()->OnBackground();
  Idle(30);
  Application::current()->OnForeground();
}

// Now and then the end of a touch is lost, and the next one begins without it.
void Monkey::LetGo() {
  if (!Chance(5)) screen_.Up();
}

void Monkey::Down(Vec2 point) {
  finger_ = point;
  // No touch starts here, and one whose end was lost is ended; moves that follow then come with no
  // finger down.
  if (LeavesLevel(point)) return screen_.Up();
  screen_.Down(point);
}

void Monkey::Idle(int most_steps) {
  for (int steps = random_.Int(0, most_steps); steps > 0; --steps) screen_.Step();
}

// Tools and things that move draw the eye; but hidden ones are tried too, as a finger stays where
// something has just been.
Vec2 Monkey::Somewhere() {
  const int roll = random_.Int(1, 100);
  if (roll <= 10) return Near(finger_, 20);
  // By roll: 11 to 45 takes tools and buttons in sight, 46 to 60 busy nodes, 61 to 70 anything on
  // the screen, even hidden, and 71 to 92 anything in sight. Above 92, or with nothing found, the
  // point is random.
  const Nodes things = FindAll("*.png", [roll](const Node& node) {
    if (!OnScreen(node) || node.size().width > 700 || node.name() == "level_button.png")
      return false;
    if (roll <= 45)
      return Matches("*tool*|*thumb*|*btn*|hand_pointer*", node.name()) && InSight(node);
    if (roll <= 60) return node.IsBusy();
    return roll <= 70 || InSight(node);
  });
  if (things.empty() || roll > 92) return {random_.Real(0, 1024), random_.Real(0, 768)};
  const Rect box = things[random_.Int(0, static_cast<int>(things.size()) - 1)]->ScreenBox();
  // A box of 100 by 50 gives a reach of 30, which is 5 beyond its short half-side of 25, so some
  // touches just miss.
  return Near(box.centre(), std::min(box.width, box.height) * 0.6F);
}

Vec2 Monkey::Near(Vec2 point, float reach) {
  return point + Vec2{random_.Real(-reach, reach), random_.Real(-reach, reach)};
}

}  // namespace mervaline
