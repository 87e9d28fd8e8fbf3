/*
 * Runs the prestige title panel: a scrolling list of titles, the gifts of the current and the next
 * title, and the way into a challenge battle. Opening it draws placeholder rows and asks the
 * server for the player's title; the reply goes through resetLayer, which redraws rows, gift
 * button and gift icons together. Taking the gift is a second round trip that ends in a toast. A
 * challenge arrives as two notes in a fixed order: first the mission number from a cell, then the
 * start of the battle.
 */
#include "Community/Prestige/PnlPrestigeTitleLayer.h"

#include "BattleScene/BattleLayer.h"
#include "Community/CmtHero.h"
#include "Community/CmtMap.h"
#include "Community/CommunityLayer.h"
#include "Community/Prestige/PnlPrestigeTitleCell.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/PrestigeChallengeConfig.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/ButtonLooks.h"
#include "Controlls/GiftTips.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TipsEffect.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PrestigeMessages.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr int kPriority = -20;
constexpr uint32_t kHighlightEffect = 6;
constexpr int kFirstGiftItem = 100000;
constexpr int kLastGiftItem = 109999;
/// The seconds between the lines of the gift's toast: the float nearest to 2/7.
constexpr float kToastInterval = 0.2857143f;

// Gives 0 while the config table is not loaded, so buildRows then fills the list with no rows.
int titleCount() {
    return GameData::pPrestigeChallengeConfig ? GameData::pPrestigeChallengeConfig->getPrestigeChallengeCount() : 0;
}

// Titles count from 1. Title 0 means the player has none yet and gives null, which callers take as
// an empty place.
const PrestigeChallenge_t* titleRow(int n) {
    return GameData::pPrestigeChallengeConfig && n >= 1 ? GameData::pPrestigeChallengeConfig->getPrestigeChallenge(n)
                                                        : nullptr;
}

} // namespace

PnlPrestigeTitleLayer::PnlPrestigeTitleLayer() {
    observe(note::GET_PRESTIGE_TITLE, &PnlPrestigeTitleLayer::getPrestigeTitle);
    observe(note::GET_PRESTIGE_PRIZE, &PnlPrestigeTitleLayer::getPrestigePrize);
    observe(note::SET_PRESTIGE_CHALLENGE_MISSION, &PnlPrestigeTitleLayer::setPrestegeChallengeMission);
    observe(note::BATTLESTART_NOTE, &PnlPrestigeTitleLayer::onBeginFight);
}

TouchLayer* PnlPrestigeTitleLayer::loadLayer() {
    setPrority(kPriority);
    // The list takes priority -23 and the gift buttons -22, both below the panel's own -20; keep
    // that order when changing kPriority.
    m_list = PnlUtils::createListView(kPriority - 3, m_listPlace);
    // Until the server's title comes, the rows stand as for the first title won.
    buildRows(1);
    m_currentTitle->setString("");
    m_giftName->setString("");
    m_nextGiftName->setString("");
    OnlineManager::sharedManager()->userGetPrestigeTitle();
    return this;
}

// Builds every row anew instead of updating the old ones, because winning one title changes the
// state of two rows: with title 3 won, row 3 turns from next to passed and row 4 from locked to
// next.
void PnlPrestigeTitleLayer::buildRows(int title) {
    if (!m_list) {
        return;
    }
    std::vector<Node*> rows;
    for (int n = 1; n <= titleCount(); ++n) {
        PnlPrestigeTitleCell* cell = PnlPrestigeTitleCell::open(this);
        if (!cell) {
            continue;
        }
        // The cell's onChallenge looks up its table row by this tag, so it has to be the title
        // number and not an index from 0.
        cell->setTag(n);
        cell->setChallengeInfo(n, title);
        rows.push_back(cell);
    }
    m_list->settopDistence(5);
    m_list->setleftDistence(2);
    m_list->setDistence(10);
    m_list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
}

void PnlPrestigeTitleLayer::getPrestigeTitle(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* title = payload ? payload->message<cli_user_get_prestige_title_out>() : nullptr;
    if (title) {
        resetLayer(static_cast<int>(std::min<uint32_t>(title->title, INT32_MAX)), title->gift_taken == 1);
    }
}

void PnlPrestigeTitleLayer::resetLayer(int title, bool giftTaken) {
    if (!m_list) {
        m_list = PnlUtils::createListView(kPriority - 3, m_listPlace);
    }
    buildRows(title);
    // The gift can be taken only by a player who holds a title and has not yet taken it: title 2
    // with giftTaken false enables the button, title 0 never does.
    m_gift->setEnabled(title != 0 && !giftTaken);
    // Needs the enabled flag from the line above, as the glow simply follows it.
    setGiftBtnEffect();
    createBagItemButton(title);
}

void PnlPrestigeTitleLayer::setGiftBtnEffect() {
    buttonlook::glow(*m_gift, m_gift->isEnabled(), kHighlightEffect, kGiftEffectTag);
}

