#pragma once

#include "engine/ports.h"

namespace mervaline {

// The game's side of the program's life. The one made last is the one that the host calls.
class Application {
 public:
  Application() { current_ = this; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application() {
    if (current_ == this) current_ = nullptr;
  }

  static Application* current() { return current_; }

  // False if the game cannot start.
  virtual bool OnLaunch() = 0;
  virtual void OnBackground() = 0;
  virtual void OnForeground() = 0;
  virtual GlAttributes OnGlSetUp() = 0;

 private:
  static inline Application* current_ = nullptr;
};

}  // namespace mervaline
