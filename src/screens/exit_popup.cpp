/*
 * Lays a panel with Yes, No and more-apps buttons over a level that coin_panal::Replace_Level has
 * already paused. The constructor sets open_check to 1, which keeps the panel from opening a
 * second pop-up, and Yes and No set it back to 0. Yes leaves for the level select, while No
 * resumes the game and moves the pop-up's nodes to ParkPos.
 */
#include "screens/exit_popup.h"

#include "app/design.h"
#include "app/game_app.h"
#include "app/game_state.h"
#include "app/velvorin.h"
#include "screens/level_screen.h"
#include "screens/motions.h"

namespace mervaline {
namespace {

constexpr int kOverTheLevel = 100;

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  ReportScreen("ExitPopUpAdView");
  ReportEvent("ExitPopUpAdViewStart");
  open_check = 1;
  Velvorin::hideIconAd();
  Velvorin::hideBannerAds();
  Velvorin::showRectangleBanner(Velvorin::kBesideExitButtons);

  // The backdrop is a button whose handler does nothing. The more-apps button must stay last,
  // because back() below gives it the pulse.
  nodes_ = {AddButton("bg_epzov.png", kScreenCentre, touchEvent),
            AddSprite("exit_panel_epzov.png", {.at = {512, 150}, .global_z = kOverTheLevel}),
            AddButton("yes_button_epzov.png", {850, 650}, Yes_touchEvent),
            AddButton("no_button_epzov.png", {850, 500}, [this] { No_touchEvent(); }),
            AddButton("more_button_epzov.png", {850, 350}, More_touchEvent)};
  nodes_.back()->Run(Pulse());
}

Button* Exit_PopUp_Ad_View::AddButton(const std::string& file, Vec2 at,
                                      std::function<void()> on_press) {
  return Add<Button>({.at = at, .global_z = kOverTheLevel}, file,
                     [on_press = std::move(on_press)](Button::Event event) {
                       if (event == Button::Event::kPress) on_press();
                     });
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  open_check = 0;
  director().audio().StopAll();
  // Replace_Level paused the director, so it has to run again before the next scene comes.
  director().Resume();
  Velvorin::showInterstitialAds();
  Velvorin::hideRectangleBanner();
  Velvorin::hideBannerAds();
  ReportEvent(ExitName);
  director().ReplaceScene(LevelScreen::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  open_check = 0;
  director().Resume();
  director().audio().ResumeAll();
  Velvorin::showBannerAdsTop();
  Velvorin::hideRectangleBanner();
  for (Node* node : nodes_) node->SetPosition(ParkPos);
}

void Exit_PopUp_Ad_View::More_touchEvent() { Velvorin::showMoreApps(); }

}  // namespace mervaline
