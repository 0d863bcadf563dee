package com.sdk.velvorin;

import static org.pelmora.cpp.AppActivity.answer;
import static org.pelmora.cpp.AppActivity.note;

/** Stands in for the advertising SDK. */
public class VelvorinPelmora {
  public static String isIconLoaded() { return answer("isIconLoaded"); }
  public static String isLoadinterstitialAd() { return answer("isLoadinterstitialAd"); }
  public static String isAlertLoaded() { return answer("isAlertLoaded"); }
  public static String bannerHeight() { return answer("bannerHeight"); }

  public static void bannerAdTop() { note("bannerAdTop"); }
  public static void bannerAdBottom() { note("bannerAdBottom"); }
  public static void hideBanner() { note("hideBanner"); }
  public static void interstitialAd() { note("interstitialAd"); }
  public static void ShowAlertAD() { note("ShowAlertAD"); }
  public static void moreApps() { note("moreApps"); }
  public static void RewardVideoAD() { note("RewardVideoAD"); }
  public static void AppOpenAD() { note("AppOpenAD"); }
  public static void rectangleBannerHide() { note("rectangleBannerHide"); }
  public static void showRectangleBanner(int position) { note("showRectangleBanner " + position); }

  public static void showIconAd(int left, int top, int width, int height) {
    note("showIconAd " + left + " " + top + " " + width + " " + height);
  }
}
