// What libmervaline.so exports to the Java side.

#include <jni.h>

#include <optional>

#include "app/game_app.h"
#include "app/velvorin.h"
#include "platform/desktop/desktop_host.h"
#include "platform/jni/jni_bridge.h"

namespace {

mervaline::Console console(false);
std::optional<mervaline::JniBridge> bridge;

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  mervaline::ports().java = &bridge.emplace(vm);
  mervaline::ports().log = &console;
  mervaline::NativeAppInit();
  return JNI_VERSION_1_6;
}

// The activity lends its thread to the frame loop. False if the game could not start.
JNIEXPORT jboolean JNICALL Java_org_pelmora_cpp_AppActivity_nativeRun(JNIEnv*, jclass) {
  try {
    mervaline::DesktopHost({}, console, *bridge).Run();
    return JNI_TRUE;
  } catch (const std::exception& error) {
    console.Warn(error.what());
    return JNI_FALSE;
  }
}

JNIEXPORT void JNICALL
Java_com_sdk_velvorin_VelVorinRewardedAdmob_VelVorinOnRewardADLoaded(JNIEnv*, jobject) {
  mervaline::Velvorin::OnRewardAdLoaded();
}

JNIEXPORT void JNICALL
Java_com_sdk_velvorin_VelVorinRewardedAdmob_VelVorinOnRewardAdFailedToLoad(JNIEnv*, jobject) {
  mervaline::Velvorin::OnRewardAdFailedToLoad();
}

JNIEXPORT void JNICALL
Java_com_sdk_velvorin_VelVorinRewardedAdmob_VelVorinOnUserEarnedReward(JNIEnv*, jobject) {
  mervaline::Velvorin::OnUserEarnedReward();
}

}  // extern "C"
