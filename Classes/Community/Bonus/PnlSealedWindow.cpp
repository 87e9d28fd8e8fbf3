/*
 * Runs a window of five tabs: three list reward rows that compare the player's progress with fixed
 * targets, two ask for a ranking and draw it when the reply arrives. Loading makes the tabs and
 * opens the first page with something due; later tab taps go through the same onOptionSelect.
 * Progress and claimed bits are read from the player data whenever a page opens, so the window
 * keeps no copy of them. After a claim, onGetBonusSucc updates the glow of the page concerned.
 */
#include "Community/Bonus/PnlSealedWindow.h"

#include "Community/Bonus/PlatformBonusType.h"
#include "Community/Bonus/PnlForceToItem.h"
#include "Community/Bonus/PnlRankingItem.h"
#include "Community/CommunityLayer.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr int kTabPriority = -99;
constexpr int kDays = 7;
// Each base lies one below its first record, since rows count from 1: login day 1 uses 3171 and
// day 7 uses 3177.
constexpr int kFirstLoginExchange = 3170;
constexpr int kFirstLevelExchange = 3180;
constexpr int kFirstPowerExchange = 3190;
// Entry r - 1 belongs to row r, to bit r - 1 of the claimed mask and to record base + r, so the
// order must not change alone.
constexpr std::array<int, 7> kLevels = {25, 40, 50, 60, 70, 80, 90};
constexpr std::array<int, 7> kFightPoints = {10000, 50000, 100000, 200000, 400000, 600000, 800000};
// Request ids for userGetRankInfo, not the 0 and 1 that PnlRankingItem uses for its kinds under
// the same names.
constexpr uint32_t kLevelRanking = 101;
constexpr uint32_t kPowerRanking = 102;
// Indexed by page, so only the login, level and power pages have a line here.
constexpr int32_t kExplanationTags[] = {490, 491, 492};
constexpr float kRowGap = 10;

bool bitSet(uint32_t mask, int bit) {
    return ((mask >> bit) & 1u) != 0;
}

} // namespace

PnlSealedWindow::PnlSealedWindow() {
    observe(note::GET_USER_RANK_NOTE, &PnlSealedWindow::getUserRankSucc);
}

TouchLayer* PnlSealedWindow::loadLayer() {
    createOption();
    setPrority(priority::kScreen);
    m_close->setTouchPriority(priority::kScreen - 1);
    return this;
}

// The glow goes to the tab just made, at index tabCount() - 1. Tab, glow and Page value agree only
// while the tabs are made in the order of the Page enum.
PressedButton* PnlSealedWindow::createOptionButton(const char* name, const char* normal, const char* selected,
                                                   engine::Sprite* holder, const KvBaseTouchSprite::Handler& callback,
                                                   bool glowVisible) {
    PressedButton* tab = m_pages.addTab(holder, name, normal, selected, kTabPriority, callback);
    m_pages.addGlow(m_pages.tabCount() - 1, glowVisible);
    return tab;
}

void PnlSealedWindow::createOption() {
    const UserDataEx* words = UserDataEx::shareInstance();
    const std::array<bool, kPages> due = {words->hasSealedLogInBonus(), words->hasSealedLvBonus(),
                                          words->hasSealedBattleValueBonus(), words->hasSealedTopLevelBonus(),
                                          words->hasSealedTopBattleBonus()};
    const char* names[kPages] = {"TabSealedLogin", "TabSealedLevel", "TabSealedPower", "TabSealedLevelRanking",
                                 "TabSealedPowerRanking"};
    for (size_t i = 0; i < m_holders.size(); ++i) {
        createOptionButton(names[i], "BonusNew/tab_normal.png", "BonusNew/tab_select.png", m_holders[i],
                           {this, &PnlSealedWindow::onOptionSelect}, due[i]);
    }
    // Picks the first page with a reward due, or the login page when none has: with only the power
    // and ranking flags set, first stops at 2.
    size_t first = 0;
    while (first < due.size() && !due[first]) {
        ++first;
    }
    onOptionSelect(m_pages.tab(first < due.size() ? first : 0));
}

