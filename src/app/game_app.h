#pragma once

#include <string>

#include "engine/application.h"
#include "engine/node.h"

namespace mervaline {

class GameApp : private Application {
 public:
  // Keeps the music playing, and squeezes the node under the top banner once there is one.
  static void GetBannerHeight(Node& node);

 private:
  bool OnLaunch() override;
  void OnBackground() override;
  void OnForeground() override;
  GlAttributes OnGlSetUp() override;
};

// The entry point: makes the GameApp, in place of any earlier one.
void NativeAppInit();

// Calls GetBannerHeight now, and then at every interval for as long as the node lives.
void viewScale(Node& node, float interval = 1);

// Starts the menu music unless it is looping already.
void KeepMusicPlaying();

// Analytics.
void ReportScreen(const std::string& name);
void ReportEvent(const std::string& name);

}  // namespace mervaline
