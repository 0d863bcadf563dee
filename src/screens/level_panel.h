#pragma once

#include "screens/appreciation_popup.h"
#include "screens/screen.h"

namespace mervaline {

// The buttons over every room: home, and Next once the room is clean.
class coin_panal : public Screen {
 public:
  static ScenePtr createScene() { return SceneOf<coin_panal>(); }
  coin_panal();

  void Enter_Next_Btn();
  void Exit_Next_Btn();

  // The panel has a pop-up of its own, which no room opens.
  void appreciation_popup_method();
  void appreciationLayer_Hide() { popup_.Close(); }
  void Replace_Process() { appreciationLayer_Hide(); }
  void show_Task_Particle() { popup_.show_Task_Particle(); }

  // What a back key would do. The panel listens for no keys.
  void KeyBack();
  void EnabledKeyBack() {}
  static void Replace_Back() {}
  static void Change_Sound() {}
  static void Tap_Sound() { PlaySound("tapbutton.mp3"); }

 private:
  bool OnTouchBegan(Vec2 point) override;
  void Replace_Level();
  void Replace_Next();

  Sprite* home_button_;
  Sprite* next_button_;
  Sprite* next_guard_;  // Next pulses for ever, so its cool-down runs here.
  AppreciationPopup popup_{*this, {}};
};

}  // namespace mervaline
