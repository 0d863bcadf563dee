#pragma once

#include <vector>

#include "screens/screen.h"

namespace mervaline {

// Asks whether to leave the level, which the panel has paused.
class Exit_PopUp_Ad_View : public Screen {
 public:
  static ScenePtr scene() { return SceneOf<Exit_PopUp_Ad_View>(); }
  Exit_PopUp_Ad_View();

 private:
  Button* AddButton(const std::string& file, Vec2 at, std::function<void()> on_press);
  static void Yes_touchEvent();
  void No_touchEvent();
  static void More_touchEvent();
  static void touchEvent() {}

  std::vector<Node*> nodes_;
};

}  // namespace mervaline
