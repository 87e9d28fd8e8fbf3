#pragma once

#include "Controlls/KvBaseTouchSprite.h"

#include <cstdint>

struct CommunityNPC_t;

/// A person standing in the town: his idle animation, name, shop signs and the mark of a task he holds. A tap on him
/// goes to the map.
class CmtNpc : public KvBaseTouchSprite {
public:
    static constexpr int32_t kMarkTag = 5;
    static constexpr int32_t kShopTag = 6;
    static constexpr int32_t kSecretShopTag = 7;

    /// An NPC at his place in the town; null when the row or its look is missing.
    static CmtNpc* create(const CommunityNPC_t* row, int priority);
    bool initWithID(const CommunityNPC_t* row, int priority);

    /// Shows the mark of the most important task the NPC holds, or his shop signs when he holds none.
    void updateState();

    int getNpcId() const { return m_npcId; }
    /// The task state the mark shows; 0 for none.
    int getShownState() const { return m_shownState; }

private:
    void setShopSignsVisible(bool visible);

    int m_npcId = 0;
    int m_shownState = 0;
    float m_markHeight = 0;
};
