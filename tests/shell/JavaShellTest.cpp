#include "Engine/Scene/Director.h"
#include "Platform/JavaShell.h"
#include "Platform/StoreSdk.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <string>

namespace {

// The shell's main activity, with the two methods the game calls and the exit entry the shell calls; each call is
// counted where the test can read it.
constexpr std::string_view kActivity = R"(package com.velmor.corvane;
public class corvanetrail {
    public static int updates = 0;
    public static String url = "";
    public static String md5 = "";
    public static int recharges = 0;
    public static void updateVersion(String address, String digest) { ++updates; url = address; md5 = digest; }
    public static void rechargeSuccess() { ++recharges; }
    public static native void exitByUcgame();
    public static void leave() { exitByUcgame(); }
    public static void loadGame(String path) { System.load(path); }
}
)";

constexpr std::string_view kUpdateService = R"(package com.velmor.corvane.Service;
public class UpdateService {
    public static int installs = 0;
    public static int getDownloadProgress() { return 42; }
    public static void install() { ++installs; }
}
)";

/// A Java VM of its own for the test's process, with the shell's classes compiled for it.
class JavaVmFixture : public ::testing::Test {
protected:
    void startVm(bool withUpdateService) {
        const std::string sources = folder.path() + "/src";
        const std::string classes = folder.path() + "/classes";
        std::string files = folder.write("src/com/velmor/corvane/corvanetrail.java", kActivity);
        if (withUpdateService) {
            files += " " + folder.write("src/com/velmor/corvane/Service/UpdateService.java", kUpdateService);
        }
        const std::string compile = std::string(JAVAC) + " -d " + classes + " " + files;
        ASSERT_EQ(std::system(compile.c_str()), 0) << compile;

        std::string classPath = "-Djava.class.path=" + classes;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = 2;
        arguments.options = options;
        void* environment = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &environment, &arguments), JNI_OK);
        env = static_cast<JNIEnv*>(environment);

        // The shell's own class loads the library, so that the VM calls its load hook and binds the exit entry.
        jclass activity = env->FindClass("com/velmor/corvane/corvanetrail");
        ASSERT_NE(activity, nullptr);
        jmethodID load = env->GetStaticMethodID(activity, "loadGame", "(Ljava/lang/String;)V");
        jstring path = env->NewStringUTF((folders::build() + "/lib/libcorvane.so").c_str());
        env->CallStaticVoidMethod(activity, load, path);
        ASSERT_FALSE(env->ExceptionCheck());
        ASSERT_NE(platform::JavaShell::javaVM(), nullptr) << "the load hook was not called";
    }

    int staticInt(const char* className, const char* field) {
        jclass type = env->FindClass(className);
        return env->GetStaticIntField(type, env->GetStaticFieldID(type, field, "I"));
    }

    std::string staticString(const char* className, const char* field) {
        jclass type = env->FindClass(className);
        auto* text = static_cast<jstring>(
            env->GetStaticObjectField(type, env->GetStaticFieldID(type, field, "Ljava/lang/String;")));
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string copy = chars;
        env->ReleaseStringUTFChars(text, chars);
        return copy;
    }

    TempFolder folder;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

TEST_F(JavaVmFixture, TheLibraryCallsTheShellsFourStaticMethodsAndTheShellItsExitEntry) {
    startVm(true);
    EXPECT_TRUE(platform::JavaShell::updateVersion("http://127.0.0.1/corvane_1.0.8.apk", "0123abcd"));
    EXPECT_EQ(platform::JavaShell::getDownloadProgress(), 42);
    EXPECT_TRUE(platform::JavaShell::install());
    EXPECT_TRUE(platform::JavaShell::rechargeSuccess());

    EXPECT_EQ(staticInt("com/velmor/corvane/corvanetrail", "updates"), 1);
    EXPECT_EQ(staticString("com/velmor/corvane/corvanetrail", "url"), "http://127.0.0.1/corvane_1.0.8.apk");
    EXPECT_EQ(staticString("com/velmor/corvane/corvanetrail", "md5"), "0123abcd");
    EXPECT_EQ(staticInt("com/velmor/corvane/corvanetrail", "recharges"), 1);
    EXPECT_EQ(staticInt("com/velmor/corvane/Service/UpdateService", "installs"), 1);

    // The shell's exit entry opens the store's exit dialog; the player confirms and the game ends.
    CapturedLog log;
    platform::StoreSdk::sharedSdk()->setExitAnswer(platform::StoreSdk::kExitConfirmed);
    jclass activity = env->FindClass("com/velmor/corvane/corvanetrail");
    env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "leave", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.contains("Java_com_velmor_corvane_corvanetrail_exitByUcgame"));
    EXPECT_TRUE(engine::Director::sharedDirector()->isEnding());
}

TEST_F(JavaVmFixture, AMissingShellClassIsMethodNotFoundAndLeavesTheVmUsable) {
    startVm(false);
    CapturedLog log;
    EXPECT_EQ(platform::JavaShell::getDownloadProgress(), 0);
    EXPECT_FALSE(platform::JavaShell::install());
    EXPECT_TRUE(log.contains("not found"));
    EXPECT_FALSE(env->ExceptionCheck()) << "the lookup's exception is left pending";
    EXPECT_TRUE(platform::JavaShell::rechargeSuccess());
    EXPECT_EQ(staticInt("com/velmor/corvane/corvanetrail", "recharges"), 1);
}

} // namespace
