/*
 * Lays out activity icons in a framed grid and gives each a badge that can show a count.
 * addIconBtn creates the button, hangs the badge on it and puts it in the next free cell; a tap
 * comes back through onShowSubViewByTag to the callback given in setTarget. The counts are read
 * from UserDataEx when an icon is added and are not followed afterwards.
 */
#include "Community/CommonPanel.h"

#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/UserDataEx.h"

#include <algorithm>

namespace {

constexpr const char* kFrameImage = "public/common_daily.png";
constexpr const char* kBadgeImage = "public/public_circle_bg.png";
constexpr const char* kBadgeFont = "Arial-BoldMT";
constexpr float kBadgeFontSize = 16;
constexpr int32_t kBadgeLabelTag = 1;
constexpr engine::Size kSize{368, 192};
constexpr float kColumn = 90;
constexpr float kRow = 80;

} // namespace

bool CommonPanel::init() {
    if (!Scale9Sprite::init()) {
        return false;
    }
    if (Scale9Sprite* frame = Scale9Sprite::create(kFrameImage, {20, 20, 24, 24})) {
        setSpriteFrame(frame->getSpriteFrame());
        setCapInsets(frame->getCapInsets());
    }
    // The panel hangs down and mostly to the left from its position, and scaling grows it out of
    // that same point.
    setAnchorPoint({0.85f, 1});
    setContentSize(kSize);
    return true;
}

void CommonPanel::addIconBtn(const char* image, kUIMenuTag tag) {
    KvButton* button = KvButton::create(image, kIconPriority);
    button->setTag(tag);
    button->setEndCallback({this, &CommonPanel::onShowSubViewByTag});
    addChild(button, 0);
    // The tag must be set by now, because addLeftCount chooses the count by it.
    addLeftCount(button);
    const int k = static_cast<int>(m_icons.size());
    // Cells fill from left to right, then downwards. The sixth icon has k = 5, column 1 and row 1,
    // so it lands at (140, 60). The panel's height of 192 holds two such rows, at 140 and 60.
    button->setPosition(static_cast<float>(k % kIconsPerRow) * kColumn + 50,
                        140 - static_cast<float>(k / kIconsPerRow) * kRow);
    m_icons.push_back(button);
}

KvButton* CommonPanel::getIconBtn(kUIMenuTag tag) const {
    for (KvButton* icon : m_icons) {
        if (icon->getTag() == tag) {
            return icon;
        }
    }
    return nullptr;
}

void CommonPanel::onShowSubViewByTag(engine::Node* icon) {
    if (m_target) {
        m_target(icon);
    }
}

int CommonPanel::openBounties() {
    const UserDataEx* tasks = UserDataEx::shareInstance();
    int open = std::min(static_cast<int>(tasks->wantedClaimsLeft), kMostBountiesShown);
    for (const auto& [taskId, task] : tasks->wantedTasks) {
        // With 6 claims left and three tasks in state 1 or 2, the count starts at 4 and ends at 1.
        // The test on open stops it at 0 when more tasks are taken than claims are counted.
        if ((task.state == 1 || task.state == 2) && open > 0) {
            --open;
        }
    }
    return open;
}

void CommonPanel::addLeftCount(KvButton* button) {
    engine::Sprite* badge = engine::Sprite::create(kBadgeImage);
    const engine::Size badgeSize = badge->getContentSize();
    engine::LabelTTF* label = engine::LabelTTF::create("", kBadgeFont, kBadgeFontSize);
    label->setPosition(badgeSize.width / 2, badgeSize.height / 2);
    badge->addChild(label, 0, kBadgeLabelTag);
    const engine::Size size = button->getContentSize();
    badge->setPosition(size.width - 10, size.height - 10);
    // The badge stays hidden for any tag without a case below, and for a count of zero.
    badge->setVisible(false);
    button->addChild(badge, 3, kBadgeTag);
    switch (button->getTag()) {
    case kMenuWanted: {
        const int open = openBounties();
        label->setString(engine::format("%d", open));
        badge->setVisible(open != 0);
        break;
    }
    case kMenuPot: {
        const unsigned hammers = UserDataEx::shareInstance()->hammerCount;
        // Nine hammers show as "9" and ten as "9+", which keeps the text within the round badge.
        label->setString(hammers <= kMostHammersShown ? engine::format("%u", hammers) : std::string("9+"));
        badge->setVisible(hammers != 0);
        break;
    }
    default:
        break;
    }
}
