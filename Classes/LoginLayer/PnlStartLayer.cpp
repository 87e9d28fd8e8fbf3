#include "LoginLayer/PnlStartLayer.h"

#include "Controlls/BaseMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "LoginLayer/KvHttpBridge.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginScreens.h"
#include "LoginLayer/UCSdkCallback.h"
#include "Network/DealErrorCode.h"
#include "Platform/JavaShell.h"
#include "Platform/Settings.h"
#include "Platform/StoreSdk.h"
#include "ResourcesManager/AudioResource.h"

#include <json/json.h>

#include <cctype>
#include <climits>

using namespace engine;

PnlStartLayer* PnlStartLayer::startLayer = nullptr;
std::string PnlStartLayer::userName;
std::string PnlStartLayer::password;

namespace {

constexpr const char* kTitleMusic = "music/taoyuan.mp3";
constexpr const char* kVersionFont = "Arial-BoldMT";
constexpr float kVersionFontSize = 20;
constexpr float kVersionRightMargin = 200;
constexpr float kVersionY = 50;
constexpr const char* kProgressSlot = "PnlCommunityResource/progress_slot.png";
constexpr const char* kProgressBar = "PnlCommunityResource/progress_bar.png";
constexpr float kProgressY = 100;
constexpr float kUpdateTitleY = 252;
/// Store account names keep this many bytes of the account id, then the middle of its digest.
constexpr size_t kAccountPrefix = 15;
constexpr size_t kDigestMiddle = 16;

// The channels' sign-in notifications.
constexpr const char* kLoginByQihoo = "USER_LOGIN_BY_QIHOO";
constexpr const char* kLoginByWdj = "USER_LOGIN_BY_WDJ";
constexpr const char* kLoginByXiaomi = "USER_LOGIN_BY_XIAOMI";
constexpr const char* kLoginByHuawei = "USER_LOGIN_BY_HUAWEI";
constexpr const char* kLoginByBaidu = "USER_LOGIN_BY_BAIDU";
constexpr const char* kLoginByNduo = "USER_LOGIN_BY_NDUO";
constexpr const char* kLoginByOppo = "USER_LOGIN_BY_OPPO";
constexpr const char* kLoginByMumayi = "USER_LOGIN_BY_MUMAYI";

std::string sdkAccountPassword() {
    return platform::Settings::sharedSettings()->getString("sdk.accountPassword");
}

std::string contactEmail() {
    return platform::Settings::sharedSettings()->getString("sdk.contactEmail");
}

} // namespace

PnlStartLayer::PnlStartLayer() {
    startLayer = this;
    observe(kLoginByQihoo, &PnlStartLayer::loginBy360);
    observe(kLoginByWdj, &PnlStartLayer::loginByWDJ);
    observe(kLoginByXiaomi, &PnlStartLayer::loginByXiaomi);
    observe(kLoginByHuawei, &PnlStartLayer::loginByHuawei);
    observe(kLoginByBaidu, &PnlStartLayer::loginByBaidu);
    observe(kLoginByNduo, &PnlStartLayer::loginByNduo);
    observe(kLoginByOppo, &PnlStartLayer::loginByOppo);
    observe(kLoginByMumayi, &PnlStartLayer::loginByMumayi);
}

PnlStartLayer::~PnlStartLayer() {
    if (startLayer == this) {
        startLayer = nullptr;
    }
}

TouchLayer* PnlStartLayer::loadLayer() {
    AudioResource::shareAudioResource()->playBgSound(kTitleMusic);
    // The backdrop covers any window shape when the screen stands at the window's centre.
    LoginScreens::centreOnWindow(this);
    if (Node* centre = getChildByTag(kCentreTag)) {
        centre->setAnchorPoint({0.5f, 0.5f});
        centre->ignoreAnchorPointForPosition(false);
        // The screen itself is centred on the window, so the window's middle is converted into its space.
        centre->setPosition(convertToNodeSpace(Global::_ui_middle));
    }
    setPrority(priority::kLoginEntry);
    KvHttpLogin::getInstance()->getVersion();
    m_begin->setVisible(true);
    LabelTTF* version = LabelTTF::create(engine::format("Version: %s", kBuildVersion), kVersionFont, kVersionFontSize);
    version->setPosition(convertToNodeSpace({Global::_ui_width - kVersionRightMargin, kVersionY}));
    addChild(version);
    return this;
}

void PnlStartLayer::onStart(Node*) {
    platform::StoreSdk::sharedSdk()->login(&UCSdkCallback::login_callback);
}

int PnlStartLayer::JNI_onUpdate(const std::string& url, const std::string& md5) {
    platform::JavaShell::updateVersion(url, md5);
    return 0;
}

int PnlStartLayer::JNI_getDownloadProgress() {
    return platform::JavaShell::getDownloadProgress();
}

int PnlStartLayer::JNI_onInstall() {
    platform::JavaShell::install();
    return 0;
}

