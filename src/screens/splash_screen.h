#pragma once

#include "screens/screen.h"

namespace mervaline {

// The first scene. Its bar fills slowly until an interstitial has loaded, and then quickly.
class lodingscreen : public Screen {
 public:
  static ScenePtr createScene() { return SceneOf<lodingscreen>(); }
  lodingscreen();

 private:
  bool OnTouchBegan(Vec2 point) override;
  void progressbar_fill_start();
  void progress_done();
  void AdLoad();

  ProgressTimer* bar_;
  Sprite* more_button_;
  Sprite* play_button_;
  int SplashPercent = 0;
};

}  // namespace mervaline
