/*
 * Shows a confirmation that the player can silence per kind. The marks live in the shared
 * UserData, so a tick confirmed in one box affects later boxes of the same kind. create prepares
 * the box, and showMessageBox then decides between displaying it and confirming at once.
 */
#include "Controlls/RemindMessageBox.h"

#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/UserData.h"

namespace {

constexpr float kMessageRise = 30;
constexpr engine::Point kTickAt{170, 124};
constexpr engine::Point kTickTextAt{110, 11};
constexpr float kTickTextSize = 18;
// The words beside the box count as part of it.
constexpr engine::Rect kTickTouch{-10, -10, 200, 45};

} // namespace

RemindMessageBox* RemindMessageBox::create(int kind, const char* message, const Handler& ok,
                                           const Handler& cancelHandler) {
    auto* box = engine::make<RemindMessageBox>();
    if (!box->init("", message, true, ok, cancelHandler)) {
        return nullptr;
    }
    box->m_kind = kind;
    box->setBtnText(1, "确定");
    box->setBtnText(2, "取消");
    if (engine::LabelTTF* text = box->getMsgLabel()) {
        text->setPositionY(text->getPositionY() + kMessageRise);
        text->setHorizontalAlignment(engine::TextAlignment::Center);
    }
    box->m_tick = KvToggleButton::create(kTickImage, kTickMarkImage, kTouchPriority);
    box->m_tick->setPosition(kTickAt);
    // Ticked from the start, so confirming without touching the tick silences the kind.
    box->m_tick->setselect(true);
    engine::LabelTTF* words = engine::LabelTTF::create("本次登录不再提示", kFont, kTickTextSize);
    words->setPosition(kTickTextAt);
    box->m_tick->addChild(words);
    box->m_tick->setTouchRect(kTickTouch);
    box->getWindow()->addChild(box->m_tick);
    return box;
}

RemindMessageBox::~RemindMessageBox() = default;

KvToggleButton* RemindMessageBox::getTickBox() const {
    return m_tick;
}

bool RemindMessageBox::isSilenced(int kind) {
    const auto& reminders = UserData::sharedInstance()->reminders;
    const auto found = reminders.find(kind);
    // A missing entry and a stored 0 both mean the reminder still appears; find avoids adding an
    // entry just by asking.
    return found != reminders.end() && found->second != 0;
}

bool RemindMessageBox::showMessageBox() {
    if (isSilenced(m_kind)) {
        // A silenced reminder counts as confirmed: the OK path runs without the box being added,
        // and false tells the caller that nothing was shown.
        onFunc1(nullptr);
        return false;
    }
    KvTopLayer::getInstance()->addChild(this);
    return true;
}

void RemindMessageBox::onFunc1(engine::Node* sender) {
    if (m_tick && m_tick->getTurnOn()) {
        // Recorded before the base handler runs, so a reminder of this kind opened from there is
        // already silenced.
        UserData::sharedInstance()->reminders[m_kind] = 1;
    }
    BaseMessageBox::onFunc1(sender);
}