int PnlStartLayer::leadingNumber(const char* text) {
    if (!text) {
        return 0;
    }
    const char* at = text;
    while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r' || *at == '\f' || *at == '\v') {
        ++at;
    }
    bool negative = false;
    if (*at == '+' || *at == '-') {
        negative = *at == '-';
        ++at;
    }
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*at)) != 0; ++at) {
        value = value * 10 + (*at - '0');
        if (value > INT_MAX) {
            return negative ? INT_MIN : INT_MAX;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

void PnlStartLayer::CheckVersion(const char* version, const char* url, const char* md5) {
    if (leadingNumber(version) < kNewerVersion) {
        m_begin->setVisible(true);
        return;
    }
    m_packageUrl = packageUrlOf(url, version);
    m_packageMd5 = md5 ? md5 : "";
    createUpdateBox();
}

std::string PnlStartLayer::packageUrlOf(const char* folder, const char* version) {
    return engine::format("%scorvane_%s.apk", folder ? folder : "", version ? version : "");
}

void PnlStartLayer::createUpdateBox() {
    BaseMessageBox* box = BaseMessageBox::create("升级提示", "发现新版本", true, {this, &PnlStartLayer::onUpdate},
                                                 {this, &PnlStartLayer::onContinue});
    if (!box) {
        return;
    }
    if (LabelTTF* title = box->getTitleLabel()) {
        title->setPositionY(kUpdateTitleY);
    }
    box->setMsgAlignment(TextAlignment::Center);
    box->setBtnText(1, "立即更新");
    box->setBtnText(2, "取消");
    KvTopLayer::getInstance()->addChild(box);
}

void PnlStartLayer::onUpdate(Node*) {
    JNI_onUpdate(m_packageUrl, m_packageMd5);
    createUpdateProgress();
}

void PnlStartLayer::onContinue(Node*) {
    Director::sharedDirector()->end();
}

void PnlStartLayer::createUpdateProgress() {
    const Point place{Global::_ui_width * 0.5f, kProgressY};
    Sprite* slot = Sprite::create(kProgressSlot);
    slot->setAnchorPoint({0.5f, 0.5f});
    slot->setPosition(place);
    addChild(slot);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(kProgressBar));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setPosition(place);
    addChild(bar);
    m_progress = bar;
    m_updateLab->setVisible(true);
    schedule({this, &PnlStartLayer::updateProgress}, kPollInterval);
}

void PnlStartLayer::updateProgress(float) {
    const int percent = JNI_getDownloadProgress();
    if (ProgressTimer* bar = m_progress.get()) {
        bar->setPercentage(static_cast<float>(percent));
    }
    m_updateLab->setString(engine::format("正在下载 %d%%", percent));
    if (percent < kDownloadDone) {
        return;
    }
    unschedule({this, &PnlStartLayer::updateProgress});
    m_updateLab->setString("下载完成");
    m_install->setVisible(true);
    m_install->setEnabled(false);
    scheduleOnce({this, &PnlStartLayer::enableInstall}, kInstallPause);
}

void PnlStartLayer::enableInstall(float) {
    m_install->setEnabled(true);
    unschedule({this, &PnlStartLayer::enableInstall});
}

void PnlStartLayer::onInstall(Node*) {
    JNI_onInstall();
    m_install->setEnabled(false);
    scheduleOnce({this, &PnlStartLayer::enableInstall}, kInstallPause);
}

std::string PnlStartLayer::accountNameOf(const std::string& accountId) {
    return accountId.substr(0, kAccountPrefix) + engine::md5Hex(accountId).substr(kDigestMiddle);
}

std::string PnlStartLayer::nduoNameOf(const std::string& id) {
    const std::string digest = engine::md5Hex(id);
    return engine::md5Hex(digest.substr(0, kDigestMiddle)).substr(0, kDigestMiddle) +
           engine::md5Hex(digest.substr(kDigestMiddle)).substr(kDigestMiddle, kAccountPrefix);
}

void PnlStartLayer::registerAccount(const std::string& name) {
    userName = name;
    password = sdkAccountPassword();
    KvHttpLogin::getInstance()->regist(userName, password, contactEmail());
}

void PnlStartLayer::getUcUserInfoComplete(HttpResponse* response) {
    log("PnlStartLayer::getUcUserInfoComplete");
    Json::Value reply;
    if (KvHttpBridge::parseRequest(&reply, response) != KvHttpBridge::kSuccess) {
        return;
    }
    const std::string accountId = loginjson::text(reply, "accountId");
    // Without an account id every player would share the one account made from nothing.
    if (accountId.empty()) {
        DealErrorCode::dealErrorFunc(KvHttpBridge::kBadData);
        return;
    }
    registerAccount(accountNameOf(accountId));
}

void PnlStartLayer::loginByChannel(Object* id, bool removeWaiting) {
    if (removeWaiting) {
        KvTopLayer::getInstance()->RemoveWaiting();
    }
    const auto* text = dynamic_cast<const String*>(id);
    if (text) {
        registerAccount(text->getText());
    }
}

void PnlStartLayer::loginBy360(Object* id) {
    loginByChannel(id, false);
}
void PnlStartLayer::loginByWDJ(Object* id) {
    loginByChannel(id, true);
}
void PnlStartLayer::loginByXiaomi(Object* id) {
    loginByChannel(id, true);
}
void PnlStartLayer::loginByHuawei(Object* id) {
    loginByChannel(id, true);
}
void PnlStartLayer::loginByBaidu(Object* id) {
    loginByChannel(id, true);
}
void PnlStartLayer::loginByOppo(Object* id) {
    loginByChannel(id, true);
}
void PnlStartLayer::loginByMumayi(Object* id) {
    loginByChannel(id, true);
}
void PnlStartLayer::loginByNduo(Object* id) {
    KvTopLayer::getInstance()->RemoveWaiting();
    if (const auto* text = dynamic_cast<const String*>(id)) {
        registerAccount(nduoNameOf(text->getText()));
    }
}
