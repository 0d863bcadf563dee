#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace mervaline {

// As large as its current picture; 0 x 0 without one.
class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(const std::string& file) { SetPicture(file); }

  std::string_view name() const override { return file_; }
  void SetPicture(const std::string& file);
  // Mirrors the picture from left to right, but not the children.
  void SetFlipped(bool flipped) { flipped_ = flipped; }

 protected:
  // The part of the picture to draw.
  virtual Rect Region() const { return {0, 0, size().width, size().height}; }

 private:
  void Draw(const Transform& to_screen, std::vector<Quad>& quads) const override;

  std::string file_;
  PictureRef picture_;
  bool flipped_ = false;
};

// A bar that uncovers its picture as the percentage grows.
class ProgressTimer : public Sprite {
 public:
  enum class Grows { kUp, kRight };

  ProgressTimer(const std::string& file, Grows grows) : Sprite(file), grows_(grows) {}

  float percentage() const { return percentage_; }
  // Clamped to 0..100.
  void SetPercentage(float percentage);
  void Grow(float by) { SetPercentage(percentage_ + by); }

 private:
  Rect Region() const override;

  Grows grows_;
  float percentage_ = 0;
};

// While shown, it swallows the touches that fall on it.
class Button : public Sprite {
 public:
  enum class Event { kPress, kMove, kRelease, kCancel };
  using Handler = std::function<void(Event)>;

  explicit Button(const std::string& file, Handler handler = {});

 private:
  bool OnTouchBegan(Vec2 point) override;
  void OnTouchMoved(Vec2 point) override;
  void OnTouchEnded(Vec2 point) override;
  void Report(Event event) const;

  Handler handler_;
};

}  // namespace mervaline
