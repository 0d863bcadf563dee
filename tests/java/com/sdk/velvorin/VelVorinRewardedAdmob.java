package com.sdk.velvorin;

/** Stands in for the SDK's rewarded video. */
public class VelVorinRewardedAdmob {
  public static native void VelVorinOnRewardADLoaded();
  public static native void VelVorinOnRewardAdFailedToLoad();
  public native void VelVorinOnUserEarnedReward();

  /** Reports all three events from a thread of its own. */
  public static void reportAll() throws InterruptedException {
    Thread thread = new Thread(() -> {
      VelVorinOnRewardADLoaded();
      VelVorinOnRewardAdFailedToLoad();
      new VelVorinRewardedAdmob().VelVorinOnUserEarnedReward();
    });
    thread.start();
    thread.join();
  }
}
