/*
 * Handles the account login and the notice board above it. loadLayer makes the two boxes and the
 * tick and fills them from SavedAccount; onBegin checks the input, saves it and hands it to
 * KvHttpLogin, while onStart logs in with a name attached to the start button. The board is a
 * sibling of the login screen in the same container, and its tag there shows whether it is already
 * open.
 */
#include "LoginLayer/PnlLoginLayer.h"

#include "Controlls/KvEditBox.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/LoginScreens.h"
#include "LoginLayer/SavedAccount.h"

using namespace engine;

namespace {

/// The boxes and the tick that the screen makes, one below it as its buttons.
constexpr int kControlPriority = priority::kLoginEntry - 1;
// One below the board's own priority, the same offset that the login screen's boxes have to
// theirs.
constexpr int kNoticeScrollPriority = priority::kLoginNotice - 1;
constexpr const char* kLogInError = "LOG_IN_ERROR";
constexpr const char* kPlatformLoading = "PLATFORMLOADING_NOTE";
constexpr const char* kToggleBase = "PnlLoginResource/ticket_bottom.png";
constexpr const char* kToggleMark = "public/ticket_green.png";
constexpr Size kNoticeTextSize{630, 500};
constexpr float kNoticeFontSize = 30;

void centreOnDesign(Node* node) {
    node->setAnchorPoint({0.5f, 0.5f});
    node->ignoreAnchorPointForPosition(false);
    node->setPosition(Global::_ui_middle);
}

} // namespace

PnlLoginLayer::PnlLoginLayer() {
    observe(kLogInError, &PnlLoginLayer::logInError);
    observe(kPlatformLoading, &PnlLoginLayer::onPlatformLoading);
}

TouchLayer* PnlLoginLayer::loadLayer() {
    centreOnDesign(this);
    setPrority(priority::kLoginEntry);
    m_name = LoginScreens::addAccountBox(getChildByTag(kNameTag), false, kControlPriority, this);
    m_password = LoginScreens::addAccountBox(getChildByTag(kPasswordTag), true, kControlPriority, this);
    KvToggleButton* toggle = KvToggleButton::create(kToggleBase, kToggleMark, kControlPriority);
    toggle->setPosition(m_ticket->getPosition());
    if (Node* holder = getChildByTag(kToggleTag)) {
        holder->addChild(toggle);
    }
    m_remember = toggle;

    // Must follow the creation of the boxes and the tick. If the player last logged in without the
    // tick, onBegin stored an empty password, so that box comes up empty.
    m_name->setText(SavedAccount::userName());
    toggle->setselect(SavedAccount::isPasswordSave());
    m_password->setText(SavedAccount::password());
    if (m_try) {
        m_try->setVisible(false);
    }
    return this;
}

// Needs both boxes and no busy child. The case with both fields empty is tested first, because
// either single test would also match it and show the narrower tip.
void PnlLoginLayer::onBegin(Node*) {
    if (isBusy() || !m_name || !m_password) {
        return;
    }
    const std::string name = m_name->getText();
    const std::string password = m_password->getText();
    if (name.empty() && password.empty()) {
        KvTopLayer::getInstance()->ShowTip("请输入帐号、密码！");
        return;
    }
    if (password.empty()) {
        KvTopLayer::getInstance()->ShowTip("请输入密码！");
        return;
    }
    if (name.empty()) {
        KvTopLayer::getInstance()->ShowTip("请输入帐号！");
        return;
    }
    // Saved before the login is sent, whatever its outcome. With the tick off the empty string
    // replaces a password kept earlier, while the name is stored either way.
    const bool remember = m_remember && m_remember->getTurnOn();
    SavedAccount::save(name, remember, remember ? password : std::string());
    KvHttpLogin::getInstance()->login(name, password);
}

void PnlLoginLayer::onStart(Node*) {
    if (isBusy()) {
        return;
    }
    // Only a platform that signs its players in attaches their name; without one there is nothing to send.
    const auto* name = dynamic_cast<const String*>(m_start->getUserObject());
    if (!name || name->getText().empty()) {
        return;
    }
    // Hidden before the request goes out, so the button can't be tapped a second time.
    m_start->setVisible(false);
    KvHttpLogin::getInstance()->login91(name->getText());
}

void PnlLoginLayer::onRegister(Node*) {
    if (!isBusy()) {
        LoginController::sharedInstance()->pushLayer(kLoginRegist);
    }
}

// Tapping into the password box empties it, so a remembered password is retyped whole rather than
// edited. The name box keeps its text.
void PnlLoginLayer::editBoxEditingDidBegin(EditBox* box) {
    if (box && box == m_password.get()) {
        box->setText("");
    }
}

// Looks for kNoticeTag in the parent, so a call while a board is up changes nothing, not even its
// text. Without a parent there is nowhere to put the board.
void PnlLoginLayer::initNotice(const char* text) {
    Node* container = getParent();
    if (!container || container->getChildByTag(kNoticeTag)) {
        return;
    }
    LoginNotice* board = LoginNotice::open(container);
    if (!board) {
        return;
    }
    container->addChild(board, kNoticeZ, kNoticeTag);
    board->setText(text);
    centreOnDesign(board);
}

TouchLayer* LoginNotice::loadLayer() {
    centreOnDesign(this);
    setPrority(priority::kLoginNotice);
    if (Node* place = getChildByTag(kScrollTag)) {
        KvScrollView* view = KvScrollView::create(kNoticeScrollPriority, place->getContentSize(), nullptr);
        view->setDirection(ScrollView::Direction::Vertical);
        place->addChild(view);
    }
    return this;
}

void LoginNotice::setText(const char* text) {
    // Depends on loadLayer, which puts the scroll view into this node. Only the first child is
    // looked at, so the view has to stay in front of any other.
    Node* place = getChildByTag(kScrollTag);
    auto* view = place && !place->getChildren().empty()
                     ? dynamic_cast<KvScrollView*>(place->getChildren().front().get())
                     : nullptr;
    if (!view) {
        return;
    }
    LabelTTF* label = LabelTTF::create(text ? text : "", "", kNoticeFontSize, kNoticeTextSize, TextAlignment::Left);
    label->setVerticalAlignment(VerticalTextAlignment::Top);
    // The label and its size have to be in place before the offset is asked for, since the lowest
    // offset depends on the content's height. That offset shows the top of the text first.
    view->setContainer(label);
    view->setContentSize(label->getContentSize());
    view->setContentOffset({0, view->minContainerOffset().y});
}

// Leaving the parent also frees the tag, so initNotice can open a new board afterwards.
void LoginNotice::onGonggao(Node*) {
    removeFromParentAndCleanup(true);
}
