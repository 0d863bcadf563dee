package org.pelmora.cpp;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Stands in for the app's activity, and writes down every call that reaches Java. */
public class AppActivity {
  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<String>> strings = new ArrayList<>();
  private static String reply;

  static {
    System.loadLibrary("mervaline");
  }

  public static native boolean nativeRun();

  public static void Review_Popup() { note("Review_Popup"); }
  public static void AppOpenMethod() { note("AppOpenMethod"); }
  public static void showVideoSponsorAdsMethod() { note("showVideoSponsorAdsMethod"); }
  public static void showSponsorAdsMethod() { note("showSponsorAdsMethod"); }
  public static void firebaseEvent(String text) { note("firebaseEvent " + watch(text)); }
  public static String Show_Level_call(int level) { return answer("Show_Level_call " + level); }

  // The rest is for the tests.

  /** Runs the game, as an app would. */
  public static void main(String[] arguments) {
    setReply("YES");
    boolean ran = nativeRun();
    System.out.println(takeCalls());
    System.exit(ran ? 0 : 1);
  }

  public static void note(String call) { calls.add(call); }

  public static String answer(String call) {
    note(call);
    return reply == null ? null : watch(new String(reply));
  }

  public static void setReply(String text) { reply = text; }
  public static void replyNull() { reply = null; }
  public static String fail() { throw new IllegalStateException(); }

  public static String takeCalls() {
    String all = String.join(", ", calls);
    calls.clear();
    return all;
  }

  /** How many of the strings that crossed the bridge native code still holds. */
  public static String countLeaks() {
    System.gc();
    return String.valueOf(strings.stream().filter(string -> string.get() != null).count());
  }

  private static String watch(String string) {
    strings.add(new WeakReference<>(string));
    return string;
  }
}
