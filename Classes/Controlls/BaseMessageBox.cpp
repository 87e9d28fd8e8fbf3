/*
 * Builds a modal-style message box: a dimmer over the screen, a window picture, optional title and
 * message, and one or two buttons. init makes the window first, because the add methods and label
 * setters attach to it and take their positions from its size. A press goes to onFunc1 or onFunc2,
 * which run the caller's handler and then close the box. The add methods let callers put further
 * buttons, pictures and text on the same window.
 */
#include "Controlls/BaseMessageBox.h"

#include "Controlls/DxUtils.h"
#include "Controlls/KvButton.h"
#include "Controlls/Pictures.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Global.h"

#include <algorithm>

namespace {

constexpr uint8_t kDimmerAlpha = 51;
constexpr float kTitleSize = 30;
constexpr float kMessageSize = 18;
constexpr float kCaptionSize = 20;
constexpr const char* kBlankCaption = "  ";
constexpr engine::Size kTitleBox{500, 40};
constexpr engine::Size kMessageBox{440, 100};
constexpr float kTitleAboveCentre = 115;
constexpr float kButtonsBelowCentre = 80;
constexpr float kButtonsApart = 90;
constexpr float kCloseInset = 30;

} // namespace

// Returns null when init fails, so callers must check before using the box.
BaseMessageBox* BaseMessageBox::create(const char* title, const char* message, bool cancel, const Handler& ok,
                                       const Handler& cancelHandler) {
    auto* box = engine::make<BaseMessageBox>();
    if (!box->init(title, message, cancel, ok, cancelHandler)) {
        engine::log("a message box could not be made");
        return nullptr;
    }
    return box;
}

BaseMessageBox::~BaseMessageBox() = default;

bool BaseMessageBox::init(const char* title, const char* message, bool cancel, const Handler& ok,
                          const Handler& cancelHandler) {
    if (!TouchLayer::init()) {
        return false;
    }
    m_dimmer = engine::LayerColor::create({0, 0, 0, kDimmerAlpha});
    addChild(m_dimmer);
    // Has to come before the texts and buttons, which are children of this sprite.
    m_window = centredSprite(DxUtils::initSpriteFrameWithName(kWindowImage));
    m_window->setPosition(Global::_ui_middle);
    addChild(m_window);
    setPrority(kTouchPriority);
    // A null title or message creates no label, and its getter returns null until the setter is
    // called.
    if (title != nullptr) {
        setTitle(title, kFont, kTitleSize);
    }
    if (message != nullptr) {
        setMsg(message, kFont, kMessageSize);
    }
    m_ok = ok;
    const engine::Size window = windowSize();
    // Starts centred, as the only button. The caption is blank until setBtnText gives it one.
    m_okButton = addRedButton({window.width / 2, window.height / 2 - kButtonsBelowCentre}, kBlankCaption,
                              {this, &BaseMessageBox::onFunc1});
    // Named for the players' scripts, which cannot tell a box's captions from the screen's beneath it.
    m_okButton->setName("BtnBoxOk");
    // Moves OK aside to make room: in a window 500 wide it goes from 250 to 160, and cancel sits
    // at 340. Without cancel, m_cancelButton stays null and cancelHandler is not kept.
    if (cancel) {
        m_okButton->setPosition(window.width / 2 - kButtonsApart, window.height / 2 - kButtonsBelowCentre);
        m_cancel = cancelHandler;
        m_cancelButton = addRedButton({window.width / 2 + kButtonsApart, window.height / 2 - kButtonsBelowCentre},
                                      kBlankCaption, {this, &BaseMessageBox::onFunc2});
        m_cancelButton->setName("BtnBoxCancel");
    }
    return true;
}

engine::Size BaseMessageBox::windowSize() const {
    return m_window->getContentSize();
}

engine::Sprite* BaseMessageBox::getWindow() const {
    return m_window;
}

engine::LabelTTF* BaseMessageBox::getTitleLabel() const {
    return m_title;
}

engine::LabelTTF* BaseMessageBox::getMsgLabel() const {
    return m_message;
}

KvButton* BaseMessageBox::getOkButton() const {
    return m_okButton;
}

KvButton* BaseMessageBox::getCancelButton() const {
    return m_cancelButton;
}

// The position is in the window's coordinates, from its lower left corner, so the button moves
// with the window.
KvButton* BaseMessageBox::addRedButton(engine::Point at, const char* caption, const Handler& pressed) {
    KvButton* button = KvButton::createWithFileAndPriority(kRedImage, kRedPressedImage, kGreyImage, kTouchPriority);
    button->setEndCallback(pressed);
    button->setPosition(at);
    button->setLbl(caption, kFont, kCaptionSize, 0);
    m_window->addChild(button);
    return button;
}

