/*
 * Builds the parts that several screens share: a channel button, the frame and position of the
 * icon advertisement, the girl, and particles that wait. PlaceIconAd expects the frame from its
 * caller and also records the icon's position in StoreiconadX and StoreiconadY.
 */
#include "screens/screen.h"

#include "app/game_state.h"
#include "app/velvorin.h"
#include "screens/motions.h"

namespace mervaline {

Sprite* Screen::AddChannelButton() {
  Sprite* button = AddSprite("Common_Channel_Button.png", {.at = {91, 65}, .z = 12, .scale = 0});
  // The pulse itself brings the button up from scale 0.
  button->After(1, Pulse(0.5F, 0.4F));
  return button;
}

Sprite* Screen::AddIconPlaceholder() {
  Sprite* frame = AddSprite("ad_icone.png", {.at = {933333, 107}, .z = 10, .global_z = 99});
  frame->Run(Forever(ScaleTo(0.3F, 1.1F), ScaleTo(0.3F, 1), Delay(0.5F)));
  return frame;
}

void Screen::PlaceIconAd(Node& placeholder, Vec2 placeholder_at, Vec2 icon_at) {
  // Without an advertisement the frame keeps the place its caller gave it.
  if (!Velvorin::isIconADLoaded()) return Velvorin::hideIconAd();
  placeholder.SetPosition(placeholder_at);
  StoreiconadX = icon_at.x;
  StoreiconadY = icon_at.y;
  Velvorin::showIconAd(StoreiconadX, StoreiconadY, 100, 100);
}

Skeleton* AddGirl(Node& parent, const Placement& placement) {
  auto* girl = parent.Add<Skeleton>(placement, "girl_.json", "girl_.atlas");
  girl->Loop("girl_normal_animation");
  return girl;
}

ParticleSystem* AddStoppedParticles(Node& parent, const std::string& file,
                                    const Placement& placement, std::optional<float> duration) {
  ParticleSystem* particles = parent.AddParticles(file, placement);
  if (duration) particles->SetDuration(*duration);
  particles->Stop();
  return particles;
}

std::string Numbered(std::string pattern, int number) {
  const std::size_t place = pattern.find("%d");
  // Number 3 turns "a_%d.png" into "a_3.png"; a pattern without %d comes back unchanged.
  return place == std::string::npos ? pattern : pattern.replace(place, 2, std::to_string(number));
}

}  // namespace mervaline
