// Runs libmervaline.so in a real JVM. A process can start only one, so these tests share it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <array>
#include <thread>

#include "app/ad_sponsor.h"
#include "app/game_state.h"
#include "app/velvorin.h"
#include "engine/application.h"
#include "engine/director.h"
#include "platform/headless/offscreen.h"

namespace mervaline {
namespace {

constexpr const char* kActivity = "org/pelmora/cpp/AppActivity";
constexpr const char* kGivesText = "()Ljava/lang/String;";

JNIEnv* env = nullptr;
// Gathers the JVM's messages over the whole process and is not cleared between tests, so one
// warning fails the test that caused it and each test after it.
std::string jvm_output;

// Stands in for vfprintf inside the JVM. A message longer than 1023 characters is cut in
// jvm_output, while the returned length is that of the full text, as vfprintf's callers expect.
jint JNICALL CatchOutput(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> text{};
  const int length = vsnprintf(text.data(), text.size(), format, arguments);
  jvm_output += text.data();
  return length;
}

class Bridge : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto option = [](const char* text, void* extra = nullptr) {
      return JavaVMOption{const_cast<char*>(text), extra};
    };
    // -Xcheck:jni makes the JVM check how JNI is used and print warnings, and the vfprintf option
    // sends those to CatchOutput, so that TearDown can look for them.
    std::array options{option("-Xcheck:jni"), option("-Djava.class.path=" MERVALINE_STAND_INS),
                       option("-Djava.library.path=" MERVALINE_BUILD_DIR),
                       option("vfprintf", reinterpret_cast<void*>(&CatchOutput))};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    // The application must be absent before FindClass and present after it, which shows that this
    // step is what makes it.
    ASSERT_EQ(Application::current(), nullptr);
    ASSERT_NE(env->FindClass(kActivity), nullptr);
    ASSERT_NE(Application::current(), nullptr) << "loading the library makes the GameApp";
  }

  // Reading the record empties it, so calls left by start-up or by an earlier test do not count in
  // this one.
  void SetUp() override { TakeCalls(); }
  void TearDown() override {
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_THAT(jvm_output, testing::Not(testing::HasSubstr("WARNING")));
  }

  static std::string Ask(const char* method) {
    return ports().java->Call({kActivity, method, kGivesText});
  }
  static std::string TakeCalls() { return Ask("takeCalls"); }
  static void SetReply(const std::string& text) {
    ports().java->Call({kActivity, "setReply", "(Ljava/lang/String;)V", {text}});
  }
};

TEST_F(Bridge, EveryWrapperArrivesWithItsArguments) {
  Offscreen view;
  view.SetFrameSize({2048, 1536});
  ports().renderer = &view;
  Director engine({}, 1);
  engine.SetDesignSize({1024, 768});

  // The view is twice the design size, so the icon's centre (80, 668) becomes 80 * 2 - 100 = 60
  // from the left and 1536 - 668 * 2 - 100 = 100 from the top, with sides of 200. Hiding expects a
  // box of no size at the design's origin: 1536 - 0 * 2 = 1536.
  const std::pair<std::function<void()>, const char*> wrappers[] = {
      {AdSponsor::RateGame, "Review_Popup"},
      {AdSponsor::AppOpenMethod, "AppOpenMethod"},
      {AdSponsor::showVideoSponsorAds, "showVideoSponsorAdsMethod"},
      {AdSponsor::showSponsorAds, "showSponsorAdsMethod"},
      {[] { AdSponsor::setFirebaseEvent("tidy"); }, "firebaseEvent tidy"},
      {[] { AdSponsor::Show_Level_No(7); }, "Show_Level_call 7"},
      {Velvorin::isIconADLoaded, "isIconLoaded"},
      {Velvorin::isInterstitalADLoaded, "isLoadinterstitialAd"},
      {Velvorin::isOverlayADLoaded, "isAlertLoaded"},
      {Velvorin::getBannerHeight, "bannerHeight"},
      {Velvorin::showBannerAdsTop, "bannerAdTop"},
      {Velvorin::showBannerAdsBottom, "bannerAdBottom"},
      {Velvorin::hideBannerAds, "hideBanner"},
      {Velvorin::showInterstitialAds, "interstitialAd"},
      {Velvorin::ShowOverlayAD, "ShowAlertAD"},
      {Velvorin::showMoreApps, "moreApps"},
      {Velvorin::showRewardAds, "RewardVideoAD"},
      {Velvorin::showAppOpenAD, "AppOpenAD"},
      {[] { Velvorin::showRectangleBanner(Velvorin::kBesideExitButtons); },
       "showRectangleBanner 4"},
      {Velvorin::hideRectangleBanner, "rectangleBannerHide"},
      {[] { Velvorin::showIconAd(80, 668, 100, 100); }, "showIconAd 60 100 200 200"},
      {Velvorin::hideIconAd, "showIconAd 0 1536 0 0"},
  };
  // The whole record is compared after each wrapper, so a missing call, a second call or a wrong
  // argument fails.
  for (const auto& [wrapper, call] : wrappers) {
    wrapper();
    EXPECT_EQ(TakeCalls(), call);
  }
}

