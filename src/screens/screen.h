#pragma once

#include <string>

#include "engine/engine.h"

namespace mervaline {

// A layer that takes touches: the base of every screen, overlay and room.
class Screen : public Layer {
 public:
  static void menuCloseCallback() { director().End(); }

 protected:
  explicit Screen(Listening listening = Listening::kShare) { ListenForTouches(listening); }

  // The video-channel button of the main menu and the loading screen.
  Sprite* AddChannelButton();
  // The frame behind the icon advertisement, waiting off the screen.
  Sprite* AddIconPlaceholder();
  // Shows the icon advertisement and its frame if there is one, and hides it if not.
  static void PlaceIconAd(Node& placeholder, Vec2 placeholder_at, Vec2 icon_at);
};

// Mervaline herself.
Skeleton* AddGirl(Node& parent, const Placement& placement);

// A particle system that waits for its Fire. Without a duration it keeps the file's.
ParticleSystem* AddStoppedParticles(Node& parent, const std::string& file,
                                    const Placement& placement, std::optional<float> duration = {});

// A file name with the number in place of its %d.
std::string Numbered(std::string pattern, int number);

}  // namespace mervaline
