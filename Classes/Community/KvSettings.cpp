/*
 * Builds the settings dialog and applies each switch at once, without a separate save step. The
 * three switch handlers all lead to addMuteIcon, which recognises the button by its pointer, flips
 * the stored setting in AudioResource or UserData and redraws the icon. The dialog sits in a
 * holder node, and closing it means removing that holder. Going back to login first asks in a
 * separate message box, then closes the dialog, stops the network and enters the login screen.
 */
#include "Community/KvSettings.h"

#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "LogicManager.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "ResourcesManager/AudioResource.h"

namespace {

constexpr const char* kFrameImage = "public/public_bg_frame.png";
constexpr const char* kTitleBarImage = "public/public_bar_wood.png";
constexpr const char* kMuteImage = "public/setting_mute_icon.png";
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 18;
constexpr engine::Color kTitleColour{255, 250, 0};
constexpr float kButtonLine = 180;
constexpr float kCaptionLine = 120;
constexpr int kMuteIconZ = 1;
/// The player's own return to login.
constexpr int kStopByPlayer = 1;

engine::LabelTTF* caption(const char* text, float x, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, kFontSize);
    label->setPosition(x, y);
    return label;
}

} // namespace

KvSettings* KvSettings::create() {
    return engine::create<KvSettings>();
}

// Lays out the whole dialog in its own coordinates, 540 by 300, and shows the switches as they
// stand at this moment. Only a failed base init makes it fail; without the frame image it carries
// on with no background.
bool KvSettings::init() {
    if (!Scale9Sprite::init()) {
        return false;
    }
    // A temporary sprite loads the image, and only its sprite frame and cap insets are taken over.
    if (Scale9Sprite* frame = Scale9Sprite::create(kFrameImage, {20, 20, 110, 110})) {
        setSpriteFrame(frame->getSpriteFrame());
        setCapInsets(frame->getCapInsets());
    }
    // Set after the frame, so the dialog keeps its fixed size whatever the size of the image.
    setContentSize({kWidth, kHeight});
    setAnchorPoint(engine::kAnchorCenter);

    engine::Sprite* bar = engine::Sprite::create(kTitleBarImage);
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(kWidth / 2, kHeight);
    addChild(bar);
    engine::LabelTTF* title =
        engine::LabelTTF::create("系统设置", kFont, kFontSize, bar->getContentSize(), engine::TextAlignment::Center,
                                 engine::VerticalTextAlignment::Center);
    title->setFontFillColor(kTitleColour);
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(kWidth / 2, kHeight);
    addChild(title, 1);

    // The four buttons stand 120 apart, at x 90, 210, 330 and 450. The captions further down
    // repeat these values, so a button and its caption have to be moved together.
    m_music = addButton("public/setting_music_icon.png", 330, &KvSettings::onMuteMusic);
    m_sound = addButton("public/setting_sound_icon.png", 450, &KvSettings::onMuteEffectSound);
    m_players = addButton("public/setting_player_icon.png", 210, &KvSettings::onHidePlayers);
    m_backToLogin = addButton("public/setting_back_icon.png", 90, &KvSettings::onBackGameLogin);
    AudioResource* audio = AudioResource::shareAudioResource();
    // The stored flags say open for sound but hide for players, so the icon appears on false for
    // the first two and on true for the third.
    if (!audio->getIsBgMusicOpen()) {
        m_music->setImage(kMuteImage, kMuteIconZ);
    }
    if (!audio->getIsSoundEffectOpen()) {
        m_sound->setImage(kMuteImage, kMuteIconZ);
    }
    if (UserData::sharedInstance()->hidePlayers) {
        m_players->setImage(kMuteImage, kMuteIconZ);
    }
    addChild(caption("背景音乐", 330, kCaptionLine));
    addChild(caption("游戏音效", 450, kCaptionLine));
    addChild(caption("隐藏玩家", 210, kCaptionLine));
    addChild(caption("返回登陆", 90, kCaptionLine));

    KvButton* back = KvButton::create("public/public_btn_red.png", kButtonPriority);
    back->setLbl("返回游戏", kFont, kFontSize, 0);
    back->setPosition(270, 40);
    back->setEndCallback({this, &KvSettings::onBackGame});
    addChild(back);

    KvButton* close = KvButton::create("public/public_close.png", kButtonPriority);
    close->setAnchorPoint({1, 1});
    close->setPosition(kWidth, kHeight);
    close->setEndCallback({this, &KvSettings::onCloseClick});
    addChild(close, 2);
    return true;
}

