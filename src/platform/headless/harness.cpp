/*
 * Plays the game by hand: each touch or key goes straight to the director and is followed by one
 * step, which moves the virtual clock on. The constructor points the ports at this object's own
 * members and resets the game state, so a second harness would take both over from the first.
 * Until Launch has run, steps do nothing.
 */
#include "platform/headless/harness.h"

#include <utility>

#include "app/game_app.h"
#include "app/game_state.h"
#include "screens/level_screen.h"

namespace mervaline {

void TouchScreen::Down(Vec2 point) {
  director().TouchBegan(point);
  Step();
}

void TouchScreen::Move(Vec2 point) {
  director().TouchMoved(point);
  Step();
}

void TouchScreen::Up() {
  director().TouchEnded();
  Step();
}

void TouchScreen::Tap(Vec2 point) {
  Down(point);
  Up();
}

void TouchScreen::Key() {
  director().KeyReleased();
  Step();
}

void TouchScreen::Wait(double seconds) {
  for (auto steps = std::llround(seconds * kStepsPerSecond); steps > 0; --steps) Step();
}

Harness::Harness(const HarnessOptions& options)
    : settings_(options.settings, recorder_), director_(options.assets, options.seed) {
  ports() = {&view_, &recorder_, &settings_, &recorder_, &recorder_, &recorder_};
  view_.SetFrameSize(kDefaultFrame);
  ResetGameState();
  // The seed governs these random bits too, not just the director.
  SystemRandomBit = [random = Random(options.seed)]() mutable { return random.Int(0, 1) == 1; };
}

void Harness::Launch(Size frame) {
  view_.SetFrameSize(frame);
  NativeAppInit();
  launched_ = director_.Launch();
}

void Harness::OpenLevel(int level) {
  if (!launched_) Launch();
  // An open exit pop-up goes with its level.
  open_check = 0;
  director_.Resume();
  director_.audio().ResumeAll();
  LEVEL_NO = level;
  LevelScreen::openScene();
  director_.SwitchScene();
}

void Harness::Step() {
  if (!launched_) return;
  // The exchange lets the quit be reported once, however many steps follow.
  if (director_.ended() && !std::exchange(quit_, true))
    recorder_.Add({.kind = Report::Kind::kQuit});
  // Counted first, so what the director's first step reports is stamped one step after launch, not
  // 0.
  CountStep();
  director_.Step();
}

const Offscreen& Harness::Draw() {
  director_.Draw();
  return view_;
}

}  // namespace mervaline
