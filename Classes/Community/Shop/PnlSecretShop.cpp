/*
 * Shows up to six goods chosen by the server, counts down to their replacement and sends purchases
 * and paid refreshes. The list arrives in reply to the request made on loading, at the end of the
 * countdown or after a paid refresh, and setItems fills the slots from it. A panel's tag carries
 * both item id and slot, which links a tap, the request and the panel to mark as sold. The gold
 * and silver labels keep their last shown value in their tags, so that a change can be noticed and
 * blinked.
 */
#include "Community/Shop/PnlSecretShop.h"

#include "Config/GameData.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

// refresh takes off one second per call, so this interval has to stay at one second for the
// countdown to keep time.
constexpr float kTick = 1.0f;
constexpr float kBlinkSeconds = 1.0f;
constexpr uint32_t kBlinks = 3;
const Color kSteady{255, 255, 255};
const Color kChanged{255, 0, 0};

} // namespace

PnlSecretShop::PnlSecretShop() {
    observe(note::GET_MAGIC_STORE_NOTE, &PnlSecretShop::getSecretShop);
    observe(note::BUY_MAGIC_ITEM_NOTE, &PnlSecretShop::buySecretItemSucc);
    observe(note::FLUSH_MAGIC_STORE, &PnlSecretShop::refreshSucc);
    observe(note::SETUSERATTR_NOTE, &PnlSecretShop::showDeposit);
}

TouchLayer* PnlSecretShop::loadLayer() {
    // Fills the labels' tags with the current balances first, which gives showDeposit a true value
    // to compare with at the first change.
    updateDeposit();
    setPrority(priority::kScreen);
    OnlineManager::sharedManager()->userGetMagicStoreToOnline();
    return this;
}

std::string PnlSecretShop::showTime(int seconds) {
    // A negative time shows as 00:00:00. Otherwise 3725 seconds give 01:02:05: 3725 / 3600 = 1,
    // 3725 / 60 % 60 = 2 and 3725 % 60 = 5.
    const int shown = std::max(seconds, 0);
    return engine::format("%02d:%02d:%02d", shown / 3600, shown / 60 % 60, shown % 60);
}

// Takes a whole new list, from getSecretShop or refreshSucc. Panels that already exist are
// refilled in place, missing ones are created, and goods beyond the number of slots are ignored.
void PnlSecretShop::setItems(int seconds, const std::vector<sell_item_t>& goods) {
    m_secondsLeft = seconds;
    m_time->setString(showTime(seconds));
    // refresh unschedules itself when the time runs out, so every new list has to start the timer
    // again.
    schedule({this, &PnlSecretShop::refresh}, kTick);
    // The holders are optional and only mark positions. The first one's parent takes all the
    // panels, so without Item0 no goods are shown, and the other holders must share that parent
    // for their positions to fit.
    Sprite* first = m_holders[0];
    Node* parent = first ? first->getParent() : nullptr;
    for (size_t i = 0; i < m_goods.size(); ++i) {
        Sprite* holder = m_holders[i];
        if (i >= goods.size() || !holder || !parent) {
            // A shorter list leaves no goods of the old one behind.
            if (PnlGoodsItem* old = m_goods[i].get()) {
                old->removeFromParentAndCleanup(true);
            }
            m_goods[i] = nullptr;
            continue;
        }
        const sell_item_t& good = goods[i];
        PnlGoodsItem* panel = m_goods[i].get();
        if (!panel) {
            panel = PnlGoodsItem::open(this);
            if (!panel) {
                continue;
            }
            panel->setOwner(this);
            panel->setPosition(holder->getPosition());
            parent->addChild(panel);
            m_goods[i] = panel;
        }
        // An item that the table lacks shows no name.
        const item* row = GameData::getItem(good.item_id);
        // Slots count from 1 in the tag: item 10023 at index 1 gets 10023 * 1000 + 2 = 10023002.
        panel->setItem(goodsTag(good.item_id, static_cast<int>(i) + 1), row ? row->item_name : "",
                       engine::format("item_%d.png", static_cast<int>(good.item_id)), static_cast<int>(good.count),
                       static_cast<int>(good.price), good.sold != 0);
    }
}

void PnlSecretShop::refresh([[maybe_unused]] float dt) {
    // A list that came with no time left does not ask for another one on every tick.
    if (m_secondsLeft <= 0) {
        return;
    }
    --m_secondsLeft;
    if (m_secondsLeft == 0) {
        // The label keeps the last second until the new list comes.
        unschedule({this, &PnlSecretShop::refresh});
        OnlineManager::sharedManager()->userGetMagicStoreToOnline();
        return;
    }
    m_time->setString(showTime(m_secondsLeft));
}

