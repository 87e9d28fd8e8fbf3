#include "Platform/JavaShell.h"

#include "Engine/Core/Log.h"

#include <jni.h>

#include <atomic>
#include <string>

namespace platform {
namespace {

std::atomic<JavaVM*> g_vm = nullptr;

/// The calling thread's environment, attached to the VM when it was not; null without a VM.
JNIEnv* environment() {
    JavaVM* vm = g_vm;
    if (!vm) {
        return nullptr;
    }
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        engine::log("cannot attach to the Java VM");
        return nullptr;
    }
    return attached;
}

/// The class and one of its static methods; both null, and the Java exception cleared, when either is missing.
struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jmethodID method = nullptr;

    StaticMethod(const char* className, const char* name, const char* signature) {
        env = environment();
        if (env) {
            type = env->FindClass(className);
            method = type ? env->GetStaticMethodID(type, name, signature) : nullptr;
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            }
        }
        if (!method) {
            engine::log("Java method %s.%s %s not found", className, name, signature);
        }
    }
    ~StaticMethod() {
        if (env && type) {
            env->DeleteLocalRef(type);
        }
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return method != nullptr; }

    /// A Java exception thrown by the method is logged and cleared, so that it cannot take the shell down.
    void clearThrown() const {
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
        }
    }
};

jstring javaString(JNIEnv* env, std::string_view text) {
    return env->NewStringUTF(std::string(text).c_str());
}

} // namespace

void JavaShell::setJavaVM(JavaVM_* vm) {
    g_vm = vm;
}

JavaVM_* JavaShell::javaVM() {
    return g_vm;
}

bool JavaShell::updateVersion(std::string_view url, std::string_view md5) {
    const StaticMethod call(kActivityClass, "updateVersion", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!call) {
        return false;
    }
    jstring address = javaString(call.env, url);
    jstring digest = javaString(call.env, md5);
    call.env->CallStaticVoidMethod(call.type, call.method, address, digest);
    call.clearThrown();
    call.env->DeleteLocalRef(address);
    call.env->DeleteLocalRef(digest);
    return true;
}

int JavaShell::getDownloadProgress() {
    const StaticMethod call(kUpdateServiceClass, "getDownloadProgress", "()I");
    if (!call) {
        return 0;
    }
    const jint progress = call.env->CallStaticIntMethod(call.type, call.method);
    call.clearThrown();
    return progress;
}

bool JavaShell::install() {
    const StaticMethod call(kUpdateServiceClass, "install", "()V");
    if (!call) {
        return false;
    }
    call.env->CallStaticVoidMethod(call.type, call.method);
    call.clearThrown();
    return true;
}

bool JavaShell::rechargeSuccess() {
    const StaticMethod call(kActivityClass, "rechargeSuccess", "()V");
    if (!call) {
        return false;
    }
    call.env->CallStaticVoidMethod(call.type, call.method);
    call.clearThrown();
    return true;
}

} // namespace platform
