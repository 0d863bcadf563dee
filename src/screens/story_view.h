#pragma once

#include <string>

#include "app/velvorin.h"
#include "screens/screen.h"

namespace mervaline {

// Tells the story of level LEVEL_NO over the dimmed room, which takes no touches meanwhile.
class Story_View : public Screen, private VelVorinRewardListener {
 public:
  static ScenePtr createScene() { return SceneOf<Story_View>(); }
  Story_View();

  static void Tap_Sound() { PlaySound("button_touch.mp3"); }

 private:
  void Story_Start();
  void type();
  void Text_Stop();
  void Skip_TouchEvent();

  std::string StoryText;
  int StoryLetter = 0;
  SoundId StoryVoiceId = 0;
  Button* dim_;
  Sprite* bubble_;
  Label* label_;
  Button* skip_button_;
  Skeleton* GirlAnim;
};

}  // namespace mervaline
