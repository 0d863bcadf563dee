#pragma once

namespace mervaline {

// Its operations are called on a thread of the Java side.
class VelVorinRewardListener {
 public:
  virtual ~VelVorinRewardListener() = default;

  virtual void onRewardAdLoaded() {}
  virtual void onRewardAdFailedToLoad() {}
  virtual void onUserEarnedReward() {}
};

// Calls into the advertising SDK. A method that Java lacks does nothing, and answers no or 0.
class Velvorin {
 public:
  enum rectangleBannerPostion : int { kBesideExitButtons = 4 };

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  static bool isOverlayADLoaded();
  // In device pixels.
  static int getBannerHeight();

  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void ShowOverlayAD();
  static void showMoreApps();
  static void showRewardAds();
  static void showAppOpenAD();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  // Takes the centre and the size in design units.
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();

  static void setVelVorinRewardListener(VelVorinRewardListener* listener);
  static void removeVelVorinRewardListener();

  // What the SDK reports of its rewarded video, from any thread.
  static void OnRewardAdLoaded();
  static void OnRewardAdFailedToLoad();
  static void OnUserEarnedReward();
};

}  // namespace mervaline
