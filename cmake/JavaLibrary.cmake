# libmervaline.so: the game as a Java side loads it.

if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/default-java)
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

add_library(mervaline-jni SHARED src/platform/jni/jni_bridge.cpp src/platform/jni/native_entry.cpp)
set_target_properties(mervaline-jni PROPERTIES OUTPUT_NAME mervaline)
# All of the game, whether or not the entry points call it.
target_link_libraries(mervaline-jni PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,platform,game,engine>" JNI::JNI)
set_target_properties(mervaline-jni PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,platform,game,engine")