TEST_F(Bridge, RepliesAndNullRepliesComeBack) {
  SetReply("YES");
  EXPECT_TRUE(Velvorin::isOverlayADLoaded());
  EXPECT_EQ(AdSponsor::Show_Level_No(1), "YES");
  SetReply("90");
  EXPECT_EQ(Velvorin::getBannerHeight(), 90);
  ports().java->Call({kActivity, "replyNull", "()V"});
  EXPECT_FALSE(Velvorin::isOverlayADLoaded());
  EXPECT_EQ(Velvorin::getBannerHeight(), 0);
}

// JNI looks up a method by name and signature together, so Review_Popup asked for with a String
// result counts as missing. In each case the caller gets an empty text, and no exception may stay
// pending, as that would spoil later JNI calls.
TEST_F(Bridge, WhatIsMissingOrThrowsIsSkipped) {
  for (const JavaCall& call :
       {JavaCall{"no/such/Class", "takeCalls", kGivesText},
        JavaCall{kActivity, "noSuchMethod", "()V"}, JavaCall{kActivity, "Review_Popup", kGivesText},
        JavaCall{kActivity, "fail", kGivesText}}) {
    EXPECT_EQ(ports().java->Call(call), "");
    EXPECT_FALSE(env->ExceptionCheck());
  }
  EXPECT_EQ(TakeCalls(), "");
}

// This thread does not return to Java between the calls, so local references are not freed by
// themselves and 400 calls would pile them up.
TEST_F(Bridge, NoLocalReferenceLeaks) {
  SetReply("YES");
  for (int i = 0; i < 200; ++i) {
    AdSponsor::setFirebaseEvent("tidy");
    Velvorin::isIconADLoaded();
  }
  EXPECT_EQ(Ask("countLeaks"), "0");
}

TEST_F(Bridge, TheCallbacksWorkFromAnotherJavaThread) {
  struct Listener : VelVorinRewardListener {
    void onRewardAdLoaded() override { heard += "loaded "; }
    void onRewardAdFailedToLoad() override { heard += "failed "; }
    void onUserEarnedReward() override {
      heard += "earned";
      thread = std::this_thread::get_id();
    }
    std::string heard;
    std::thread::id thread;
  } listener;
  const JavaCall report_all{"com/sdk/velvorin/VelVorinRewardedAdmob", "reportAll", "()V"};

  // Of the three reports only the middle one finds a listener, so the words are heard just once.
  // reportAll has to finish its callbacks before it returns, as heard is read right after.
  ports().java->Call(report_all);
  EXPECT_TRUE(LockManage);
  Velvorin::setVelVorinRewardListener(&listener);
  ports().java->Call(report_all);
  Velvorin::removeVelVorinRewardListener();
  ports().java->Call(report_all);
  EXPECT_EQ(listener.heard, "loaded failed earned");
  EXPECT_NE(listener.thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace mervaline
