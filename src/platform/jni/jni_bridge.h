#pragma once

#include <jni.h>

#include "engine/ports.h"

namespace mervaline {

// Calls static Java methods through JNI, from any thread that the JVM knows.
class JniBridge : public JavaBridge {
 public:
  explicit JniBridge(JavaVM* vm) : vm_(vm) {}

  std::string Call(const JavaCall& call) override;

 private:
  JavaVM* vm_;
};

}  // namespace mervaline
