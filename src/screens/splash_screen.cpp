/*
 * Fills the splash bar and goes on to the main screen. After 1 s two timers run: progress_done
 * adds a percent at each call, and AdLoad polls for a loaded interstitial and then speeds
 * progress_done up. At 100 both timers stop, the app-open advertisement is asked for, and
 * NoteLaunch records the launch before the scene changes.
 */
#include "screens/splash_screen.h"

#include "app/ad_sponsor.h"
#include "app/design.h"
#include "app/game_app.h"
#include "app/game_state.h"
#include "app/velvorin.h"
#include "screens/main_screen.h"
#include "screens/motions.h"

namespace mervaline {
namespace {

// The first launch only writes the flag. Later ones find it and set RateUsManage, which lets the
// loading screen ask for a rating.
void NoteLaunch() {
  constexpr const char* kLaunchedBefore = "FirstTimeRateUs";
  if (ports().settings->ReadFlag(kLaunchedBefore)) {
    RateUsManage = true;
  } else {
    ports().settings->WriteFlag(kLaunchedBefore, true);
  }
}

}  // namespace

lodingscreen::lodingscreen() {
  viewScale(*this, 10);
  AddSprite("Loding_Screen_Landscape_Bg.png", {.at = kScreenCentre});
  bar_ = Add<ProgressTimer>({.at = {1, 319}, .visible = false, .anchor = Vec2{0, 0.5F}},
                            "Loading_Screen_Portrait_Pic.png", ProgressTimer::Grows::kUp);
  AddSprite("Loading_Screen_Portrait_Tittle.png", {.at = {763, 446}, .scale = {0, 1}})
      ->After(1, ScaleTo(0.5F, 1), ScaleTo(0.5F, {0, 1}), ScaleTo(0.5F, 1));
  ScheduleOnce(&lodingscreen::progressbar_fill_start, 1);

  // Both buttons stay below the screen.
  more_button_ = AddSprite("Loading_Screen_More_Games_Button.png", {.at = {900, -120}});
  more_button_->Run(Pulse(1.02F));
  play_button_ = AddSprite("Loading_screen_play_button.png", {.at = {674, -200}});
}

void lodingscreen::progressbar_fill_start() {
  Schedule(&lodingscreen::progress_done, {.interval = 0.6F});
  Schedule(&lodingscreen::AdLoad, {.interval = 1});
}

void lodingscreen::AdLoad() {
  if (!Velvorin::isInterstitalADLoaded()) return;
  Unschedule(&lodingscreen::AdLoad);
  // At this pace a full bar takes 5 s instead of 60. If the advertisement has loaded at 20
  // percent, the other 80 take 4 s.
  Schedule(&lodingscreen::progress_done, {.interval = 0.05F});
}

void lodingscreen::progress_done() {
  bar_->SetPercentage(static_cast<float>(++SplashPercent));
  bar_->SetVisible(true);
  if (SplashPercent < 100) return;
  // AdLoad goes too, since it could schedule progress_done again.
  Unschedule(&lodingscreen::AdLoad);
  Unschedule(&lodingscreen::progress_done);
  AdSponsor::AppOpenMethod();
  NoteLaunch();
  director().ReplaceScene(MainScreen::createScene());
}

bool lodingscreen::OnTouchBegan(Vec2 point) {
  if (play_button_->Contains(point)) {
    PlaySound("button_touch.ogg");
    Velvorin::ShowOverlayAD();
    director().ReplaceScene(MainScreen::createScene());
  }
  if (more_button_->Contains(point)) {
    PlaySound("button_touch.ogg");
    Velvorin::showMoreApps();
  }
  return true;
}

}  // namespace mervaline
