#include "LoginLayer/UCSdkCallback.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/SystemMessageBox.h"
#include "LoginLayer/UCSdk.h"
#include "Platform/StoreSdk.h"

namespace {

const char* textOf(const char* msg) {
    return msg ? msg : "";
}

} // namespace

void UCSdkCallback::init_callback(int code, const char* msg) {
    engine::log("received init_callback: code=%d, msg=%s", code, textOf(msg));
    if (code == platform::StoreSdk::kSuccess) {
        UCSdk::s_inited = true;
        engine::log("init succeeded");
        return;
    }
    engine::log("Failed initing UC game sdk, code=%d, msg=%s", code, textOf(msg));
    engine::SystemMessageBox::show(textOf(msg), kBoxTitle);
    ++UCSdk::s_initRetryTimes;
    if (UCSdk::s_initRetryTimes < UCSdk::kMaxInitAttempts) {
        engine::log("retry initing sdk...");
        platform::StoreSdk::sharedSdk()->initSDK(UCSdk::s_debugMode, UCSdk::s_loglevel, UCSdk::s_cpid, UCSdk::s_gameid,
                                                 UCSdk::s_serverid, UCSdk::s_servername.c_str(),
                                                 UCSdk::s_enablePayHistory, UCSdk::s_enableLogout, &init_callback);
    }
}

void UCSdkCallback::floatMenu_callback(int code, const char* msg) {
    engine::log("received floatMenu_callback: code=%d, msg=%s", code, textOf(msg));
    if (code == platform::StoreSdk::kFloatMenuOpened) {
        engine::log("user opened the SDK UI");
    } else if (code == platform::StoreSdk::kFloatMenuClosed) {
        engine::log("user closed the SDK UI, backed to game UI");
    }
}

void UCSdkCallback::exit_callback(int code, const char* msg) {
    engine::log("received exit_callback: code=%d, msg=%s", code, textOf(msg));
    if (code == platform::StoreSdk::kExitConfirmed) {
        engine::Director::sharedDirector()->end();
    }
}
