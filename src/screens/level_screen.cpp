/*
 * Shows one swinging sign for each level and opens the room whose sign is tapped. PickLevelAt
 * writes LEVEL_NO and the static openScene reads it, so the number must be set before the call.
 * LevelPicked admits one pick until touch_manage clears it, and the opacity of a sign or the home
 * button, 255 or 254, tells whether it has been used. The channel button is tested first and ends
 * the touch; the others follow.
 */
#include "screens/level_screen.h"

#include "app/ad_sponsor.h"
#include "app/design.h"
#include "app/game_app.h"
#include "app/velvorin.h"
#include "levels/dispatch.h"
#include "screens/main_screen.h"
#include "screens/motions.h"

namespace mervaline {
namespace {

// A button's opacity is its guard.
constexpr int kReady = 255;
// One step below kReady: too little to see, but enough to fail the comparison.
constexpr int kPressed = 254;

// Two rows of four, filled from the left. The index plus one is the level number, so {145, 290} at
// index 4 is level 5.
constexpr std::array<Vec2, kLevelCount> kSignHooks{{{145, 590},
                                                    {390, 590},
                                                    {635, 590},
                                                    {880, 590},
                                                    {145, 290},
                                                    {390, 290},
                                                    {635, 290},
                                                    {880, 290}}};

void OpenMainMenu() { director().ReplaceScene(MainScreen::createScene()); }

}  // namespace

LevelScreen::LevelScreen() {
  Velvorin::hideBannerAds();
  Velvorin::hideIconAd();
  Velvorin::removeVelVorinRewardListener();
  ReportScreen("LevelScreen");
  ReportEvent("LevelScreen");
  KeepMusicPlaying();

  AddSprite("level_screen_bg.png", {.at = kScreenCentre});
  AddSigns();
  Sprite* placeholder = AddSprite("ad_icone.png", {.at = ParkPos, .z = 10});
  placeholder->Run(Pulse());
  PlaceIconAd(*placeholder, {940, 678}, {940, 689});
  home_button_ = AddSprite("level_button.png", {.at = {60, 716}});
  more_button_ = AddSprite("more_button.png", {.at = {169, 716}});
  more_button_->Run(Pulse());
  tap_burst_ = AddStoppedParticles(*this, "okicon.plist", {.at = {2000, 2000}, .z = 40}, 0.5F);
  channel_button_ = AddSprite("YoutubeButton.png", {.at = {780, 680}, .z = 12, .scale = 0.5F});
  channel_button_->Run(Pulse(0.5F, 0.4F));
}

void LevelScreen::AddSigns() {
  for (int i = 0; i < kLevelCount; ++i) {
    // The anchor at the top centre makes the sign swing from its hook instead of turning about its
    // middle.
    signs_[i] = AddSprite(Numbered("candy_level_number_%d.png", i + 1),
                          {.at = kSignHooks[i], .anchor = Vec2{0.5F, 1}});
    signs_[i]->Run(Forever(RotateTo(3, -3), RotateTo(3, 3)));
  }
}

void LevelScreen::openScene() {
  Velvorin::showInterstitialAds();
  Velvorin::showBannerAdsTop();
  Velvorin::hideIconAd();
  OpenRoom(LEVEL_NO);
}

bool LevelScreen::OnTouchBegan(Vec2 point) {
  if (channel_button_->Contains(point)) {
    PlaySound("chat.mp3");
    AdSponsor::showVideoSponsorAds();
    return true;
  }
  if (!LevelPicked) PickLevelAt(point);
  if (home_button_->Contains(point) && home_button_->opacity() == kReady) {
    Tap_Sound();
    home_button_->SetOpacity(kPressed);
    home_button_->Run(BounceThen(OpenMainMenu));
  } else if (more_button_->Contains(point)) {
    Tap_Sound();
    Velvorin::showMoreApps();
  }
  return true;
}

void LevelScreen::PickLevelAt(Vec2 point) {
  for (int i = 0; i < kLevelCount; ++i) {
    Sprite& sign = *signs_[i];
    if (!sign.Contains(point) || sign.opacity() != kReady) continue;
    LevelPicked = true;
    Tap_Sound();
    LEVEL_NO = i + 1;
    sign.SetOpacity(kPressed);
    // The sign and the burst are still used after this call, so the screen has to outlive it.
    openScene();
    tap_burst_->SetPosition(sign.position() - Vec2{0, 100});
    tap_burst_->Fire();
    return;
  }
}

void LevelScreen::OnKeyReleased() { OpenMainMenu(); }

}  // namespace mervaline
