#include "LoginLayer/PnlRegistLayer.h"

#include "Controlls/KvEditBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/LoginScreens.h"
#include "Platform/Settings.h"

#include <regex.h>

using namespace engine;

namespace {

/// The boxes that the screen makes, one below it as its buttons.
constexpr int kBoxPriority = priority::kLoginForm - 1;
constexpr const char* kRegisterError = "REGISTER_ERROR";

void tip(const char* text) {
    KvTopLayer::getInstance()->ShowTip(text);
}

} // namespace

PnlRegistLayer::PnlRegistLayer() {
    observe(kRegisterError, &PnlRegistLayer::registerError);
}

TouchLayer* PnlRegistLayer::loadLayer() {
    LoginScreens::centreOnWindow(this);
    setPrority(priority::kLoginForm);
    m_name = LoginScreens::addAccountBox(getChildByTag(kNameTag), false, kBoxPriority);
    m_password = LoginScreens::addAccountBox(getChildByTag(kPasswordTag), true, kBoxPriority);
    m_repeat = LoginScreens::addAccountBox(getChildByTag(kRepeatTag), true, kBoxPriority);
    return this;
}

bool PnlRegistLayer::isEmailValid(const char* text) {
    if (!text) {
        return false;
    }
    regex_t pattern;
    if (regcomp(&pattern, "[A-Z0-9a-z._%+-]", REG_EXTENDED | REG_NOSUB) != 0) {
        return false;
    }
    const bool found = regexec(&pattern, text, 0, nullptr, 0) == 0;
    regfree(&pattern);
    return found;
}

void PnlRegistLayer::onRegist(Node*) {
    if (!m_name || !m_password || !m_repeat) {
        return;
    }
    const std::string name = m_name->getText();
    const std::string first = m_password->getText();
    const std::string second = m_repeat->getText();
    const bool n = !name.empty();
    const bool p1 = !first.empty();
    const bool p2 = !second.empty();
    if (!n && p1 && !p2) {
        tip("请输入邮箱、密码！");
    } else if (n && (!p1 || !p2)) {
        tip("请输入密码！");
    } else if (!n && p1 && p2) {
        tip("请输入邮箱！");
    } else if (first.size() < kMinPassword || first.size() > kMaxPassword || second.size() < kMinPassword ||
               second.size() > kMaxPassword) {
        tip("密码输入错误，长度6-12位！");
    } else if (first != second) {
        tip("两次输入的密码不一致！");
    } else if (!isEmailValid(name.c_str())) {
        tip("邮箱格式非法！");
    } else {
        KvHttpLogin::getInstance()->regist(name, first,
                                           platform::Settings::sharedSettings()->getString("sdk.contactEmail"));
    }
}

void PnlRegistLayer::onBack(Node*) {
    LoginController::sharedInstance()->pushLayer(kLoginAccount);
}
