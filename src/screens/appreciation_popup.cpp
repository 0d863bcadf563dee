/*
 * Builds the pop-up's nodes once, unseen at first, then plays them in and out. Open fades in the
 * dimmer, grows the layer, celebrates and calls back last. Press needs an earlier Arm, and leaves
 * the pop-up up until Close shrinks it. The confetti's tag is shared state: show_Task_Particle
 * sets it and Press clears it, so repeated calls between presses fire it once.
 */
#include "screens/appreciation_popup.h"

#include "app/design.h"
#include "screens/motions.h"
#include "screens/screen.h"

namespace mervaline {
namespace {

constexpr int kOverEverything = 5000;
// The tag of confetti that has flown since the last press.
constexpr int kFired = 100;

// There are two fireworks so far.
constexpr std::array<Vec2, 8> FireworkPoints{{{200, 700},
                                              {600, 700},
                                              {200, 191},
                                              {664, 191},
                                              {401, 803},
                                              {100, 409},
                                              {704, 409},
                                              {401, 154}}};

}  // namespace

AppreciationPopup::AppreciationPopup(Node& host, Depths z) {
  DimLayer =
      host.AddSprite("transperant_bg.png", {.at = kScreenCentre, .z = z.popup, .opacity = 0});
  // The picture and button are children of this layer, so its scale grows and shrinks them
  // together.
  PopupLayer = host.Add<Layer>({.z = z.popup, .scale = 0});
  PopupPicture = PopupLayer->AddSprite("candy_popup1.png", {.at = {317, 384}});
  PlayButton = PopupLayer->AddSprite("play_btn.png", {.at = {324, 156}});

  const auto add = [&](const char* file, Vec2 at, Scale scale, float duration) {
    return AddStoppedParticles(
        host, file, {.at = at, .z = z.particles, .scale = scale, .global_z = kOverEverything},
        duration);
  };
  // The negative x scale mirrors the left confetti, so one file serves both sides.
  PopupConfetti = {add("JD_finish.plist", {0, 15}, {-1, 1}, 0.3F),
                   add("JD_finish.plist", {768, 15}, 1, 0.3F)};
  PopupFireworks = {add("FireworksPopup.plist", FireworkPoints[0], 1, 0.1F),
                    add("FireworksPopup.plist", {20000, 20000}, 1, 0.1F)};
  GirlAnim = AddGirl(host, {.at = {745, 20}, .z = z.girl, .scale = 0.5F, .visible = false});
}

void AppreciationPopup::Open(std::function<void()> on_ready) {
  // One draw picks both picture and voice: 2 gives candy_popup2.png and
  // candy_appreciation_sound_2.mp3.
  const int candy = director().random().Int(1, 3);
  // Holds its own copy of candy, as it runs after Open has returned.
  const auto celebrate = [this, candy] {
    PlaySound(Numbered("candy_appreciation_sound_%d.mp3", candy));
    show_Task_Particle();
    PlayButton->Run(Breathe());
  };
  PopupPicture->SetPicture(Numbered("candy_popup%d.png", candy));
  DimLayer->Run(FadeIn(0.3F));
  GirlAnim->After(0.3F, Show());
  // Growth runs from 0.3 s to 0.8 s, then celebrate, and on_ready follows at 0.3 + 0.5 + 1.5 = 2.3
  // s.
  PopupLayer->After(0.3F, Sound("pop_up_open.mp3"), ScaleTo(0.5F, 1), celebrate, Delay(1.5F),
                    std::move(on_ready));
}

void AppreciationPopup::show_Task_Particle() {
  for (ParticleSystem* confetti : PopupConfetti) {
    if (confetti->tag() == kFired) continue;
    confetti->SetTag(kFired);
    confetti->Fire();
  }
  for (std::size_t i = 0; i < PopupFireworks.size(); ++i) {
    // Moves the second firework from (20000, 20000) to (600, 700) before it fires.
    PopupFireworks[i]->SetPosition(FireworkPoints[i]);
    PopupFireworks[i]->Fire();
  }
}

bool AppreciationPopup::Press(Vec2 point, std::function<void()> on_bounced) {
  // A refused touch leaves armed_ unchanged, so a later one can still count.
  if (!armed_ || PopupLayer->scale() != Scale{1} || !PlayButton->Contains(point)) return false;
  armed_ = false;
  // A ready call still to come would arm the button again, and close the pop-up twice.
  PopupLayer->StopAllActions();
  PopupFireworks[0]->Stop();
  for (ParticleSystem* confetti : PopupConfetti) {
    confetti->Stop();
    confetti->SetTag(kNoTag);
  }
  PlayButton->StopAllActions();
  PlayButton->Run(BounceThen(std::move(on_bounced)));
  return true;
}

void AppreciationPopup::Close() {
  PopupLayer->Run(ScaleTo(0.3F, 0));
  // Waits out the layer's 0.3 s of shrinking before the girl goes.
  GirlAnim->After(0.3F, Hide());
  DimLayer->Run(FadeOut(0.3F));
}

}  // namespace mervaline
