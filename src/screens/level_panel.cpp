/*
 * Runs the home and Next buttons that lie over a room. OnTouchBegan offers a touch to the panel's
 * own pop-up first, then to home, the guard and Next, and the first match takes it. Home bounces
 * and then pauses the game under an Exit_PopUp_Ad_View; Next bounces, advances LEVEL_NO and goes
 * to the loading screen, which opens that level.
 */
#include "screens/level_panel.h"

#include "app/design.h"
#include "app/game_state.h"
#include "screens/exit_popup.h"
#include "screens/loading_screen.h"
#include "screens/motions.h"

namespace mervaline {
namespace {

constexpr int kPressed = 254;

}  // namespace

coin_panal::coin_panal()
    : home_button_(AddSprite("level_button.png", {.at = {54, 713}})),
      next_button_(AddSprite("next_button.png", {.at = {-380, 713}})),
      next_guard_(AddSprite("prev_button.png", {.at = {20000, 20000}})) {
  AddSprite("str_bg.png", {.at = kScreenCentre, .opacity = 0});
  next_button_->Run(Pulse());
  ScheduleOnce(&coin_panal::EnabledKeyBack, 1.5F);
}

void coin_panal::Enter_Next_Btn() { next_button_->SetPosition({155, 711}); }

void coin_panal::Exit_Next_Btn() {
  // A pulse still running would scale the button up again after the zero below.
  next_button_->StopAllActions();
  next_button_->SetScale(0);
  next_button_->SetPosition(ParkPos);
}

void coin_panal::appreciation_popup_method() {
  popup_.Open([this] { popup_.Arm(); });
}

bool coin_panal::OnTouchBegan(Vec2 point) {
  if (popup_.Press(point, [this] { Replace_Process(); })) {
    Tap_Sound();
  } else if (home_button_->Contains(point) && !home_button_->IsBusy()) {
    KeyBack();
  } else if (next_guard_->Contains(point) && !next_guard_->IsBusy()) {
    Tap_Sound();
    Replace_Back();
  } else if (next_button_->Contains(point) && !next_guard_->IsBusy()) {
    Tap_Sound();
    // The guard is busy for 2 s, well past the 0.4 s bounce, so a second tap during it cannot
    // advance LEVEL_NO again.
    next_guard_->Run(Delay(2));
    next_button_->Run(BounceThen([this] { Replace_Next(); }));
  }
  return true;
}

void coin_panal::KeyBack() {
  if (home_button_->IsBusy()) return;
  Tap_Sound();
  home_button_->Run(BounceThen([this] { Replace_Level(); }));
}

void coin_panal::Replace_Level() {
  // If Next has fired in this very step, the pause would outlive the pop-up.
  if (open_check != 0 || director().replacing_scene()) return;
  director().audio().PauseAll();
  director().Pause();
  Add<Exit_PopUp_Ad_View>({.z = 100});
}

void coin_panal::Replace_Next() {
  next_button_->SetOpacity(kPressed);
  // Level 3 leads to 4, and the last level leads back to 1.
  LEVEL_NO = LEVEL_NO == kLevelCount ? 1 : LEVEL_NO + 1;
  director().ReplaceScene(LoadingScreen_Complete::createScene());
}

}  // namespace mervaline
