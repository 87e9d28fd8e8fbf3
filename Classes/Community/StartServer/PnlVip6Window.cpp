/*
 * Runs the VIP 6 gift window: it shows the gift, claims it and leads to the recharge panel.
 * loadLayer sets the claim button from the taken bit and the VIP level, then fills the slots.
 * onGet merely sends the request; the button and the flag change in getBonusSucc, when the reply
 * comes.
 */
#include "Community/StartServer/PnlVip6Window.h"

#include "Community/StartServer/EventRewards.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Controlls/KvTips.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr int kWindowPriority = -30;
constexpr int kVipSix = 6;

} // namespace

PnlVip6Window::PnlVip6Window() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlVip6Window::getBonusSucc);
}

TouchLayer* PnlVip6Window::loadLayer() {
    setPrority(kWindowPriority);
    // The taken bit is tested first, so a gift already claimed shows as claimed whatever the VIP
    // level is now.
    if ((UserDataEx::shareInstance()->serverStartFlags & kTakenBit) != 0) {
        eventrewards::showClaimed(m_get);
    } else if (UserData::sharedInstance()->getVipLevel() < kVipSix) {
        // Merely disabled below VIP 6, with no tip.
        m_get->setEnabled(false);
    }
    const std::vector<ItemUnit_t> gains = eventrewards::gainsOf(kGift, m_slots.size());
    for (size_t k = 0; k < gains.size(); ++k) {
        // Slots beyond the gains keep a zero count in m_slotItems, which onItem skips.
        eventrewards::fillSlot(m_slots[k], gains[k]);
        m_slotItems[k] = gains[k];
    }
    return this;
}

void PnlVip6Window::onItem(Node* slot) {
    for (size_t k = 0; k < m_slots.size(); ++k) {
        if (m_slots[k] == slot && m_slotItems[k].count > 0) {
            KvTips::showItemTip(0, m_slotItems[k].itemId, -1, m_slotItems[k].count, slot);
        }
    }
}

void PnlVip6Window::onGet([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kVipSixKind, 1);
}

void PnlVip6Window::onRecharge([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open(this)) {
        addChild(recharge, 1);
    }
}

void PnlVip6Window::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    // The aptitude and target windows hear the same note, so replies of another kind are left to
    // them.
    if (!reply || reply->kind != kVipSixKind) {
        return;
    }
    eventrewards::showClaimed(m_get);
    eventrewards::toastGains(static_cast<int>(reply->exchange_id));
    // Recorded before refreshGlows, so that glows worked out from the flags no longer count this
    // gift.
    UserDataEx::shareInstance()->serverStartFlags |= kTakenBit;
    eventrewards::refreshGlows(this);
}

void PnlVip6Window::onClose([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
