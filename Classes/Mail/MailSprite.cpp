/*
 * Draws one mailbox row and reports touches on it. init looks the mail up by id, prepares the row
 * for touches and hands the mail to build, which adds the pictures and texts. The mail is read
 * only at that time, so a later change to it shows once a new row is made. A touch passes the row
 * itself to the handler, and it is the handler's owner that calls setSelected to swap the
 * background.
 */
#include "Mail/MailSprite.h"

#include "Controlls/DxUtils.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/UserData.h"

#include <ctime>

using namespace engine;

namespace {

constexpr const char* kRowImage = "PnlMail/ui_mail_2.png";
constexpr const char* kSelectedRowImage = "PnlMail/ui_mail_1.png";
constexpr const char* kUnreadImage = "PnlMail/ui_mail_3.png";
constexpr const char* kReadImage = "PnlMail/ui_mail_4.png";
constexpr const char* kAttachmentImage = "PnlMail/ui_mail_06.png";
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kTextSize = 24;
constexpr float kSmallTextSize = 20;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kHoursPerDay = 24;
const Color kSenderColour{255, 0, 0};

// `at` is in the row's coordinates. An anchor of {0, 0.5} makes the text start at that x and grow
// to the right, {1, 0.5} makes it end there, which keeps the date and the time left flush on the
// right.
LabelTTF* addText(Node* row, const std::string& text, float size, Point at, Point anchor) {
    LabelTTF* label = LabelTTF::create(text, kFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    row->addChild(label);
    return label;
}

} // namespace

MailSprite* MailSprite::create(int mailId, const Handler& selected) {
    return engine::create<MailSprite>(mailId, selected);
}

std::string MailSprite::timeLeft(int64_t sendTime, int64_t now) {
    // Counts whole hours, rounded down. With 100000 seconds gone, 604800 - 100000 = 504800 are
    // left, which is 140 hours, so 5 days and 20 hours are shown. Below a day the day part is
    // dropped, and the last hour reads as 0.
    const int64_t left = sendTime + kLifetime - now;
    if (left <= 0) {
        return "";
    }
    const int64_t hours = left / kSecondsPerHour;
    const int64_t days = hours / kHoursPerDay;
    if (days > 0) {
        return engine::format("%d天%d时", static_cast<int>(days), static_cast<int>(hours % kHoursPerDay));
    }
    return engine::format("%d时", static_cast<int>(hours));
}

bool MailSprite::init(int mailId, const Handler& selected) {
    if (!Layer::init()) {
        return false;
    }
    const auto found = UserData::sharedInstance()->mails.find(mailId);
    if (found == UserData::sharedInstance()->mails.end()) {
        return false;
    }
    m_selected = selected;
    // The row keeps no pointer to the mail, only its id as the tag, and PnlMailLayer finds the
    // mail again by it.
    setTag(mailId);
    // The position then means the row's centre, which the half-width and half-pitch offsets in
    // PnlMailLayer::rebuildList count on.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    setContentSize({kWidth, kHeight});
    m_touchRect = Rect{{}, {kWidth, kHeight}};
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    build(found->second);
    return true;
}

void MailSprite::build(const mail_info_t& mail) {
    Sprite* background = Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(kRowImage));
    background->setPosition(kWidth / 2, kHeight / 2);
    addChild(background, 0, kBackgroundTag);
    // A weak reference, as the node tree owns the sprite; setSelected checks it before use.
    m_background = background;

    const char* state = mail.state == mail_info_t::kUnread ? kUnreadImage : kReadImage;
    Sprite* icon = Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(state));
    icon->setPosition(36.4f, 69.9f);
    addChild(icon);
    if (!mail.attachments.empty()) {
        Sprite* mark = Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(kAttachmentImage));
        mark->setPosition(38, 29);
        addChild(mark);
    }

    LabelTTF* sender = addText(this, mail.sender.str(), kTextSize, {71, 71}, {0, 0.5f});
    sender->setColor(kSenderColour);
    addText(this, mail.title.str(), kSmallTextSize, {71, 29}, {0, 0.5f});

    const auto sent = static_cast<time_t>(mail.send_time);
    std::tm local{};
    // The day shown follows the device's time zone.
    localtime_r(&sent, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 stand for January 2025.
    addText(this, engine::format("%d年%d月%d日", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), kSmallTextSize,
            {400, 71}, {1, 0.5f});
    // Worked out once, so the text does not count down while the row stays up. An expired mail
    // gets no label at all.
    const std::string left = timeLeft(mail.send_time, engine::Clock::current().unixTime());
    if (!left.empty()) {
        addText(this, left, kSmallTextSize, {400, 29}, {1, 0.5f});
    }
}

void MailSprite::setSelected(bool selected) {
    if (Sprite* background = m_background.get()) {
        background->setDisplayFrame(DxUtils::initSpriteFrameWithName(selected ? kSelectedRowImage : kRowImage));
    }
}

void MailSprite::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool MailSprite::ccTouchBegan(Touch* touch) {
    // The rectangle is in the row's own coordinates, so the touch is converted first and the test
    // holds wherever the list has scrolled to.
    if (!isVisibleOnScreen() || !m_touchRect.contains(convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    m_selected(this);
    return true;
}
