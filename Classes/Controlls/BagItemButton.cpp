/*
 * Builds bag slot buttons and keeps their count badge, which is created on first need and found
 * again by its tag.
 */
#include "Controlls/BagItemButton.h"

#include "Engine/Scene/LabelTTF.h"
#include "Player/UserData.h"

namespace {

constexpr int kFirstCountShown = 2;
constexpr float kBadgeInset = 5;
constexpr float kBadgeSize = 20;

} // namespace

BagItemButton* BagItemButton::create(const char* image, int priority) {
    auto* button = engine::make<BagItemButton>();
    return button->initWithFile(image, priority) ? button : nullptr;
}

void BagItemButton::setItemNum(int count) {
    m_count = count;
    const std::string text = count >= kFirstCountShown ? UserData::getShortNum(static_cast<unsigned>(count)) : "";
    // An existing badge is blanked, not removed, when the count falls below 2, and is reused when
    // it rises again.
    if (auto* badge = getChildByTag<engine::LabelTTF>(kBadgeTag)) {
        badge->setString(text);
        return;
    }
    if (count < kFirstCountShown) {
        return;
    }
    engine::LabelTTF* badge = engine::LabelTTF::create(text, "Arial-BoldMT", kBadgeSize);
    // Anchored at its right edge, so longer numbers grow to the left.
    badge->setAnchorPoint({1, 0});
    badge->setPosition(getContentSize().width - kBadgeInset, 0);
    addChild(badge, kBadgeZ, kBadgeTag);
}
