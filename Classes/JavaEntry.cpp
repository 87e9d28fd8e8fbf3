// The functions that the phone's Java shell calls in the library.

#include "Engine/Core/Log.h"
#include "LoginLayer/UCSdkCallback.h"
#include "Platform/Analytics.h"
#include "Platform/JavaShell.h"
#include "Platform/StoreSdk.h"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    platform::JavaShell::setJavaVM(vm);
    platform::Analytics::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

/// The player leaves through the store's exit dialog, which ends the game on confirmation.
JNIEXPORT void Java_com_velmor_corvane_corvanetrail_exitByUcgame(JNIEnv* /*env*/, jclass /*type*/) {
    engine::log("Java_com_velmor_corvane_corvanetrail_exitByUcgame");
    platform::StoreSdk::sharedSdk()->exitSDK(&UCSdkCallback::exit_callback);
}

} // extern "C"
