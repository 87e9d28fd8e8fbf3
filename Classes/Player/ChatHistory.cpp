#include "Player/ChatHistory.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Records.h"

#include <optional>
#include <string>
#include <string_view>

namespace CommonUtility {
namespace {

std::optional<int> lowestFreeSlot(const std::map<int, messageBody>& history, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
        if (!history.contains(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

/// The slot of the least recent message; a time of 0 never holds the choice, and ties keep the lower slot.
int leastRecentSlot(const std::map<int, messageBody>& history, int slots) {
    int candidate = 0;
    for (int slot = 1; slot < slots; ++slot) {
        const auto candidateTime = static_cast<uint32_t>(history.at(candidate).time);
        const auto time = static_cast<uint32_t>(history.at(slot).time);
        if (time < candidateTime || candidateTime == 0) {
            candidate = slot;
        }
    }
    return candidate;
}

} // namespace

void insertMessage(std::map<int, messageBody>& history, const char* storeName, int ownerId, messageBody& message,
                   int slots) {
    if (slots <= 0) {
        return;
    }
    // A free slot is filled first, so a history restored with gaps closes them before anything is overwritten.
    const std::optional<int> free = lowestFreeSlot(history, slots);
    const int slot = free ? *free : leastRecentSlot(history, slots);
    history[slot] = message;
    saveMessage(storeName, ownerId, slot, message);
}

void saveMessage(const char* storeName, int ownerId, int slot, messageBody& message) {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    // Each key is the store name, the owner's role id, the field and the slot: "Global1234MessageNick3".
    const auto key = [&](std::string_view field) {
        return engine::format("%s%d", storeName, ownerId) + std::string(field) + std::to_string(slot);
    };
    store->setIntegerForKey(key("MessageUserID"), message.sender_id);
    store->setIntegerForKey(key("MessageTime"), message.time);
    store->setStringForKey(key("MessageNick"), message.sender_name);
    store->setIntegerForKey(key("MessageLevel"), message.sender_level);
    store->setIntegerForKey(key("MessageUnitID"), message.sender_unit_id);
    store->setIntegerForKey(key("MessageVipLevel"), message.sender_vip_level);
    store->setIntegerForKey(key("MessageChannelID"), message.channel_id);
    store->setIntegerForKey(key("MessageTargetID"), message.target_id);
    store->setStringForKey(key("MessageMsg"), message.text);
}

} // namespace CommonUtility
