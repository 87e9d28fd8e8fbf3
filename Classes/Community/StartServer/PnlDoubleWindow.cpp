/*
 * Shows the recruiting gift and carries out its claim. loadLayer reads serverStartFlags once to
 * place the recruit marks and choose the claim button's state, then fills the reward slots. onGet
 * only sends the request; the window changes when the bonus note reaches getBonusSucc, which also
 * records the claim in the shared flags.
 */
#include "Community/StartServer/PnlDoubleWindow.h"

#include "Community/StartServer/EventRewards.h"
#include "Controlls/DisabledButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/Sprite.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr int kWindowPriority = -30;
constexpr int kControlPriority = -31;
constexpr int kGreyFontSize = 22;
constexpr int kPartners = 5;
constexpr float kFirstMarkX = 234;
constexpr float kMarkStep = 120;
constexpr float kMarkY = 350;

} // namespace

PnlDoubleWindow::PnlDoubleWindow() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlDoubleWindow::getBonusSucc);
}

TouchLayer* PnlDoubleWindow::loadLayer() {
    setPrority(kWindowPriority);
    const uint32_t flags = UserDataEx::shareInstance()->serverStartFlags;
    for (int i = 0; i < kPartners; ++i) {
        // Bit i stands for partner i + 1: bit 2 puts the mark "Recruited3" at x 234 + 2 * 120 =
        // 474.
        if ((flags & (1u << i)) != 0) {
            Sprite* mark = Sprite::create("Bonus/have_get.png");
            mark->setName(format("Recruited%d", i + 1));
            mark->setPosition(kFirstMarkX + kMarkStep * static_cast<float>(i), kMarkY);
            addChild(mark, 2);
        }
    }
    m_get->setTouchPriority(kControlPriority);
    // All five low bits must be set: 0x1F leaves the button ready, 0x9F shows it as claimed, and
    // 0x0F, with four partners, greys it out so that a press brings the tip.
    if ((flags & kFivePartners) == kFivePartners) {
        if ((flags & kTakenBit) != 0) {
            eventrewards::showClaimed(m_get);
        }
    } else {
        CommonUtility::setButtonEnableState(m_get, false, "public/public_btn_gray.png", kGreyFontSize,
                                            {this, &PnlDoubleWindow::onBonusGetTip});
    }
    m_recruit->setTouchPriority(kControlPriority);
    m_close->setTouchPriority(kControlPriority);
    // The list is cut to the number of slots, so k stays within both m_slots and m_slotItems.
    const std::vector<ItemUnit_t> gains = eventrewards::gainsOf(kGift, m_slots.size());
    for (size_t k = 0; k < gains.size(); ++k) {
        m_slots[k]->setTouchPriority(kControlPriority);
        eventrewards::fillSlot(m_slots[k], gains[k]);
        m_slotItems[k] = gains[k];
    }
    return this;
}

void PnlDoubleWindow::onItem(Node* slot) {
    for (size_t k = 0; k < m_slots.size(); ++k) {
        // Slots without a reward keep a count of 0 and show no tip.
        if (m_slots[k] == slot && m_slotItems[k].count > 0) {
            KvTips::showItemTip(0, m_slotItems[k].itemId, -1, m_slotItems[k].count, slot);
        }
    }
}

void PnlDoubleWindow::onGet([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kRecruitKind, 1);
}

void PnlDoubleWindow::onBonusGetTip([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    KvTopLayer::getInstance()->ShowTip("您所招募的伙伴不足！");
}

void PnlDoubleWindow::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    // Replies for other bonus kinds arrive under the same note and must not mark this gift as
    // claimed.
    if (!reply || reply->kind != kRecruitKind) {
        return;
    }
    eventrewards::showClaimed(m_get);
    // The toast lists the exchange named in the reply, not the fixed kGift.
    eventrewards::toastGains(static_cast<int>(reply->exchange_id));
    // Only the taken bit is added, so the recruit bits stay as they are. A window opened later
    // reads it and shows the gift as claimed.
    UserDataEx::shareInstance()->serverStartFlags |= kTakenBit;
    eventrewards::refreshGlows(this);
}

void PnlDoubleWindow::onClose([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
