#pragma once

#include "Community/OtherCmtHeroInfo.h"
#include "Engine/Core/Retained.h"

#include <map>
#include <string_view>

/// The other players standing in the hero's town, kept for the whole run so that a new town map shows them at once.
class CmtPlayersData : public engine::Object {
public:
    /// What a position record asks of a player.
    enum Action : int {
        kActionEnter = 1,
        kActionLeave = 2,
        kActionAppear = 3,
        kActionGone = 4,
        kActionMove = 5,
        kActionChangeTown = 10,
    };

    static CmtPlayersData* sharedInstance();

    /// Applies one reported action: an arrival or move places the player, a departure removes him and is announced
    /// with his id as text; any other action changes nothing.
    void setplayer(int userId, std::string_view nick, int unitId, int vip, int action, int x, int y);

    /// The town whose players are held; 0 before the first report.
    int getCommunityId() const { return m_communityId; }
    /// Takes another town, forgetting every player of the one before.
    void resetCommunity(int communityId);

    /// The player of that user id, or null.
    OtherCmtHeroInfo* player(int userId) const;
    const std::map<int, engine::Retained<OtherCmtHeroInfo>>& players() const { return m_players; }

private:
    std::map<int, engine::Retained<OtherCmtHeroInfo>> m_players;
    int m_communityId = 0;
};