void PnlSecretShop::onSell(int tag, int price) {
    // A negative price is refused before the cast, which would turn it into a huge unsigned
    // number.
    if (price < 0 || static_cast<uint32_t>(price) > UserData::sharedInstance()->getyxb()) {
        KvTopLayer::getInstance()->ShowTip("您的银两不足，购买失败！");
        return;
    }
    // Kept until the reply, because buySecretItemSucc finds the bought panel by this tag.
    m_buyingTag = tag;
    // The server is told the slot, not the item: 10023002 % 1000 = 2. The price goes along as the
    // panel showed it.
    OnlineManager::sharedManager()->userBuyMagicItemToOnline(static_cast<uint32_t>(tag % kSlotsPerItem),
                                                             static_cast<uint32_t>(price));
}

void PnlSecretShop::onItemClick(int tag, int price, int count, [[maybe_unused]] Point worldPosition, Node* sender) {
    // The division drops the slot again: 10023002 / 1000 = 10023.
    KvTips::showItemTip(0, tag / kSlotsPerItem, price, count, sender);
}

// Only asks for confirmation. The request is sent by onFlush once the player agrees, and the gold
// is taken when refreshSucc gets the reply.
void PnlSecretShop::onRefresh([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getGold() < kReplacePrice) {
        KvTopLayer::getInstance()->ShowTip("您的黄金不足，刷新失败！");
        return;
    }
    // The text states the price in words of its own, so it has to change together with
    // kReplacePrice.
    if (RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kRefreshSecretShop, "花费30黄金刷新神秘商店",
                                                         {this, &PnlSecretShop::onFlush}, {})) {
        box->showMessageBox();
    }
}

void PnlSecretShop::onFlush([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userFlushMagicStoreToOnline();
}

void PnlSecretShop::getSecretShop(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    // A note without this message leaves the goods and the countdown as they are.
    if (const auto* reply = payload ? payload->message<cli_user_get_magic_store_out>() : nullptr) {
        setItems(static_cast<int>(reply->refresh_seconds), {reply->goods.begin(), reply->goods.end()});
    }
}

void PnlSecretShop::buySecretItemSucc(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_buy_magic_item_out>() : nullptr;
    if (!reply) {
        return;
    }
    // The shop takes the silver itself: the purchase's handler only passes the reply on.
    UserData::sharedInstance()->spendYXB(reply->silver_spent);
    KvTopLayer::getInstance()->ShowTip("购买成功！");
    for (const Weak<PnlGoodsItem>& goods : m_goods) {
        // Slots without a panel are skipped. The tag holds item and slot, so the same item in
        // another slot is not marked.
        if (PnlGoodsItem* panel = goods.get(); panel && panel->getTag() == m_buyingTag) {
            panel->setSold();
        }
    }
}

void PnlSecretShop::refreshSucc(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_flush_magic_store_out>() : nullptr;
    if (!reply) {
        return;
    }
    // As with a purchase, the gold is the shop's to take.
    UserData::sharedInstance()->spendGold(reply->gold_spent);
    // The reply carries a full list and a new time, so goods and countdown both start afresh.
    setItems(static_cast<int>(reply->refresh_seconds), {reply->goods.begin(), reply->goods.end()});
}

void PnlSecretShop::updateDeposit() {
    const UserData* user = UserData::sharedInstance();
    for (auto [label, value] : {std::pair{m_gold.get(), user->getGold()}, std::pair{m_money.get(), user->getyxb()}}) {
        label->setString(UserData::getShortNum(value));
        label->setColor(kSteady);
        label->setVisible(true);
        // The label's text is shortened and cannot be compared exactly, so the full value is kept
        // in the tag. The cast to signed and back in showDeposit returns the same number.
        label->setTag(static_cast<int32_t>(value));
    }
}

void PnlSecretShop::updateDepositAfterBlink([[maybe_unused]] Node* sender) {
    updateDeposit();
}

// Leaves the old amount on the label while it blinks red, then lets updateDeposit write the new
// one in white. With 500 in the tag and a balance of 470, the label blinks three times in one
// second and then shows 470. An unchanged balance does not blink.
void PnlSecretShop::showDeposit() {
    const UserData* user = UserData::sharedInstance();
    for (auto [label, value] : {std::pair{m_gold.get(), user->getGold()}, std::pair{m_money.get(), user->getyxb()}}) {
        // Ends a blink that is still running, so two quick changes do not run two sequences on one
        // label.
        label->stopAllActions();
        if (static_cast<uint32_t>(label->getTag()) != value) {
            label->setColor(kChanged);
            label->runAction(Sequence::create({Blink::create(kBlinkSeconds, kBlinks),
                                               CallFunc::create({this, &PnlSecretShop::updateDepositAfterBlink})}));
        }
    }
}

void PnlSecretShop::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