void PnlSealedWindow::onOptionSelect(Node* button) {
    const int page = m_pages.select(button);
    const UserDataEx* words = UserDataEx::shareInstance();
    switch (page) {
    case kLoginPage: {
        std::vector<Node*> rows;
        for (int day = 1; day <= kDays; ++day) {
            // The claimed bit is tested first, so a taken day stays taken whatever the day count.
            // With 3 login days and mask 1, day 1 is taken, days 2 and 3 are claimable and days 4
            // to 7 are below target.
            const int state = bitSet(words->sealedLoginMask, day - 1) ? PnlForceToItem::kTaken
                              : day > words->sealedLoginDays          ? PnlForceToItem::kBelowTarget
                                                                      : PnlForceToItem::kClaimable;
            if (PnlForceToItem* row = PnlForceToItem::open(this)) {
                row->setContent(PnlForceToItem::kLoginDay, day, kFirstLoginExchange + day, day - 1, state,
                                kRowPriority);
                row->setListener(this);
                rows.push_back(row);
            }
        }
        m_pages.showRows(rows, BonusPages::kListPriority, kRowGap);
        showExplanation(page);
        break;
    }
    case kLevelPage:
        showTargets(PnlForceToItem::kLevelTarget, kFirstLevelExchange, kLevels, page);
        break;
    case kPowerPage:
        showTargets(PnlForceToItem::kPowerTarget, kFirstPowerExchange, kFightPoints, page);
        break;
    case kLevelRankingPage:
        // The reply handler reads m_rankingKind, so it is set before the request goes out.
        m_rankingKind = PnlRankingItem::kLevelRanking;
        OnlineManager::sharedManager()->userGetRankInfo(kLevelRanking);
        break;
    case kPowerRankingPage:
        m_rankingKind = PnlRankingItem::kPowerRanking;
        OnlineManager::sharedManager()->userGetRankInfo(kPowerRanking);
        break;
    default:
        break;
    }
}

void PnlSealedWindow::showTargets(int kind, int firstExchange, const std::array<int, 7>& values, int page) {
    const UserDataEx* words = UserDataEx::shareInstance();
    HeroData* hero = UserData::sharedInstance()->getHero();
    // A missing hero counts as 0 fight points, which leaves unclaimed power targets below target,
    // as the lowest is 10000.
    const int reached =
        kind == PnlForceToItem::kLevelTarget ? UserData::sharedInstance()->getLV() : (hero ? hero->getFightPoint() : 0);
    const uint32_t mask = kind == PnlForceToItem::kLevelTarget ? words->sealedLevelMask : words->powerTargetMask;
    std::vector<Node*> rows;
    for (int r = 1; r <= static_cast<int>(values.size()); ++r) {
        const int value = values[static_cast<size_t>(r - 1)];
        // Reaching a value exactly is enough: at level 50 with an empty mask, the rows for 25, 40
        // and 50 are claimable and 60 to 90 are below target.
        const int state = bitSet(mask, r - 1) ? PnlForceToItem::kTaken
                          : reached < value   ? PnlForceToItem::kBelowTarget
                                              : PnlForceToItem::kClaimable;
        if (PnlForceToItem* row = PnlForceToItem::open(this)) {
            row->setContent(kind, r, firstExchange + r, value, state, kRowPriority);
            row->setListener(this);
            rows.push_back(row);
        }
    }
    m_pages.showRows(rows, BonusPages::kListPriority, kRowGap);
    showExplanation(page);
}

void PnlSealedWindow::showExplanation(int page) {
    Node* explanation = m_arrowUp->getParent();
    if (!explanation) {
        return;
    }
    explanation->setVisible(true);
    for (int i = 0; i < 3; ++i) {
        if (Node* line = explanation->getChildByTag(kExplanationTags[i])) {
            line->setVisible(i == page);
        }
    }
}

void PnlSealedWindow::getUserRankSucc(Object* payload) {
    PnlRankingItem* block = m_pages.showRanking(payload, m_rankingKind);
    // Without a block the explanation stays as it was.
    if (!block) {
        return;
    }
    block->setListener(this);
    if (Node* explanation = m_arrowUp->getParent()) {
        explanation->setVisible(false);
    }
}

// The flag is asked again instead of the glow simply being put out, so the glow follows the player
// data, which must already hold the claim.
void PnlSealedWindow::onGetBonusSucc(int kind) {
    const UserDataEx* words = UserDataEx::shareInstance();
    switch (kind) {
    case kBonusSealedLogin:
        m_pages.setGlow(kLoginPage, words->hasSealedLogInBonus());
        break;
    case kBonusSealedLevel:
        m_pages.setGlow(kLevelPage, words->hasSealedLvBonus());
        break;
    case kBonusPowerTarget:
        m_pages.setGlow(kPowerPage, words->hasSealedBattleValueBonus());
        break;
    case kBonusLevelRanking:
        m_pages.setGlow(kLevelRankingPage, words->hasSealedTopLevelBonus());
        break;
    case kBonusPowerRanking:
        m_pages.setGlow(kPowerRankingPage, words->hasSealedTopBattleBonus());
        break;
    default:
        break;
    }
}

void PnlSealedWindow::onClose([[maybe_unused]] Node* sender) {
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->setSealedBonusPlatformEffect();
    }
    // Last, because the removal may destroy this window.
    removeFromParent();
}
