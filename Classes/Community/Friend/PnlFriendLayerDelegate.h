#pragma once

#include "Network/Protocol/Records.h"

#include <vector>

/// What the friend list asks of the window that holds it: turning to a conversation or back, showing the requests
/// that wait for an answer, marking a new friend line, and starting a search.
class PnlFriendLayerDelegate {
public:
    virtual ~PnlFriendLayerDelegate() = default;
    /// x -950 turns to the conversation with the friend, (0, 0) back to the lists.
    virtual void FriendLayerScroll(int x, int y, int friendId, const char* name) = 0;
    /// Every friend-list reply hands over its requests, none included.
    virtual void FriendLayerShowFriendApply(const std::vector<friend_info_t>& requests) = 0;
    virtual void FriendLayerMessageUpdate() = 0;
    virtual void FriendLayerStartSearch() = 0;
};
