/*
 * Builds one target row and carries its claim from tap to booking. setContent must come first: it
 * stores the row's kind, number and exchange id, by which the claim is sent and the reply matched.
 * A tap sends kind and number; the success note, which every row observes, is accepted only by the
 * row it belongs to. That row marks itself taken, shows the gains, sets its bit in the player's
 * words and tells its listener.
 */
#include "Community/Bonus/PnlForceToItem.h"

#include "Community/Bonus/BonusToast.h"
#include "Community/Bonus/PlatformBonusType.h"
#include "Config/GameData.h"
#include "Controlls/ItemSprite.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr const char* kDigits = "BonusNew/number.png";
constexpr uint32_t kDigitWidth = 22;
constexpr uint32_t kDigitHeight = 29;
const Point kLevelOffset{47, 0};
const Point kPowerOffset{0, -30};
constexpr float kCountSize = 18;

} // namespace

PnlForceToItem::PnlForceToItem() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlForceToItem::getBonusSucc);
}

TouchLayer* PnlForceToItem::loadLayer() {
    // A row takes no touches of its own: its get button and icons do.
    return this;
}

// Any kind other than level or login counts as a power target, as it does for setContent's
// captions.
uint32_t PnlForceToItem::claimKind(int kind) {
    switch (kind) {
    case kLevelTarget:
        return kBonusSealedLevel;
    case kLoginDay:
        return kBonusSealedLogin;
    default:
        return kBonusPowerTarget;
    }
}

// Adds icons, counts and captions without removing earlier ones, so a row is to be filled once.
void PnlForceToItem::setContent(int kind, int number, int exchangeId, int value, int state, int priority) {
    m_kind = kind;
    m_number = number;
    m_exchangeId = exchangeId;
    if (const SwapItem_t* exchange = GameData::getSwapItem(exchangeId)) {
        // The rows have three slots; gains beyond them are not shown.
        for (size_t n = 0; n < exchange->itemOut.size() && n < m_slots.size(); ++n) {
            const ItemUnit_t& gain = exchange->itemOut[n];
            Sprite* slot = m_slots[n];
            const Size size = slot->getContentSize();
            if (ItemSprite* icon = ItemSprite::create(engine::format("item_%d.png", gain.itemId).c_str(), priority)) {
                icon->itemId = static_cast<uint32_t>(gain.itemId);
                // A negative count is shown as 0; the cast alone would turn it into a huge number.
                icon->count = static_cast<uint32_t>(std::max(gain.count, 0));
                icon->setPosition(size.width / 2, size.height / 2);
                slot->addChild(icon);
            }
            LabelTTF* count =
                LabelTTF::create("X" + UserData::getShortNum(static_cast<unsigned>(std::max(gain.count, 0))),
                                 "Arial-BoldMT", kCountSize);
            count->setAnchorPoint({1, 0});
            count->setPosition(size.width, 0);
            slot->addChild(count, 1);
        }
    }
    const std::string shown = engine::format("%d", value);
    if (kind == kLoginDay) {
        // The value counts days from zero here: 2 loads day3.png.
        if (Sprite* day = Sprite::create(engine::format("BonusNew/day%d.png", value + 1))) {
            day->setPosition(m_dayCaption->getPosition());
            m_dayCaption->getParent()->addChild(day);
        }
        m_dayCaption->setVisible(false);
        m_title->setVisible(false);
        m_levelCaption->setVisible(false);
    } else {
        Sprite* caption = kind == kLevelTarget ? m_levelCaption.get() : m_title.get();
        // The image holds digit cells of 22 by 29 starting at 0, so 150 picks three cells and is
        // 66 wide, centred at an offset from the caption.
        LabelAtlas* digits = LabelAtlas::create(shown, kDigits, kDigitWidth, kDigitHeight, '0');
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(caption->getPosition() + (kind == kLevelTarget ? kLevelOffset : kPowerOffset));
        caption->getParent()->addChild(digits);
        (kind == kLevelTarget ? m_title : m_levelCaption)->setVisible(false);
        m_dayCaption->setVisible(false);
    }
    switch (state) {
    case kClaimable:
        m_get->setTouchPriority(priority);
        break;
    case kTaken:
        markTaken("Bonus/have_get.png");
        break;
    case kExpired:
        markTaken("BonusNew/have_expire.png");
        break;
    default:
        m_get->removeFromParentAndCleanup(true);
        break;
    }
}

void PnlForceToItem::markTaken(const char* image) {
    // A removed button has no parent, so a second call adds no second mark. For the same reason
    // the position and parent are read before the removal.
    if (!m_get->getParent()) {
        return;
    }
    Sprite* mark = Sprite::create(image);
    mark->setPosition(m_get->getPosition());
    m_get->getParent()->addChild(mark);
    m_get->removeFromParentAndCleanup(true);
}

void PnlForceToItem::onGet([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(claimKind(m_kind), static_cast<uint32_t>(m_number));
}

void PnlForceToItem::getBonusSucc(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_get_platform_bonus_out>() : nullptr;
    // Kind and exchange id must both match, or a claim in one row would mark its neighbours taken
    // too.
    if (!reply || reply->kind != claimKind(m_kind) || static_cast<int>(reply->exchange_id) != m_exchangeId) {
        return;
    }
    markTaken("Bonus/have_get.png");
    BonusToast::showGains(m_exchangeId);
    // The row books the claim in the player's words itself; the next login brings the server's.
    UserDataEx* words = UserDataEx::shareInstance();
    // Numbers start at 1: row 3 sets bit 2, which adds 4 to the mask. The 8-bit masks hold numbers
    // 1 to 8, the login mask 1 to 16.
    const auto bit = static_cast<uint32_t>(1u << (m_number - 1));
    if (reply->kind == kBonusSealedLogin) {
        words->sealedLoginMask = static_cast<uint16_t>(words->sealedLoginMask | bit);
    } else if (reply->kind == kBonusSealedLevel) {
        words->sealedLevelMask = static_cast<uint8_t>(words->sealedLevelMask | bit);
    } else {
        words->powerTargetMask = static_cast<uint8_t>(words->powerTargetMask | bit);
    }
    // Told last, so that the listener finds the mask already updated.
    if (m_listener) {
        m_listener->onGetBonusSucc(static_cast<int>(reply->kind));
    }
}
