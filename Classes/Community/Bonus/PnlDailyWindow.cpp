/*
 * Fills the daily window from the player's stored values and claims its rewards through the
 * platform bonus request. Loading decides which buttons glow, which are grey or hidden, and which
 * panels show. A tap goes through one claim step that remembers the button before sending; the
 * success note then settles that button, writes the result back to the shared user words and lists
 * the gains. Both offline rewards share one kind, so the remembered button is what tells their
 * replies apart.
 */
#include "Community/Bonus/PnlDailyWindow.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/DisabledButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr int kIconPriority = -49;
constexpr int kTopVipLevel = 12;
constexpr int32_t kGlowTag = 2001;
constexpr uint32_t kGlowEffect = 25;
constexpr int kGreyFontSize = 22;
// Places 0 to 3 hold today's gift, 4 to 7 the next level's and 8 and 9 the compensation.
constexpr size_t kNextGift = 4;
constexpr size_t kSilverPlace = 8;
constexpr int kSilver = 0;
constexpr int kExp = 1;
const char* const kGreyButton = "public/public_btn_gray.png";

int expPerHour(int level) {
    return GameData::getVipFunction(level, PnlDailyWindow::kExpPerHourFunction);
}

// A level without an exchange record gives an empty list, and showItem then leaves its places
// bare. Level 5 reads exchange 3038.
std::vector<ItemUnit_t> giftOf(int level) {
    const SwapItem_t* record = GameData::getSwapItem(PnlDailyWindow::kVipGiftBase + level);
    return record ? record->itemOut : std::vector<ItemUnit_t>{};
}

} // namespace

PnlDailyWindow::PnlDailyWindow() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlDailyWindow::getBonusSucc);
    onRequestFailed(cmd::GET_PLATFORM_BONUS, &PnlDailyWindow::claimFailed);
}

TouchLayer* PnlDailyWindow::loadLayer() {
    setPrority(priority::kScreen);
    const UserDataEx* words = UserDataEx::shareInstance();
    const int v = UserData::sharedInstance()->getVipLevel();
    showItem(giftOf(v), 0);
    for (const Retained<LabelTTF>& label : m_vip) {
        label->setString(format("VIP%d", v));
    }
    // Today's gift is marked taken by the fourth daily word.
    if (words->welfareTaken != 0) {
        greyVipGift();
    } else {
        setBtnState(m_getBonus, true);
    }

    // The panel is reached through its label, so hiding it takes along whatever stands inside. At
    // level 11 it shows VIP12 and exchange 3045; at 12 it gives way to the top-level label.
    Node* nextPanel = m_vipNext[0]->getParent();
    if (v >= kTopVipLevel) {
        if (nextPanel) {
            nextPanel->setVisible(false);
        }
        m_vipMax->setVisible(true);
    } else {
        if (nextPanel) {
            nextPanel->setVisible(true);
        }
        m_vipMax->setVisible(false);
        for (const Retained<LabelTTF>& label : m_vipNext) {
            label->setString(format("VIP%d", v + 1));
        }
        showItem(giftOf(v + 1), kNextGift);
        m_expHourNext->setString(format("%d", expPerHour(v + 1)));
    }

    m_offlineNow->setString(format("%u", words->offlineHoursNow));
    m_expHour->setString(format("%d", expPerHour(v)));
    m_expNum->setString(format("%u", words->offlineExp));
    if (words->offlineExp == 0) {
        m_getExp->setVisible(false);
    } else {
        setBtnState(m_getExp, true);
    }

    Node* compensation = m_offlineTotal->getParent();
    if (words->offlineTotal == 0) {
        if (compensation) {
            compensation->setVisible(false);
        }
        m_noCompensate->setVisible(true);
    } else {
        if (compensation) {
            compensation->setVisible(true);
        }
        m_noCompensate->setVisible(false);
        m_offlineTotal->setString(format("%u", words->offlineTotal));
        // Silver goes in as item 0 and experience as item 1, so they get icons and tips like
        // ordinary items.
        showItem({{kSilver, static_cast<int>(words->compensateSilver)}, {kExp, static_cast<int>(words->compensateExp)}},
                 kSilverPlace);
        setBtnState(m_getCompensate, true);
    }
    return this;
}

Node* PnlDailyWindow::createButton(int itemId, int count, LabelTTF* label) {
    BagItemButton* icon = BagItemButton::create("public/public_bag_frame.png", kIconPriority);
    icon->setImage(format("item_%d.png", itemId).c_str(), 1);
    icon->setName(format("DailyItem%d", itemId));
    // The tag carries the item id, and onItemClick reads it back for the tip.
    icon->setTag(itemId);
    icon->setItemNum(count);
    // The count stands in the label below; the slot keeps it for the tip.
    if (Node* badge = icon->getChildByTag(BagItemButton::kBadgeTag)) {
        badge->setVisible(false);
    }
    icon->setEndCallback({this, &PnlDailyWindow::onItemClick});
    if (label) {
        label->setString(format("X%d", count));
    }
    return icon;
}