// Replaces both gift icons. Place 0 shows the gift of the title itself and place 1 that of the
// next, so title 4 shows the gifts of rows 4 and 5, and title 0 fills only the second place, from
// row 1.
void PnlPrestigeTitleLayer::createBagItemButton(int title) {
    for (const Retained<Node>& button : m_giftButtons) {
        button->removeFromParentAndCleanup(true);
    }
    m_giftButtons.clear();
    const std::pair<Sprite*, LabelTTF*> places[] = {{m_giftPlace, m_giftName}, {m_nextGiftPlace, m_nextGiftName}};
    for (int i = 0; i < 2; ++i) {
        const PrestigeChallenge_t* row = titleRow(title + i);
        if (!row) {
            continue;
        }
        if (i == 0) {
            m_currentTitle->setString(row->titleName);
        }
        const item* gift = GameData::getItem(static_cast<uint32_t>(row->giftID));
        if (!gift) {
            engine::logAssertion("error challenge gift ID!!");
            return;
        }
        const auto& [place, name] = places[i];
        if (BagItemButton* button = BagItemButton::create("public/public_bag_frame.png", kPriority - 2)) {
            button->setImage(format("item_%d.png", row->giftID).c_str(), 1);
            // The tag carries the item id to onGiftInfo, which has nothing else to tell the two
            // buttons apart.
            button->setTag(row->giftID);
            button->setEndCallback({this, &PnlPrestigeTitleLayer::onGiftInfo});
            // The button becomes a sibling of the frame sprite, so the frame's position can be
            // used without converting coordinates.
            button->setPosition(place->getPosition());
            if (Node* parent = place->getParent()) {
                parent->addChild(button, 1);
            }
            m_giftButtons.emplace_back(button);
        }
        name->setString(gift->item_name);
    }
}

// A null button counts as item 0 and so fails the range check; only ids from 100000 to 109999,
// both included, open a tip.
void PnlPrestigeTitleLayer::onGiftInfo(Node* button) {
    const int itemId = button ? button->getTag() : 0;
    if (itemId < kFirstGiftItem || itemId > kLastGiftItem) {
        return;
    }
    GiftTips* tips = GiftTips::create();
    KvTipsLayer* holder = KvTipsLayer::create();
    if (!tips || !holder) {
        return;
    }
    tips->setGiftInfo(itemId);
    holder->setTips(tips, nullptr);
    KvTopLayer::getInstance()->addChild(holder);
}

void PnlPrestigeTitleLayer::onGetGift([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userGetPrestigePrize();
}

void PnlPrestigeTitleLayer::getPrestigePrize(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* prize = payload ? payload->message<cli_user_get_prestige_prize_out>() : nullptr;
    // A reply without items changes nothing, so the gift button stays as it was.
    if (!prize || prize->items.empty()) {
        return;
    }
    if (TipsEffect* toast = TipsEffect::create()) {
        for (const item_unit_t& gained : prize->items) {
            const item* row = GameData::getItem(gained.item_id);
            toast->addTips(format("%s X %d", row ? row->item_name.c_str() : "", static_cast<int>(gained.count)),
                           {255, 255, 255});
        }
        toast->startWork(kToastInterval);
    }
    // Done here and not in onGetGift, so the button stays enabled until the server has granted the
    // gift. It does not depend on the toast having been created.
    m_gift->setEnabled(false);
    setGiftBtnEffect();
}

void PnlPrestigeTitleLayer::setPrestegeChallengeMission(Object* mission) {
    if (const auto* value = dynamic_cast<const Integer*>(mission)) {
        m_mission = value->getValue();
    }
}

// Hears of every battle start, not just those begun here; a mission of 0 means no title challenge
// is pending, and the note is left alone.
void PnlPrestigeTitleLayer::onBeginFight() {
    if (m_mission == 0) {
        return;
    }
    GameManager* flow = GameManager::sharedInstance();
    const CommunityLayer* town = flow->getCommunityLayer();
    const CmtMap* map = town ? town->getMap() : nullptr;
    if (const CmtHero* hero = map ? map->getHero() : nullptr) {
        // The hero's place has to be saved while the town still exists, as the switch below takes
        // it away.
        flow->setCommunityPos(hero->getPosition());
    }
    // Copied and cleared before the switch, because this panel may be gone afterwards and its
    // members must not be touched then. Clearing also keeps a later battle from starting the same
    // mission again.
    const int mission = m_mission;
    m_mission = 0;
    flow->enterBattleLayer(static_cast<unsigned short>(mission));
    // The switch takes the town, this list with it; only the new battle is touched after it.
    if (auto* battle = dynamic_cast<BattleLayer*>(flow->getBattleLayer())) {
        const UserDataEx::BattleTerms& terms = UserDataEx::shareInstance()->battleTerms;
        battle->setConfig(terms.valueA, terms.valueB, &terms.dropQuotas, &terms.secondDrops);
    }
}
