/*
 * Fills a bar between two levels and then opens the room of LEVEL_NO. The constructor builds the
 * parts and starts a 0.7 s timer; progressbar_fill_start then schedules progress_done, which grows
 * the bar by one percent at each call and ends in Open_Level. Touches serve the two advertising
 * buttons and do not change the progress.
 */
#include "screens/loading_screen.h"

#include <iomanip>
#include <sstream>

#include "app/ad_sponsor.h"
#include "app/design.h"
#include "app/game_app.h"
#include "app/game_state.h"
#include "app/velvorin.h"
#include "levels/dispatch.h"
#include "screens/motions.h"

namespace mervaline {
namespace {

std::string PercentText(float percentage) {
  std::ostringstream text;
  // Padding to three places keeps the number of characters the same: 7 gives two spaces and "7%",
  // 100 gives "100%".
  text << std::setw(3) << std::lround(percentage) << '%';
  return text.str();
}

}  // namespace

LoadingScreen_Complete::LoadingScreen_Complete() : Screen(Listening::kSwallow) {
  ReportScreen("LoadingScreen");
  ReportEvent("LoadingScreen");
  Velvorin::showInterstitialAds();
  Velvorin::hideBannerAds();
  Velvorin::removeVelVorinRewardListener();

  AddSprite("loading_bg_lszov.png", {.at = kScreenCentre});
  more_button_ = AddSprite("more_button_lszov.png", {.at = {960, 700}});
  more_button_->Run(Pulse(0.9F));
  AddBar();
  channel_button_ = AddChannelButton();
  PlaceIconAd(*AddIconPlaceholder(), {933, 107}, {933, 117});
  // The frame waits 0.5 s and slides for 0.2 s, so filling starts when it has arrived.
  ScheduleOnce(&LoadingScreen_Complete::progressbar_fill_start, 0.7F);
}

void LoadingScreen_Complete::AddBar() {
  Sprite* frame = AddSprite("bottom_lszov.png", {.at = {512, -309}});
  frame->After(0.5F, MoveTo(0.2F, {512, 191}, Ease::kElasticInOut));
  // As a child of the frame, the bar moves in with it.
  bar_ = frame->Add<ProgressTimer>({.at = {frame->size().width / 2, frame->size().height / 2}},
                                   "top_lszov.png", ProgressTimer::Grows::kRight);

  const TextStyle style{.font = {.file = "foo.ttf", .size = 33, .bold = true, .italic = true},
                        .shadow = Vec2{2, -2}};
  percentage_ = Add<Label>({.at = {650, 133}, .visible = false}, "0", style);

  caption_ = Add<Sprite>({.at = {418, 133}, .visible = false});
  caption_->Run(Forever(Animate(0.3F, {"loading_text_0_lszov.png", "loading_text_1_lszov.png",
                                       "loading_text_2_lszov.png", "loading_text_3_lszov.png"})));
  caption_->After(0.5F, Show());
}

void LoadingScreen_Complete::progressbar_fill_start() {
  percentage_->SetVisible(true);
  // A hundred steps of 0.1 s make about 10 s.
  Schedule(&LoadingScreen_Complete::progress_done, {.interval = 0.1F});
}

void LoadingScreen_Complete::progress_done() {
  // The bar stays above 50 for many calls, so ReviewAsked holds the request to one for this
  // screen.
  if (bar_->percentage() > 50 && RateUsManage && !ReviewAsked) {
    ReviewAsked = true;
    AdSponsor::RateGame();
  }
  // The call that reaches 100 still shows "100%" and returns; the next one opens the level.
  if (bar_->percentage() < 100) {
    bar_->Grow(1);
    caption_->SetVisible(true);
    percentage_->SetText(PercentText(bar_->percentage()));
    return;
  }
  percentage_->SetVisible(false);
  caption_->SetVisible(false);
  Unschedule(&LoadingScreen_Complete::progress_done);
  Open_Level();
}

void LoadingScreen_Complete::Open_Level() {
  if (LEVEL_NO == 0) return;
  Velvorin::showBannerAdsTop();
  Velvorin::hideIconAd();
  OpenRoom(LEVEL_NO);
}

bool LoadingScreen_Complete::OnTouchBegan(Vec2 point) {
  if (more_button_->Contains(point)) {
    Velvorin::showMoreApps();
    PlaySound("button_tap.mp3");
    more_button_->Run(Sequence(ScaleTo(0.1F, 0.9F), ScaleTo(0.1F, 1)));
  }
  if (channel_button_->Contains(point)) {
    PlaySound("chat.mp3");
    ReportEvent("LoadingScreenYoutubeClick");
    AdSponsor::showVideoSponsorAds();
  }
  return true;
}

}  // namespace mervaline
