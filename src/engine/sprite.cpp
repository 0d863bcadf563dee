/*
 * Draws pictures whole, mirrored or in part, and turns touches on a button's region into events
 * for its handler.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/director.h"

namespace mervaline {

void Sprite::SetPicture(const std::string& file) {
  file_ = file;
  picture_ = director().assets().GetPicture(file);
  SetSize(picture_ ? picture_->size : Size{});
}

void Sprite::Draw(const Transform& to_screen, std::vector<Quad>& quads) const {
  if (!picture_) return;
  // The scale of -1 throws the picture to the left of its origin, and the shift brings it back:
  // with a width of 100, x 30 lands on 70.
  const Transform mirror = Transform::Of({size().width, 0}, 0, {-1, 1});
  quads.push_back({picture_.get(), Region(), flipped_ ? to_screen * mirror : to_screen, opacity()});
}

void ProgressTimer::SetPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.F, 100.F);
}

Rect ProgressTimer::Region() const {
  // At 25 percent, a picture 200 high that grows up shows its lowest 50.
  Rect region = Sprite::Region();
  (grows_ == Grows::kUp ? region.height : region.width) *= percentage_ / 100;
  return region;
}

Button::Button(const std::string& file, Handler handler)
    : Sprite(file), handler_(std::move(handler)) {
  ListenForTouches(Listening::kSwallow);
}

bool Button::OnTouchBegan(Vec2 point) {
  if (!IsShown() || !Region().Contains(point)) return false;
  Report(Event::kPress);
  return true;
}

void Button::OnTouchMoved(Vec2 /*point*/) { Report(Event::kMove); }

void Button::OnTouchEnded(Vec2 point) {
  Report(Region().Contains(point) ? Event::kRelease : Event::kCancel);
}

void Button::Report(Event event) const {
  // Calling an empty std::function would throw.
  if (handler_) handler_(event);
}

}  // namespace mervaline
