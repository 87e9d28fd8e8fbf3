#pragma once

#include "Controlls/KvBaseTouchSprite.h"
#include "Engine/Core/Retained.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
class Object;
class Sprite;
} // namespace engine

class KvListView;
class PnlRankingItem;
class PressedButton;

/// The pages of a bonus window: a tab in each holder of its file, the glow over the tab of a page with a reward to
/// take, and what the chosen page shows in the window's list frame, a list of rows or a ranking's top ten.
class BonusPages {
public:
    static constexpr int32_t kListFrameTag = 520;
    static constexpr int32_t kGlowTag = 2048;
    static constexpr int kListPriority = -50;
    static constexpr int kBlockPriority = -51;

    /// `window` holds the pages and the list frame, and outlives them.
    explicit BonusPages(engine::Node* window) : m_window(window) {}

    /// The next page's tab, in the middle of its holder; touching it calls `onSelect` with the tab.
    PressedButton* addTab(engine::Sprite* holder, const char* name, const char* normal, const char* selected,
                          int priority, const KvBaseTouchSprite::Handler& onSelect);
    /// The glow over a page's tab, shown while the page has a reward to take.
    void addGlow(size_t page, bool visible);
    void setGlow(size_t page, bool visible);
    PressedButton* tab(size_t page) const;
    size_t tabCount() const { return m_tabs.size(); }

    /// Selects the touched tab, deselects the others and empties the list frame: the page of the tab, or -1 when
    /// the sender is no tab.
    int select(engine::Node* button);
    /// The rows in a list over the list frame, `gap` apart, in place of the list shown so far.
    void showRows(const std::vector<engine::Node*>& rows, int priority, float gap);
    KvListView* list() const { return m_list.get(); }
    /// The level or power ranking's top ten of a ranking reply, with the player's own place and whether his reward
    /// was taken, in the list frame; null when the payload is no ranking or the block cannot be read.
    PnlRankingItem* showRanking(engine::Object* payload, int kind);

private:
    engine::Node* frame() const;

    engine::Node* m_window;
    std::vector<engine::Weak<PressedButton>> m_tabs;
    std::vector<engine::Weak<engine::Sprite>> m_holders;
    engine::Weak<KvListView> m_list;
};