// The returned pointer is not owning: the button lives as a child of the dialog, and the members
// stay valid only while it remains one.
KvButton* KvSettings::addButton(const char* image, float x, void (KvSettings::*handler)(engine::Node*)) {
    KvButton* button = KvButton::create(image, kButtonPriority);
    button->setPosition(x, kButtonLine);
    button->setEndCallback({this, handler});
    addChild(button);
    return button;
}

void KvSettings::onMuteMusic(engine::Node* sender) {
    addMuteIcon(dynamic_cast<KvButton*>(sender));
}

void KvSettings::onMuteEffectSound(engine::Node* sender) {
    addMuteIcon(dynamic_cast<KvButton*>(sender));
}

void KvSettings::onHidePlayers(engine::Node* sender) {
    addMuteIcon(dynamic_cast<KvButton*>(sender));
}

// In each branch off ends up as the new state. With music on, off reads true, the setting becomes
// false and the icon is shown; the next tap reads false, turns music on and removes the icon.
void KvSettings::addMuteIcon(KvButton* button) {
    AudioResource* audio = AudioResource::shareAudioResource();
    bool off = false;
    if (button && button == m_music) {
        off = audio->getIsBgMusicOpen();
        audio->setIsBgMusicOpen(!off);
    } else if (button && button == m_sound) {
        off = audio->getIsSoundEffectOpen();
        audio->setIsSoundEffectOpen(!off);
    } else if (button && button == m_players) {
        UserData* user = UserData::sharedInstance();
        user->hidePlayers = !user->hidePlayers;
        off = user->hidePlayers;
        // Posted after the flag has changed, so observers that read hidePlayers see the new value.
        engine::postNotification(note::CHANGEHIDDENPLAYER_NOTE);
    } else {
        engine::log("%s : %s", "addMuteIcon", "warning: mute button has errors.");
        // Leaves before the icon code below, which would otherwise use a button that may be null.
        return;
    }
    if (off) {
        button->setImage(kMuteImage, kMuteIconZ);
    } else {
        button->removeChildByTag(KvBaseButton::kIconTag);
    }
}

// Removes the parent rather than the dialog, so that whatever else the holder contains goes too. A
// dialog without a parent stays as it is. The call may destroy the dialog, so callers touch no
// member afterwards unless they hold a reference.
void KvSettings::closeHolder() {
    if (engine::Node* holder = getParent()) {
        holder->removeFromParent();
    }
}

void KvSettings::onBackGame([[maybe_unused]] engine::Node* sender) {
    closeHolder();
}

void KvSettings::onCloseClick([[maybe_unused]] engine::Node* sender) {
    closeHolder();
}

// Only asks; the return itself waits for onConfirmBackGameLogin. The cancel callback is empty, so
// declining leaves the settings open.
void KvSettings::onBackGameLogin([[maybe_unused]] engine::Node* sender) {
    KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "是否返回到登陆界面？",
                                             {this, &KvSettings::onConfirmBackGameLogin}, {});
    if (!box) {
        return;
    }
    box->setMsgAlignment(engine::TextAlignment::Center);
    // One below the dialog's own buttons, which lie under the box in the top layer.
    box->setPrority(kConfirmPriority);
    KvTopLayer::getInstance()->addChild(box);
}

void KvSettings::onConfirmBackGameLogin([[maybe_unused]] engine::Node* sender) {
    // Held for the rest of the call: removing the holder removes this dialog too.
    const engine::Retained<KvSettings> self(this);
    closeHolder();
    // The connection is stopped before the login screen is entered, so that screen starts without
    // the old session running.
    LogicManager::shareLogicManager()->stopNetWork(kStopByPlayer);
    GameManager::sharedInstance()->enterLoginLayer();
}
