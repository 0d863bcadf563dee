/*
 * Passes requests to the advertising SDK's Java class, and the SDK's reports back to one listener.
 * Questions are answered in text, which is compared with YES or read as a number. Reports go
 * through Forward, which reads a shared atomic pointer because they may arrive on another thread.
 */
#include "app/velvorin.h"

#include <sstream>

#include "app/game_state.h"
#include "engine/director.h"

namespace mervaline {
namespace {

constexpr const char* kSdk = "com/sdk/velvorin/VelvorinPelmora";

void Tell(const char* method) { ports().java->Call({kSdk, method, "()V"}); }

std::string Ask(const char* method) {
  return ports().java->Call({kSdk, method, "()Ljava/lang/String;"});
}

// Reads the atomic once, so the null test and the call use the same pointer even if it is cleared
// in between.
void Forward(void (VelVorinRewardListener::*event)()) {
  if (VelVorinRewardListener* listener = velVorinRewardListener) (listener->*event)();
}

}  // namespace

bool Velvorin::isIconADLoaded() { return Ask("isIconLoaded") == "YES"; }
bool Velvorin::isInterstitalADLoaded() { return Ask("isLoadinterstitialAd") == "YES"; }
bool Velvorin::isOverlayADLoaded() { return Ask("isAlertLoaded") == "YES"; }

int Velvorin::getBannerHeight() {
  int height = 0;
  // Text that is empty, not a number or too large for an int fails to parse and gives 0.
  return std::istringstream(Ask("bannerHeight")) >> height ? height : 0;
}

void Velvorin::showBannerAdsTop() { Tell("bannerAdTop"); }
void Velvorin::showBannerAdsBottom() { Tell("bannerAdBottom"); }
void Velvorin::hideBannerAds() { Tell("hideBanner"); }
void Velvorin::showInterstitialAds() { Tell("interstitialAd"); }
void Velvorin::ShowOverlayAD() { Tell("ShowAlertAD"); }
void Velvorin::showMoreApps() { Tell("moreApps"); }
void Velvorin::showRewardAds() { Tell("RewardVideoAD"); }
void Velvorin::showAppOpenAD() { Tell("AppOpenAD"); }
void Velvorin::hideRectangleBanner() { Tell("rectangleBannerHide"); }

void Velvorin::showRectangleBanner(rectangleBannerPostion position) {
  ports().java->Call({kSdk, "showRectangleBanner", "(I)V", {static_cast<int>(position)}});
}

void Velvorin::showIconAd(float x, float y, float width, float height) {
  // The box is given by its lower left corner, half a size away from the centre.
  const Rect box = director().ToFramePixels({x - width / 2, y - height / 2, width, height});
  ports().java->Call({kSdk,
                      "showIconAd",
                      "(IIII)V",
                      {static_cast<int>(box.x), static_cast<int>(box.y),
                       static_cast<int>(box.width), static_cast<int>(box.height)}});
}

// Hiding is a showIconAd with a box of no size.
void Velvorin::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Velvorin::setVelVorinRewardListener(VelVorinRewardListener* listener) {
  velVorinRewardListener = listener;
}

void Velvorin::removeVelVorinRewardListener() { velVorinRewardListener = nullptr; }

void Velvorin::OnRewardAdLoaded() {
  // Set even without a listener, and before one is told, so that its handler already reads true.
  LockManage = true;
  Forward(&VelVorinRewardListener::onRewardAdLoaded);
}

void Velvorin::OnRewardAdFailedToLoad() {
  Forward(&VelVorinRewardListener::onRewardAdFailedToLoad);
}
void Velvorin::OnUserEarnedReward() { Forward(&VelVorinRewardListener::onUserEarnedReward); }

}  // namespace mervaline
