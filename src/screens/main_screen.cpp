/*
 * Brings in the title screen's parts one after another and leads on to the level select. The girl,
 * the buttons and the title start out of sight, and timed actions slide or scale them into place.
 * PressPlay is guarded by the play button's opacity, while the channel button ends a touch before
 * the others are tested.
 */
#include "screens/main_screen.h"

#include "app/ad_sponsor.h"
#include "app/design.h"
#include "app/game_app.h"
#include "app/velvorin.h"
#include "screens/level_screen.h"
#include "screens/motions.h"

namespace mervaline {
namespace {

// The play button's opacity is its guard.
constexpr int kReady = 255;
constexpr int kPressed = 254;

constexpr const char* kArrivalSound = "MacroTool_Come.mp3";

}  // namespace

MainScreen::MainScreen() {
  ReportScreen("MainScreen");
  ReportEvent("MainScreen");
  Velvorin::hideBannerAds();
  KeepMusicPlaying();

  AddSprite("main_screen_bg_mszov.png", {.at = kScreenCentre});
  // The negative x scale mirrors her, and the slide takes her from -808 to 192.
  AddGirl(*this, {.at = {-808, 5}, .scale = {-0.5F, 0.5F}})
      ->Run(Together(Sound(kArrivalSound), SlideBy({1000, 0})));
  play_button_ = AddSprite("play_button_mszov.png", {.at = {1769, 375}});
  // Slides from 1769 to 769, and only then starts to breathe.
  play_button_->After(1.5F, Sound(kArrivalSound), SlideBy({-1000, 0}), Breathe());
  AddTitle();
  more_button_ = AddSprite("more_button.png", {.at = {1767, 250}});
  more_button_->After(1.5F, SlideBy({-1000, 0}), Pulse(0.9F));
  tap_burst_ = AddStoppedParticles(*this, "okicon.plist", {.at = {512000, 384000}, .z = 40}, 1);
  channel_button_ = AddChannelButton();
  PlaceIconAd(*AddIconPlaceholder(), {80, 658}, {80, 668});
}

void MainScreen::AddTitle() {
  // A jump of negative height dips 10 down and comes back, in the 2 s that each scaling takes.
  const Action dip = JumpBy(2, {0, 0}, -10);
  AddSprite("main_sc_title_mszov.png", {.at = {669, 611}, .scale = 0})
      ->After(1, Sound(kArrivalSound), ScaleTo(0.5F, 1, Ease::kBackOut),
              Forever(Together(ScaleTo(2, 0.9F), dip), Together(ScaleTo(2, 1), dip)));
}

bool MainScreen::OnTouchBegan(Vec2 point) {
  if (channel_button_->Contains(point)) {
    PlaySound("chat.mp3");
    ReportEvent("MainScreenYoutubeClick");
    AdSponsor::showVideoSponsorAds();
    return true;
  }
  if (play_button_->Contains(point) && play_button_->opacity() == kReady) PressPlay();
  if (more_button_->Contains(point)) {
    PlaySound("tapbutton.mp3");
    Velvorin::showMoreApps();
  }
  return true;
}

void MainScreen::PressPlay() {
  PlaySound("magical_sound_5.mp3");
  tap_burst_->SetPosition(play_button_->position());
  tap_burst_->Fire();
  play_button_->SetOpacity(kPressed);
  play_button_->Run(BounceThen([] { director().ReplaceScene(LevelScreen::createScene()); }));
  // The bounce changes scenes after 0.4 s, and the button becomes ready again only at 1 s.
  play_button_->After(1, FadeTo(0, kReady));
}

}  // namespace mervaline