void PnlDailyWindow::showItem(const std::vector<ItemUnit_t>& rewards, size_t first) {
    // Four places a gift, two for the compensation; a longer list shows its first ones.
    const size_t places = first == kSilverPlace ? kPlaces - kSilverPlace : kGiftPlaces;
    // The bound keeps a long gift from running into the next group: first 4 fills at most places 4
    // to 7, first 8 only 8 and 9.
    for (size_t i = 0; i < places && i < rewards.size(); ++i) {
        Sprite* place = m_items[first + i];
        Node* parent = place ? place->getParent() : nullptr;
        if (!parent) {
            continue;
        }
        // The icon is made only once a parent is known, because createButton also writes the count
        // label. It becomes a sibling of the placeholder, whose position therefore fits as it is.
        Node* icon = createButton(rewards[i].itemId, rewards[i].count, m_counts[first + i]);
        icon->setPosition(place->getPosition());
        parent->addChild(icon);
    }
}

// Switches a button and its glow together. The glow is made on the first call and found by tag
// afterwards, so repeated calls do not stack effects; if no effect can be made, only the enabled
// state changes.
void PnlDailyWindow::setBtnState(Button* button, bool on) {
    if (!button) {
        return;
    }
    Node* glow = button->getChildByTag(kGlowTag);
    if (!glow) {
        if (Sprite* effect = EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, true, false)) {
            effect->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            button->addChild(effect, 1, kGlowTag);
            glow = effect;
        }
    }
    button->setEnabled(on);
    if (glow) {
        glow->setVisible(on);
    }
}

void PnlDailyWindow::greyVipGift() {
    // Puts out the glow first; the call below then swaps in the grey look and passes the callback
    // for the already-taken tip.
    setBtnState(m_getBonus, false);
    CommonUtility::setButtonEnableState(m_getBonus, false, kGreyButton, kGreyFontSize,
                                        {this, &PnlDailyWindow::onShowGetBonusTip});
}

void PnlDailyWindow::claim(Button* button, uint32_t kind, uint32_t argument) {
    // Set before sending, because getBonusSucc needs it to know what the reply settles; a failed
    // request clears it again through claimFailed.
    m_pressed = button;
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kind, argument);
}

void PnlDailyWindow::onGetBonus([[maybe_unused]] Node* sender) {
    claim(m_getBonus, kVipGiftKind, 0);
}

void PnlDailyWindow::onGetExp([[maybe_unused]] Node* sender) {
    claim(m_getExp, kOfflineKind, kOfflineExp);
}

void PnlDailyWindow::onGetCompensate([[maybe_unused]] Node* sender) {
    claim(m_getCompensate, kOfflineKind, kCompensation);
}

void PnlDailyWindow::onShowGetBonusTip([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    KvTopLayer::getInstance()->ShowTip("今日已领取VIP奖励，请明日再来！");
}

void PnlDailyWindow::onItemClick(Node* icon) {
    if (const auto* slot = dynamic_cast<BagItemButton*>(icon)) {
        KvTips::showItemTip(0, slot->getTag(), -1, slot->getItemNum(), icon);
    }
}

void PnlDailyWindow::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    // The same note reports other bonus kinds too, which are left to their own observers.
    if (!reply || (reply->kind != kVipGiftKind && reply->kind != kOfflineKind)) {
        return;
    }
    UserDataEx* words = UserDataEx::shareInstance();
    Button* pressed = m_pressed.get();
    // Cleared at once, so that a later reply without a claim from this window changes no button.
    // Its gains are still listed below.
    m_pressed = nullptr;
    if (pressed && pressed == m_getBonus.get()) {
        greyVipGift();
        words->welfareTaken = 1;
    } else if (pressed && pressed == m_getExp.get()) {
        KvTopLayer::getInstance()->ShowTip(format("你已经领取%s经验", m_expNum->getString().c_str()).c_str());
        setBtnState(pressed, false);
        pressed->setVisible(false);
        // The window books the offline experience itself; the reply lists none of it.
        UserData::sharedInstance()->addExp(words->offlineExp);
        // Zeroed only after the booking above has used it; a window opened later then hides the
        // button.
        words->offlineExp = 0;
    } else if (pressed && pressed == m_getCompensate.get()) {
        setBtnState(pressed, false);
        pressed->setVisible(false);
        words->offlineTotal = 0;
    }
    Array* lines = Array::create();
    // An unknown item id leaves the name blank, so a count of 5 shows as X5 alone.
    const auto addLine = [lines](int itemId, int count) {
        const item* known = GameData::getItem(static_cast<uint32_t>(itemId));
        lines->add(String::create(format("%sX%s  ", known ? known->item_name.c_str() : "",
                                         UserData::getShortNum(static_cast<unsigned>(count)).c_str())));
    };
    if (reply->kind == kVipGiftKind) {
        if (const SwapItem_t* record = GameData::getSwapItem(static_cast<int>(reply->exchange_id))) {
            for (const ItemUnit_t& gain : record->itemOut) {
                addLine(gain.itemId, gain.count);
            }
        }
    } else {
        for (const item_unit_t& gain : reply->rewards) {
            addLine(static_cast<int>(gain.item_id), static_cast<int>(gain.count));
        }
    }
    // An empty list is normal for the offline experience, whose tip has already been shown.
    if (!lines->empty()) {
        KvTopLayer::getInstance()->ShowTip(lines);
    }
}

void PnlDailyWindow::onClose([[maybe_unused]] Node* sender) {
    // Through the navigation stack, so that no stale entry reopens the window later.
    removeFromParent();
}
