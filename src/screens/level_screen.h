#pragma once

#include <array>

#include "app/game_state.h"
#include "screens/screen.h"

namespace mervaline {

// The level select. Every level is open from the start.
class LevelScreen : public Screen {
 public:
  static ScenePtr createScene() { return SceneOf<LevelScreen>(); }
  LevelScreen();

  // Asks for the advertisements that go with a level, and opens level LEVEL_NO.
  static void openScene();

  static void Tap_Sound() { PlaySound("button_touch.mp3"); }
  void touch_manage() { LevelPicked = false; }

 private:
  bool OnTouchBegan(Vec2 point) override;
  void OnKeyReleased() override;
  void AddSigns();
  void PickLevelAt(Vec2 point);

  std::array<Sprite*, kLevelCount> signs_{};
  Sprite* home_button_;
  Sprite* more_button_;
  Sprite* channel_button_;
  ParticleSystem* tap_burst_;
  bool LevelPicked = false;
};

}  // namespace mervaline
