/*
 * Turns the account service's answers into game state, log lines and message boxes. A failed
 * start-up is asked for again from within its own answer. A successful sign-in stores the session
 * id, sends it off to be checked and puts up the floating button, whose events come back here too.
 * The session state lives in UCSdk, so logout clears there what sign-in wrote.
 */
#include "LoginLayer/UCSdkCallback.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/HttpResponse.h"
#include "Engine/Services/SystemMessageBox.h"
#include "LoginLayer/KvHttpBridge.h"
#include "LoginLayer/PnlStartLayer.h"
#include "LoginLayer/UCSdk.h"
#include "Network/OnlineManager.h"
#include "Platform/Analytics.h"
#include "Platform/JavaShell.h"
#include "Platform/Settings.h"
#include "Platform/StoreSdk.h"

#include <json/json.h>

#include <memory>
#include <string_view>

namespace {

// Passing null to %s is undefined behaviour, so the callbacks put their C strings through this
// before they log or show them.
const char* textOf(const char* msg) {
    return msg ? msg : "";
}

/// What the game's own sign-in answers for a name it does not know.
constexpr int kUnknownUser = -201;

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
    // Counted before the test, so the first attempt and the retries together come to
    // kMaxInitAttempts: failures 1 to 9 each ask again, the tenth does not.
    ++UCSdk::s_initRetryTimes;
    if (UCSdk::s_initRetryTimes < UCSdk::kMaxInitAttempts) {
        engine::log("retry initing sdk...");
        // Passing this same function as the callback is what makes the retries a chain: each
        // answer decides about the next attempt. The parameters are read from UCSdk again each
        // time.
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
    // Any other code leaves the game running.
    if (code == platform::StoreSdk::kExitConfirmed) {
        engine::Director::sharedDirector()->end();
    }
}

// The id is percent-encoded so that characters such as & or # in it cannot cut the query short.
// The path begins with a slash, so the login.host setting is expected to end without one.
std::string UCSdkCallback::sessionCheckUrl(const std::string& sid) {
    return platform::Settings::sharedSettings()->getString("login.host") +
           "/UCGameServerSDK/samples/verifySession.php?sid=" + percentEncode(sid);
}

void UCSdkCallback::login_callback(int code, const char* msg) {
    engine::log("received login_callback: code=%d, msg=%s", code, textOf(msg));
    if (code == platform::StoreSdk::kSuccess) {
        // From here on the flag means that the store accepted the sign-in, not that the login
        // server has confirmed the session; that answer goes to the start screen.
        UCSdk::s_logined = true;
        UCSdk::s_sid = platform::StoreSdk::sharedSdk()->getSid();
        PnlStartLayer* start = PnlStartLayer::startLayer;
        engine::log(start ? "PnlStartLayer::startLayer != NULL" : "PnlStartLayer::startLayer == NULL");
        // Without a start screen the answer has no one to hear it.
        engine::Callback<engine::HttpResponse*> receiver;
        if (start) {
            receiver = {start, &PnlStartLayer::getUcUserInfoComplete};
        }
        // Sent even without a start screen; the receiver is then empty.
        KvHttpBridge::getInstance()->sendUrl(sessionCheckUrl(UCSdk::s_sid), receiver);
        // The button appears only after a successful sign-in, and its open and close events go to
        // floatMenu_callback.
        platform::StoreSdk::sharedSdk()->createFloatButton(&floatMenu_callback);
        platform::StoreSdk::sharedSdk()->showFloatButton(kFloatButtonX, kFloatButtonY, true);
        return;
    }
    // A player who closes the sign-in screen has not met an error, so this case returns before the
    // message box.
    if (code == platform::StoreSdk::kLoginClosed) {
        engine::log("login UI exit, back to game UI");
        return;
    }
    engine::log("Failed login, code=%d, msg=%s", code, textOf(msg));
    engine::SystemMessageBox::show(textOf(msg), kBoxTitle);
}

void UCSdkCallback::pay_callback(int code, const char* orderId, float amount, int payWayId, const char* payWayName) {
    engine::log("received order_callback: code=%d", code);
    if (code == platform::StoreSdk::kSuccess) {
        // The analytics get the amount both as cash and as coins at the fixed rate: 6 is reported
        // with 120 coins.
        MobClickCpp::pay(amount, kPaySource, amount * kCoinsPerCash);
        engine::log(
            "received order_callback order info: code=%d, orderId=%s, orderAmount=%.2f, payWayId=%d, "
            "payWayName=%s",
            code, textOf(orderId), static_cast<double>(amount), payWayId, textOf(payWayName));
        // The paid amount is not added to any balance here; the request brings the current figures
        // instead.
        OnlineManager::sharedManager()->getUserAttrToOnline();
        platform::JavaShell::rechargeSuccess();
        return;
    }
    // A closed payment screen and a failed payment differ only in the log line; neither shows a
    // box.
    engine::log(code == platform::StoreSdk::kPayClosed ? "a充值关闭" : "a充值失败");
}

int UCSdkCallback::gameUserLogin_callback(const char* name, const char* password, char** sid) {
    engine::log("UCSdkCallback::gameUserLogin_callback");
    // The caller gets a pointer into this string through `sid`, so it has to outlive the call. The
    // next successful call assigns it anew, and pointers handed out earlier must not be used after
    // that.
    static std::string fixedSid;
    if (name && password && sid && std::string_view(name) == password) {
        fixedSid = platform::Settings::sharedSettings()->getString("sdk.fixedSessionId");
        *sid = fixedSid.data();
        return 0;
    }
    return kUnknownUser;
}

// Undoes what login_callback recorded. On any other code the flag and the session id stay as they
// are; the message box appears either way.
void UCSdkCallback::logout_callback(int code, const char* msg) {
    if (code == platform::StoreSdk::kSuccess) {
        UCSdk::s_logined = false;
        UCSdk::s_sid.clear();
    } else {
        engine::log("unknown error: code=%d, msg=%s", code, textOf(msg));
    }
    engine::SystemMessageBox::show(textOf(msg), kBoxTitle);
}

void UCSdkCallback::userCenter_callback(int code, const char* msg) {
    if (code == platform::StoreSdk::kSuccess) {
        engine::log("user closed the user center UI, backed to game UI");
    } else {
        engine::log("unknown error: code=%d, msg=%s", code, textOf(msg));
    }
}

void UCSdkCallback::uPointCharge_callback(int code, const char* msg) {
    // Closing the screen arrives as kFloatMenuClosed here, whereas userCenter_callback gets
    // kSuccess for it.
    if (code == platform::StoreSdk::kFloatMenuClosed) {
        engine::log("user closed the user center UI, backed to game UI");
    } else if (code == platform::StoreSdk::kNotInited) {
        engine::log("not inited");
    } else if (code == platform::StoreSdk::kNotLogined) {
        engine::log("not logined");
    } else {
        engine::log("unknown error: code=%d, msg=%s", code, textOf(msg));
    }
}

void UCSdkCallback::enterUI_callback(int code, const char* msg) {
    engine::log("received enterUI_callback: code=%d, msg=%s", code, textOf(msg));
}

void UCSdkCallback::isUCVip_callback(int code, bool isVip) {
    engine::log("received isUCVip_callback: code=%d, isVCVip=%d", code, isVip ? 1 : 0);
    engine::SystemMessageBox::show(isVip ? "isUCVip=true" : "isUCVip=false", kBoxTitle);
    // `isVip` is stored only with a success code; after a failure s_isUCVip keeps its earlier
    // value.
    if (code == platform::StoreSdk::kSuccess) {
        UCSdk::s_isUCVip = isVip;
    } else {
        engine::log("failed get whether or not current user is a UC VIP member: code=%d", code);
    }
}

void UCSdkCallback::getUCVipInfo_callback(int code, const char* jsonData) {
    if (code != platform::StoreSdk::kSuccess) {
        engine::log("failed get current user's UC VIP member info: code=%d", code);
        engine::SystemMessageBox::show("failed get current user's UC VIP member info", kBoxTitle);
        return;
    }
    // A null answer becomes empty text, which holds no JSON object, so the function then ends at
    // the parse check below.
    const std::string text = textOf(jsonData);
    engine::SystemMessageBox::show(text, kBoxTitle);
    Json::Value info;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The object test is needed besides the parse: an array such as [1] is valid JSON, but JsonCpp
    // refuses a lookup by name in it, and the lines below do just that.
    if (!reader->parse(text.data(), text.data() + text.size(), &info, &errors) || !info.isObject()) {
        return;
    }
    engine::log("got the current user's UC VIP member info: %s", text.c_str());
    engine::log("status=%d, grade=%d, validFrom=%s, validTo=%s", loginjson::integer(info, "status"),
                loginjson::integer(info, "grade"), loginjson::text(info, "validFrom").c_str(),
                loginjson::text(info, "validTo").c_str());
    // A missing key is looked up as a JSON null, which is no array, so an answer without the list
    // ends here quietly.
    const Json::Value& privileges = info["privilegeList"];
    if (!privileges.isArray()) {
        return;
    }
    for (Json::ArrayIndex i = 0; i < privileges.size(); ++i) {
        engine::log("privilege list[%d]: enjoy=%d, pId=%d", static_cast<int>(i),
                    loginjson::integer(privileges[i], "enjoy"), loginjson::integer(privileges[i], "pId"));
    }
}