// A press runs only the given handler; the box goes away only if that handler closes it.
KvButton* BaseMessageBox::addCloseButton(const Handler& pressed) {
    KvButton* button = KvButton::createWithFileAndPriority(kCloseImage, kClosePressedImage, nullptr, kTouchPriority);
    button->setEndCallback(pressed);
    button->setPosition(windowSize().width - kCloseInset, windowSize().height - kCloseInset);
    m_window->addChild(button);
    return button;
}

engine::Sprite* BaseMessageBox::addPicture(const char* image, engine::Point at) {
    engine::Sprite* picture = centredSprite(DxUtils::initSpriteFrameWithName(image));
    picture->setPosition(at);
    m_window->addChild(picture);
    return picture;
}

engine::Node* BaseMessageBox::addPlate(engine::Point at, float width) {
    engine::Scale9Sprite* plate = engine::Scale9Sprite::create("public/public_lbl_bg.png");
    const engine::Size picture = plate->getOriginalSize();
    // The plate stretches in width only and is never narrower than its picture: for a picture 200
    // wide, asking for 120 gives 200 and asking for 300 gives 300.
    plate->setPreferredSize({std::max(width, picture.width), picture.height});
    plate->setAnchorPoint({0.5f, 0.5f});
    plate->setPosition(at);
    m_window->addChild(plate);
    return plate;
}

// The anchor decides which point of the text sits at the position, for example {0, 0.5} for text
// that starts there. Null text gives an empty label.
engine::LabelTTF* BaseMessageBox::addText(const char* text, float size, engine::Point at, engine::Point anchor) {
    engine::LabelTTF* label = engine::LabelTTF::create(text ? text : "", kFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    m_window->addChild(label);
    return label;
}

void BaseMessageBox::setTitle(const char* text, const char* font, float size) {
    // Later calls change the existing label, so its place, its colour and pointers from
    // getTitleLabel stay good. Null text becomes empty and a null font falls back to kFont.
    if (m_title) {
        m_title->setString(text ? text : "");
        m_title->setFontSize(size);
        m_title->setFontName(font ? font : kFont);
        return;
    }
    m_title =
        engine::LabelTTF::create(text ? text : "", font ? font : kFont, size, kTitleBox, engine::TextAlignment::Center);
    m_title->setAnchorPoint(engine::kAnchorCenter);
    m_title->setColor(engine::kWhite);
    m_title->setPosition(windowSize().width / 2, windowSize().height / 2 + kTitleAboveCentre);
    m_window->addChild(m_title);
}

void BaseMessageBox::setMsg(const char* text, const char* font, float size) {
    // Updates in place as setTitle does, which also keeps an alignment set through
    // setMsgAlignment.
    if (m_message) {
        m_message->setString(text ? text : "");
        m_message->setFontSize(size);
        m_message->setFontName(font ? font : kFont);
        return;
    }
    m_message =
        engine::LabelTTF::create(text ? text : "", font ? font : kFont, size, kMessageBox, engine::TextAlignment::Left);
    m_message->setAnchorPoint(engine::kAnchorCenter);
    m_message->setPosition(windowSize().center());
    m_window->addChild(m_message);
}

// Has no effect before there is a message label, so call it after setMsg.
void BaseMessageBox::setMsgAlignment(engine::TextAlignment alignment) {
    if (m_message) {
        m_message->setHorizontalAlignment(alignment);
    }
}

void BaseMessageBox::setBtnText(int which, const char* text) {
    // 1 means OK and any other number means cancel; on a box without cancel the call does nothing.
    KvButton* button = which == 1 ? m_okButton.get() : m_cancelButton.get();
    if (button != nullptr) {
        button->setLbl(text, kFont, kCaptionSize, 0);
    }
}

void BaseMessageBox::close() {
    // Leaving the parent may drop the last reference; this one keeps the box alive until the
    // method ends.
    const engine::Retained<BaseMessageBox> self = this;
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

void BaseMessageBox::onFunc1(engine::Node* sender) {
    // The handler may remove the box itself, so the reference is taken before the call and lasts
    // through close.
    const engine::Retained<BaseMessageBox> self = this;
    if (m_ok) {
        m_ok(sender);
    }
    close();
}

// Works as onFunc1 does; with an empty handler, cancel simply closes the box.
void BaseMessageBox::onFunc2(engine::Node* sender) {
    const engine::Retained<BaseMessageBox> self = this;
    if (m_cancel) {
        m_cancel(sender);
    }
    close();
}
