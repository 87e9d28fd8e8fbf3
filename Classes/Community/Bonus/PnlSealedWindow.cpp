#include "Community/Bonus/PnlSealedWindow.h"

#include "Community/Bonus/PlatformBonusType.h"
#include "Community/Bonus/PnlForceToItem.h"
#include "Community/Bonus/PnlRankingItem.h"
#include "Community/CommunityLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvListView.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr int kTabPriority = -99;
constexpr uint32_t kGlowEffect = 26;
constexpr int kDays = 7;
constexpr int kFirstLoginExchange = 3170;
constexpr int kFirstLevelExchange = 3180;
constexpr int kFirstPowerExchange = 3190;
constexpr std::array<int, 7> kLevels = {25, 40, 50, 60, 70, 80, 90};
constexpr std::array<int, 7> kFightPoints = {10000, 50000, 100000, 200000, 400000, 600000, 800000};
constexpr uint32_t kLevelRanking = 101;
constexpr uint32_t kPowerRanking = 102;
constexpr int32_t kExplanationTags[] = {490, 491, 492};
constexpr float kRowGap = 10;

/// The first node of the tag at any depth under the root.
Node* findTagged(Node* root, int32_t tag) {
    for (const Retained<Node>& child : root->getChildren()) {
        if (child->getTag() == tag) {
            return child.get();
        }
        if (Node* found = findTagged(child.get(), tag)) {
            return found;
        }
    }
    return nullptr;
}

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

PressedButton* PnlSealedWindow::createOptionButton(const char* normal, const char* selected, Sprite* holder,
                                                   bool glowVisible) {
    PressedButton* tab = PressedButton::create(normal, selected, kTabPriority, true);
    const Point middle(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    tab->setPosition(middle);
    tab->setEndCallback({this, &PnlSealedWindow::onOptionSelect});
    holder->addChild(tab, -1);
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, true, false)) {
        glow->setPosition(middle);
        glow->setVisible(glowVisible);
        holder->addChild(glow, 1, kGlowTag);
    }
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
        PressedButton* tab =
            createOptionButton("BonusNew/tab_normal.png", "BonusNew/tab_select.png", m_holders[i], due[i]);
        tab->setName(names[i]);
        m_tabs[i] = tab;
    }
    size_t first = 0;
    while (first < due.size() && !due[first]) {
        ++first;
    }
    onOptionSelect(m_tabs[first < due.size() ? first : 0].get());
}

void PnlSealedWindow::setGlow(int page, bool visible) {
    if (Node* glow = m_holders[static_cast<size_t>(page)]->getChildByTag(kGlowTag)) {
        glow->setVisible(visible);
    }
}

void PnlSealedWindow::onOptionSelect(Node* button) {
    auto* pressed = dynamic_cast<PressedButton*>(button);
    if (!pressed) {
        return;
    }
    pressed->setSelected(true);
    if (KvListView* list = m_list.get()) {
        list->removeFromParentAndCleanup(true);
    }
    m_list = nullptr;
    if (Node* frame = findTagged(this, kListFrameTag)) {
        frame->removeAllChildrenWithCleanup(true);
    }
    int page = -1;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].get() == pressed) {
            page = static_cast<int>(i);
        } else if (PressedButton* other = m_tabs[i].get()) {
            other->setSelected(false);
        }
    }
    const UserDataEx* words = UserDataEx::shareInstance();
    switch (page) {
    case kLoginPage: {
        std::vector<Node*> rows;
        for (int day = 1; day <= kDays; ++day) {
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
        setListView(rows);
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
    const int reached =
        kind == PnlForceToItem::kLevelTarget ? UserData::sharedInstance()->getLV() : (hero ? hero->getFightPoint() : 0);
    const uint32_t mask = kind == PnlForceToItem::kLevelTarget ? words->sealedLevelMask : words->powerTargetMask;
    std::vector<Node*> rows;
    for (int r = 1; r <= static_cast<int>(values.size()); ++r) {
        const int value = values[static_cast<size_t>(r - 1)];
        const int state = bitSet(mask, r - 1) ? PnlForceToItem::kTaken
                          : reached < value   ? PnlForceToItem::kBelowTarget
                                              : PnlForceToItem::kClaimable;
        if (PnlForceToItem* row = PnlForceToItem::open(this)) {
            row->setContent(kind, r, firstExchange + r, value, state, kRowPriority);
            row->setListener(this);
            rows.push_back(row);
        }
    }
    setListView(rows);
    showExplanation(page);
}

void PnlSealedWindow::setListView(const std::vector<Node*>& rows) {
    Node* frame = findTagged(this, kListFrameTag);
    if (!frame || !frame->getParent()) {
        return;
    }
    KvListView* list = KvListView::createWith(kListPriority, frame->getContentSize(), nullptr);
    list->ignoreAnchorPointForPosition(false);
    list->setAnchorPoint(frame->getAnchorPoint());
    list->setPosition(frame->getPosition());
    list->setDistence(kRowGap);
    frame->getParent()->addChild(list);
    list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    m_list = list;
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
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_rank_info_out>() : nullptr;
    Node* frame = findTagged(this, kListFrameTag);
    if (!reply || !frame) {
        return;
    }
    const UserDataEx* words = UserDataEx::shareInstance();
    const bool taken =
        (m_rankingKind == PnlRankingItem::kLevelRanking ? words->levelRankState : words->powerRankState) == 2;
    std::array<std::string, PnlRankingItem::kRows> names;
    std::array<int, PnlRankingItem::kRows> values{};
    int ownRank = 0;
    const uint32_t self = UserData::sharedInstance()->roleId;
    for (size_t i = 0; i < reply->rows.size() && i < names.size(); ++i) {
        const rank_info_t& entry = reply->rows[i];
        names[i] = entry.name.str();
        // The level ranking counts experience, which is shown as the level it makes.
        values[i] = m_rankingKind == PnlRankingItem::kLevelRanking ? GameData::getLV(entry.value)
                                                                   : static_cast<int>(entry.value);
        if (entry.user_id == self) {
            ownRank = static_cast<int>(i) + 1;
        }
    }
    PnlRankingItem* block = PnlRankingItem::open(this);
    if (!block) {
        return;
    }
    block->setContent(m_rankingKind, names, values, ownRank, taken, kBlockPriority);
    block->setListener(this);
    frame->addChild(block);
    if (Node* explanation = m_arrowUp->getParent()) {
        explanation->setVisible(false);
    }
}

void PnlSealedWindow::onGetBonusSucc(int kind) {
    const UserDataEx* words = UserDataEx::shareInstance();
    switch (kind) {
    case kBonusSealedLogin:
        setGlow(kLoginPage, words->hasSealedLogInBonus());
        break;
    case kBonusSealedLevel:
        setGlow(kLevelPage, words->hasSealedLvBonus());
        break;
    case kBonusPowerTarget:
        setGlow(kPowerPage, words->hasSealedBattleValueBonus());
        break;
    case kBonusLevelRanking:
        setGlow(kLevelRankingPage, words->hasSealedTopLevelBonus());
        break;
    case kBonusPowerRanking:
        setGlow(kPowerRankingPage, words->hasSealedTopBattleBonus());
        break;
    default:
        break;
    }
}

void PnlSealedWindow::onClose([[maybe_unused]] Node* sender) {
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->setSealedBonusPlatformEffect();
    }
    removeFromParent();
}
