/*
 * Keeps one record for each player reported in the current town, keyed by user id. setplayer turns
 * position reports into insertions, moves and removals, and resetCommunity empties the map when
 * the town changes.
 */
#include "Community/CmtPlayersData.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Notifications.h"

CmtPlayersData* CmtPlayersData::sharedInstance() {
    return &engine::immortal<CmtPlayersData>();
}

void CmtPlayersData::setplayer(int userId, std::string_view nick, int unitId, int vip, int action, int x, int y) {
    switch (action) {
    case kActionEnter:
    case kActionAppear:
    case kActionMove:
    case kActionChangeTown: {
        // Indexing creates an empty slot for an unknown id, which is filled at once. For a known
        // player only the position changes; nick, vip and unit stay as first stored.
        engine::Retained<OtherCmtHeroInfo>& slot = m_players[userId];
        if (!slot) {
            slot = engine::make<OtherCmtHeroInfo>(userId, std::string(nick), vip, unitId);
        }
        slot->position = {static_cast<float>(x), static_cast<float>(y)};
        break;
    }
    case kActionLeave:
    case kActionGone:
        // The record goes before the note is posted, so an observer that asks player() for this id
        // gets null. The note is posted even when the id was not held.
        m_players.erase(userId);
        engine::postNotification(note::CMTMAP_REMOVEPLAYER_NOTE, engine::String::create(engine::format("%d", userId)));
        break;
    default:
        break;
    }
}

void CmtPlayersData::resetCommunity(int communityId) {
    m_communityId = communityId;
    m_players.clear();
}

OtherCmtHeroInfo* CmtPlayersData::player(int userId) const {
    const auto found = m_players.find(userId);
    return found == m_players.end() ? nullptr : found->second.get();
}
