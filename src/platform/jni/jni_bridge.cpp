/*
 * Calls a static Java method and returns its reply as text. Call fetches the thread's JNIEnv and
 * opens a frame for local references, Invoke does the lookups and the call, and Call then clears
 * any exception and drops the frame. A failure on the way gives an empty string, just as a void
 * method does.
 */
#include "platform/jni/jni_bridge.h"

namespace mervaline {
namespace {

std::string TextOf(JNIEnv& env, jstring string) {
  const char* bytes = string ? env.GetStringUTFChars(string, nullptr) : nullptr;
  if (!bytes) return {};
  std::string text = bytes;
  env.ReleaseStringUTFChars(string, bytes);
  return text;
}

// May leave an exception pending, and leaves its local references to the caller's frame.
std::string Invoke(JNIEnv& env, const JavaCall& call) {
  jclass owner = env.FindClass(call.class_path.c_str());
  // A failed lookup leaves its exception pending, and Call clears it.
  if (!owner) return {};
  jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
  if (!method) return {};

  std::vector<jvalue> arguments;
  for (const auto& argument : call.arguments) {
    if (const int* number = std::get_if<int>(&argument)) {
      arguments.push_back({.i = *number});
    } else {
      arguments.push_back({.l = env.NewStringUTF(std::get<std::string>(argument).c_str())});
      if (!arguments.back().l) return {};
    }
  }
  // The end of the signature picks the call: ()V is void, and anything else must return a String,
  // as the cast below relies on it.
  if (call.signature.ends_with('V')) {
    env.CallStaticVoidMethodA(owner, method, arguments.data());
    return {};
  }
  jobject reply = env.CallStaticObjectMethodA(owner, method, arguments.data());
  // JNI does not allow GetStringUTFChars while an exception is pending, so the check comes first.
  return env.ExceptionCheck() ? "" : TextOf(env, static_cast<jstring>(reply));
}

}  // namespace

std::string JniBridge::Call(const JavaCall& call) {
  JNIEnv* env = nullptr;
  if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};
  // The frame loop never returns to Java, so nothing else would free the local references.
  const bool framed = env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2) == JNI_OK;
  // The frame has room for each argument plus the class and the reply: five for three arguments.
  std::string reply = framed ? Invoke(*env, call) : "";
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (framed) env->PopLocalFrame(nullptr);
  return reply;
}

}  // namespace mervaline
