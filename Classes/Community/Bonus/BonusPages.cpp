/*
 * Runs the tabs of a paged window and the content under them. A page's number is the order in
 * which its tab was added, and that number finds both the tab and the holder that carries its
 * glow. Selecting a tab empties the content area and returns the page, after which showRows or
 * showRanking can fill it. Both place their content by the frame node, looked up by tag in the
 * window.
 */
#include "Community/Bonus/BonusPages.h"

#include "Community/Bonus/PnlRankingItem.h"
#include "Config/GameData.h"
#include "Controlls/KvListView.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/PressedButton.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

#include <array>
#include <string>

using namespace engine;

namespace {

constexpr uint32_t kGlowEffect = 26;
// Not the same scale as BonusItem's states, where taken is 3.
constexpr int kRankingTaken = 2;

Point middleOf(const Node* holder) {
    return {holder->getContentSize().width / 2, holder->getContentSize().height / 2};
}

} // namespace

PressedButton* BonusPages::addTab(Sprite* holder, const char* name, const char* normal, const char* selected,
                                  int priority, const KvBaseTouchSprite::Handler& onSelect) {
    PressedButton* tab = PressedButton::create(normal, selected, priority, true);
    tab->setName(name);
    tab->setPosition(middleOf(holder));
    tab->setEndCallback(onSelect);
    holder->addChild(tab, -1);
    // Both lists grow together, so one index serves the tab and its holder.
    m_tabs.emplace_back(tab);
    m_holders.emplace_back(holder);
    return tab;
}

void BonusPages::addGlow(size_t page, bool visible) {
    // An unknown page or a holder that is gone gives null, and the call then does nothing.
    Sprite* holder = page < m_holders.size() ? m_holders[page].get() : nullptr;
    if (!holder) {
        return;
    }
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, true, false)) {
        glow->setPosition(middleOf(holder));
        glow->setVisible(visible);
        // The tag is how setGlow finds the effect again, so the two must use the same one.
        holder->addChild(glow, 1, kGlowTag);
    }
}

void BonusPages::setGlow(size_t page, bool visible) {
    Sprite* holder = page < m_holders.size() ? m_holders[page].get() : nullptr;
    if (Node* glow = holder ? holder->getChildByTag(kGlowTag) : nullptr) {
        glow->setVisible(visible);
    }
}

PressedButton* BonusPages::tab(size_t page) const {
    return page < m_tabs.size() ? m_tabs[page].get() : nullptr;
}

Node* BonusPages::frame() const {
    return PnlUtils::findTagged(m_window, kListFrameTag);
}

// Returns -1 without touching anything when the sender is not a PressedButton. A button that is
// not one of the tabs also gives -1, but the content is cleared and the tabs are deselected by
// then.
int BonusPages::select(Node* button) {
    auto* pressed = dynamic_cast<PressedButton*>(button);
    if (!pressed) {
        return -1;
    }
    pressed->setSelected(true);
    // The list is a sibling of the frame, not its child, so clearing the frame below would leave
    // it on screen; the ranking block is a child and goes with that clearing.
    if (KvListView* list = m_list.get()) {
        list->removeFromParentAndCleanup(true);
    }
    m_list = nullptr;
    if (Node* shown = frame()) {
        shown->removeAllChildrenWithCleanup(true);
    }
    int page = -1;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].get() == pressed) {
            page = static_cast<int>(i);
        } else if (PressedButton* other = m_tabs[i].get()) {
            other->setSelected(false);
        }
    }
    return page;
}

void BonusPages::showRows(const std::vector<Node*>& rows, int priority, float gap) {
    if (KvListView* old = m_list.get(); old && old->getParent()) {
        old->removeFromParentAndCleanup(true);
    }
    Node* place = frame();
    if (!place || !place->getParent()) {
        return;
    }
    KvListView* list = KvListView::createWith(priority, place->getContentSize(), nullptr);
    // With the anchor respected, copying the frame's size, anchor and position makes the list
    // cover the frame exactly.
    list->ignoreAnchorPointForPosition(false);
    list->setAnchorPoint(place->getAnchorPoint());
    list->setPosition(place->getPosition());
    list->setDistence(gap);
    place->getParent()->addChild(list);
    list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    m_list = list;
}

// Returns null, adding nothing to the frame, when the payload is not a ranking reply, the frame is
// missing or the block cannot be opened.
PnlRankingItem* BonusPages::showRanking(Object* payload, int kind) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_rank_info_out>() : nullptr;
    Node* place = frame();
    if (!reply || !place) {
        return nullptr;
    }
    const UserDataEx* words = UserDataEx::shareInstance();
    const bool levels = kind == PnlRankingItem::kLevelRanking;
    // Whether the prize is taken comes from the player's stored state, not from the reply.
    const bool taken = (levels ? words->levelRankState : words->powerRankState) == kRankingTaken;
    std::array<std::string, PnlRankingItem::kRows> names;
    std::array<int, PnlRankingItem::kRows> values{};
    // Stays 0 when the player is not among the rows read; a match at index 4 gives rank 5.
    int ownRank = 0;
    const uint32_t self = UserData::sharedInstance()->roleId;
    // Stops at the shorter of the reply and the block, so a short reply leaves the remaining names
    // empty and values 0.
    for (size_t i = 0; i < reply->rows.size() && i < names.size(); ++i) {
        const rank_info_t& entry = reply->rows[i];
        names[i] = entry.name.str();
        // The level ranking counts experience, which is shown as the level it makes.
        values[i] = levels ? GameData::getLV(entry.value) : static_cast<int>(entry.value);
        if (entry.user_id == self) {
            ownRank = static_cast<int>(i) + 1;
        }
    }
    PnlRankingItem* block = PnlRankingItem::open(m_window);
    if (!block) {
        return nullptr;
    }
    block->setContent(kind, names, values, ownRank, taken, kBlockPriority);
    place->addChild(block);
    return block;
}
