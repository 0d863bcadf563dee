#pragma once

#include "screens/screen.h"

namespace mervaline {

// The screen between two levels. It fills its bar, and then opens level LEVEL_NO.
class LoadingScreen_Complete : public Screen {
 public:
  static ScenePtr createScene() { return SceneOf<LoadingScreen_Complete>(); }
  LoadingScreen_Complete();

 private:
  bool OnTouchBegan(Vec2 point) override;
  void AddBar();
  void progressbar_fill_start();
  void progress_done();
  static void Open_Level();

  Sprite* more_button_;
  Sprite* channel_button_;
  ProgressTimer* bar_ = nullptr;
  Label* percentage_ = nullptr;
  Sprite* caption_ = nullptr;
  bool ReviewAsked = false;
};

}  // namespace mervaline
