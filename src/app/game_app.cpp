/*
 * Connects the host's life cycle to the director and holds helpers for the screens. At launch the
 * view must be open before its frame size is read, and GetBannerHeight later divides by that
 * stored height. The helpers can be called repeatedly, because each first checks whether anything
 * is left to do.
 */
#include "app/game_app.h"

#include <algorithm>

#include "app/design.h"
#include "app/game_state.h"
#include "app/velvorin.h"
#include "engine/director.h"
#include "screens/splash_screen.h"

namespace mervaline {

void NativeAppInit() {
  // The new app is constructed before the old one is destroyed, so the old destructor finds
  // another current application and leaves it.
  static std::unique_ptr<GameApp> app;
  ports().log->Debug("main", "NativeAppInit");
  app = std::make_unique<GameApp>();
}

GlAttributes GameApp::OnGlSetUp() {
  return {.red_bits = 8,
          .green_bits = 8,
          .blue_bits = 8,
          .alpha_bits = 8,
          .depth_bits = 24,
          .stencil_bits = 8,
          .multisamples = 0};
}

bool GameApp::OnLaunch() {
  if (!director().HasView()) director().OpenView("mervaline");
  ResolutionSize = director().frame_size();
  Device_Resosultion_Height = ResolutionSize.height;
  director().SetDesignSize(kDesignSize);
  director().SetFrameInterval(1.F / 60);
  ports().analytics->Start();
  director().ReplaceScene(lodingscreen::createScene());
  return true;
}

void GameApp::OnBackground() { director().StopFrameLoop(); }
void GameApp::OnForeground() { director().StartFrameLoop(); }

void GameApp::GetBannerHeight(Node& node) {
  KeepMusicPlaying();
  // A scale other than 1 means the squeeze is done. A banner height of 0 leaves exactly 1, so the
  // next call asks again.
  if (node.scale().y != 1) return;
  node.SetAnchor({0.5F, 0});
  // The height comes from outside: a banner never stretches the scene, nor squeezes it below half.
  const float frame = std::max(Device_Resosultion_Height, 1.0F);
  const float banner = std::clamp(static_cast<float>(Velvorin::getBannerHeight()), 0.0F, frame / 2);
  // Anchored at its bottom, the node frees a strip at the top: a banner of 192 on a frame of 1536
  // gives 0.875.
  node.SetScale({node.scale().x, 1 - banner / frame});
}

void viewScale(Node& node, float interval) {
  GameApp::GetBannerHeight(node);
  node.Run(Forever(Delay(interval), [&node] { GameApp::GetBannerHeight(node); }));
}

void KeepMusicPlaying() {
  // Ids start at 1, so the initial 0 counts as not looping.
  if (!director().audio().IsLooping(soundbg)) soundbg = LoopSound("MM_Bg.mp3", 0.3F);
}

void ReportScreen(const std::string& name) { ports().analytics->SetScreen(name, name); }
void ReportEvent(const std::string& name) { ports().analytics->LogEvent(name); }

}  // namespace mervaline
