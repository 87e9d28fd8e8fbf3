/*
 * Runs the window of aptitude gifts, from its first display to a finished claim. loadLayer reads
 * the aptitude and the claims from serverStartFlags and leaves a stage's button locked with a tip,
 * marked as claimed, or open with a tag. A press on an open button sends a request, and
 * getBonusSucc changes the button and the flags once the reply arrives. m_slotItems remembers what
 * the slots show, so that a tap can open the right tip.
 */
#include "Community/StartServer/PnlOneWindow.h"

#include "Community/MenuTags.h"
#include "Community/StartServer/EventRewards.h"
#include "Controlls/DisabledButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserDataEx.h"
#include "TownHub.h"

using namespace engine;

namespace {

constexpr int kWindowPriority = -30;
constexpr int kControlPriority = -31;
constexpr int kGreyFontSize = 22;
constexpr uint32_t kAptitudeShift = 16;
constexpr uint32_t kByte = 0xFF;
constexpr int kFirstClaimBit = 8;
constexpr float kBob = 10;
constexpr float kBobSeconds = 0.5f;

// Stage 0 is bit 8 and stage 2 is bit 10, clear of the aptitude byte that starts at bit 16 of the
// same word.
bool stageClaimed(int stage) {
    return (UserDataEx::shareInstance()->serverStartFlags & (1u << (kFirstClaimBit + stage))) != 0;
}

} // namespace

PnlOneWindow::PnlOneWindow() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlOneWindow::getBonusSucc);
}

TouchLayer* PnlOneWindow::loadLayer() {
    // The two moves cancel out, so the arrow doesn't drift however often the one-second cycle
    // repeats.
    m_arrow->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kBobSeconds, {0, kBob}), MoveBy::create(kBobSeconds, {0, -kBob})})));
    setPrority(kWindowPriority);
    const uint32_t aptitude = (UserDataEx::shareInstance()->serverStartFlags >> kAptitudeShift) & kByte;
    for (int stage = 0; stage < kStages; ++stage) {
        Button* button = m_stages[static_cast<size_t>(stage)];
        button->setTouchPriority(kControlPriority);
        // With aptitude 5, stages 0 and 1 are open (5 is not below 3 or 5) and stage 2 is locked
        // (5 is below 10).
        if (aptitude < kOpensAt[static_cast<size_t>(stage)]) {
            CommonUtility::setButtonEnableState(button, false, "public/public_btn_gray.png", kGreyFontSize,
                                                {this, &PnlOneWindow::onBonusGetTip});
        } else if (stageClaimed(stage)) {
            eventrewards::showClaimed(button);
        } else {
            // Open stages carry tags 1 to 3, which onGet turns into the stage it requests; 0 stays
            // free to mean no stage.
            button->setTag(stage + 1);
        }
    }
    for (int stage = 0; stage < kStages; ++stage) {
        // Stage 2, for example, shows exchange 3164 in slots 6 to 8.
        createItem(kFirstGift + stage, static_cast<size_t>(stage) * kSlotsPerStage);
    }
    return this;
}

void PnlOneWindow::createItem(int exchangeId, size_t first) {
    const std::vector<ItemUnit_t> gains = eventrewards::gainsOf(exchangeId, kSlotsPerStage);
    for (size_t k = 0; k < gains.size(); ++k) {
        Button* slot = m_slots[first + k];
        slot->setTouchPriority(kControlPriority);
        eventrewards::fillSlot(slot, gains[k]);
        m_slotItems[first + k] = gains[k];
    }
}

void PnlOneWindow::onItem(Node* slot) {
    for (size_t k = 0; k < m_slots.size(); ++k) {
        if (m_slots[k] == slot && m_slotItems[k].count > 0) {
            KvTips::showItemTip(0, m_slotItems[k].itemId, -1, m_slotItems[k].count, slot);
        }
    }
}

void PnlOneWindow::onGet(Node* button) {
    const int stage = button ? button->getTag() : 0;
    if (stage < 1 || stage > kStages) {
        return;
    }
    m_pressed = dynamic_cast<Button*>(button);
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kAptitudeKind, static_cast<uint32_t>(stage));
}

void PnlOneWindow::onRaiseAptitude([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuPartner, kSubLayerNewRoot);
}

void PnlOneWindow::onBonusGetTip([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    KvTopLayer::getInstance()->ShowTip("您的伙伴资质未满足领取奖励条件！");
}

void PnlOneWindow::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    Button* pressed = m_pressed.get();
    // The event's other windows listen to the same note, so the kind picks out this window's
    // replies. Without a live pressed button there is no telling which stage to mark.
    if (!reply || reply->kind != kAptitudeKind || !pressed) {
        return;
    }
    m_pressed = nullptr;
    eventrewards::showClaimed(pressed);
    eventrewards::toastGains(static_cast<int>(reply->exchange_id));
    for (int stage = 0; stage < kStages; ++stage) {
        if (m_stages[static_cast<size_t>(stage)] == pressed) {
            // Must come before refreshGlows, so that glows worked out from the flags see the
            // claim.
            UserDataEx::shareInstance()->serverStartFlags |= 1u << (kFirstClaimBit + stage);
        }
    }
    eventrewards::refreshGlows(this);
}

void PnlOneWindow::onClose([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
