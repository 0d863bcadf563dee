#pragma once

#include <array>
#include <functional>

#include "engine/engine.h"

namespace mervaline {

// The reward after a group of tasks: the girl, a picture, a voice, confetti, and a button to go on.
// Its nodes belong to the layer that it is built on.
class AppreciationPopup {
 public:
  struct Depths {
    int popup = 0;
    int girl = 0;
    int particles = 0;
  };

  AppreciationPopup(Node& host, Depths z);

  // `on_ready` is called 2.3 s later, unless the button has been pressed by then.
  void Open(std::function<void()> on_ready = [] {});
  // The button takes one press after each Arm, once the pop-up has grown to its full size.
  void Arm() { armed_ = true; }
  // True if the touch pressed the button, which then bounces for 0.4 s and calls `on_bounced`.
  bool Press(Vec2 point, std::function<void()> on_bounced);
  // Takes 0.3 s.
  void Close();
  void show_Task_Particle();

 private:
  Sprite* DimLayer;
  Layer* PopupLayer;
  Sprite* PopupPicture;
  Sprite* PlayButton;
  std::array<ParticleSystem*, 2> PopupConfetti{};
  std::array<ParticleSystem*, 2> PopupFireworks{};
  Skeleton* GirlAnim;
  bool armed_ = false;
};

}  // namespace mervaline
