// The session's own replies: login, the login extension, the heartbeat; and the chat slots the login reads back.

#include "Network/OnlineManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Records.h"

#include <cstdio>

namespace {

/// The sender's unit id of a chat slot that was never written.
constexpr int32_t kDefaultUnitId = 1;

/// A JSON string: quotes and backslashes escaped, control characters as escapes, every other byte as it is.
std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\b':
            quoted += "\\b";
            break;
        case '\f':
            quoted += "\\f";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                quoted += engine::format("\\u%04x", static_cast<unsigned>(c));
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

} // namespace

messageBody OnlineManager::loadMessage(const char* store, int roleId, int slot, messageBody& record) {
    engine::UserDefault* defaults = engine::UserDefault::sharedInstance();
    const auto key = [&](const char* field) {
        return engine::format("%s%d", store, roleId) + field + std::to_string(slot);
    };
    record.sender_id = defaults->getIntegerForKey(key("MessageUserID"));
    record.time = defaults->getIntegerForKey(key("MessageTime"));
    record.sender_name = defaults->getStringForKey(key("MessageNick"));
    record.sender_level = defaults->getIntegerForKey(key("MessageLevel"));
    record.sender_unit_id = defaults->getIntegerForKey(key("MessageUnitID"), kDefaultUnitId);
    record.sender_vip_level = defaults->getIntegerForKey(key("MessageVipLevel"));
    record.channel_id = defaults->getIntegerForKey(key("MessageChannelID"));
    record.target_id = defaults->getIntegerForKey(key("MessageTargetID"));
    record.text = defaults->getStringForKey(key("MessageMsg"));
    return record;
}

std::string OnlineManager::loginGameRoleText(int level, uint32_t roleId, std::string_view roleName, int zone) {
    // Built by hand: the store SDK expects the members in this order.
    const std::string zoneName = engine::format("霜岭%d区", zone + 1);
    return engine::format("{\"roleLevel\":%d,\"roleId\":\"%u\",\"roleName\":", level, roleId) + jsonString(roleName) +
           engine::format(",\"zoneId\":%d,\"zoneName\":", zone) + jsonString(zoneName) + "}";
}
