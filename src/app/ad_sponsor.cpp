/*
 * Turns each static call into one Java call on a fixed activity class; the calls without arguments
 * or an answer share Tell.
 */
#include "app/ad_sponsor.h"

#include "engine/ports.h"

namespace mervaline {
namespace {

constexpr const char* kActivity = "org/pelmora/cpp/AppActivity";

void Tell(const char* method) { ports().java->Call({kActivity, method, "()V"}); }

}  // namespace

void AdSponsor::RateGame() { Tell("Review_Popup"); }
void AdSponsor::AppOpenMethod() { Tell("AppOpenMethod"); }
void AdSponsor::showVideoSponsorAds() { Tell("showVideoSponsorAdsMethod"); }
void AdSponsor::showSponsorAds() { Tell("showSponsorAdsMethod"); }

void AdSponsor::setFirebaseEvent(const std::string& text) {
  ports().java->Call({kActivity, "firebaseEvent", "(Ljava/lang/String;)V", {text}});
}

// The signature must match the list after it: one int goes in and a string comes back.
std::string AdSponsor::Show_Level_No(int level) {
  return ports().java->Call({kActivity, "Show_Level_call", "(I)Ljava/lang/String;", {level}});
}

}  // namespace mervaline
