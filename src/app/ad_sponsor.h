#pragma once

#include <string>

#include "engine/node.h"

namespace mervaline {

// Calls into the app's Java activity. A method that Java lacks does nothing.
class AdSponsor : public Layer {
 public:
  static ScenePtr createScene() { return SceneOf<AdSponsor>(); }

  static void RateGame();
  static void AppOpenMethod();
  static void showVideoSponsorAds();
  static void setFirebaseEvent(const std::string& text);
  static void showSponsorAds();
  static std::string Show_Level_No(int level);
};

}  // namespace mervaline
