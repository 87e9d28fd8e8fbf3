// The developer's grants of items and currencies, honoured only when the server is started to allow them.

#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

namespace developer {

// Adds an item or currency to the requester's own role, with item_id choosing the route: ids above
// rewards::kLast go into the bag through addToBag, while the others change the loaded role and
// need the save that follows.
GameReply grant(GameRequest& request) {
    cli_user_cheat_item_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    std::optional<Roles::Role> role = request.saves.roles.load(request.connection.roleId);
    // A count of zero or less stops here, because the cast below would turn -1 into 4294967295.
    if (!role || in.count <= 0) {
        return refuse(code::kBadData);
    }
    const auto count = static_cast<uint32_t>(in.count);
    if (in.item_id > rewards::kLast) {
        return request.saves.roles.addToBag(role->id, in.item_id, count, role->bagCapacity) ? GameReply{}
                                                                                            : refuse(code::kBagFull);
    }
    if (!rewards::grant(*role, in.item_id, count)) {
        return refuse(code::kBadData);
    }
    if (!request.saves.roles.save(*role)) {
        return refuse(code::kBadData);
    }
    return {};
}

} // namespace developer
