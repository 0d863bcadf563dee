/*
 * Declares the title screen, whose play button leads to the level select.
 */
#pragma once

#include "screens/screen.h"

namespace mervaline {

// The title screen.
class MainScreen : public Screen {
 public:
  static ScenePtr createScene() { return SceneOf<MainScreen>(); }
  MainScreen();

 private:
  bool OnTouchBegan(Vec2 point) override;
  // The key ends the game here, while in LevelScreen it leads back here.
  void OnKeyReleased() override { director().End(); }
  void AddTitle();
  void PressPlay();

  Sprite* play_button_;
  Sprite* more_button_;
  Sprite* channel_button_;
  ParticleSystem* tap_burst_;
};

}  // namespace mervaline
