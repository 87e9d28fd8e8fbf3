#pragma once

#include <map>

struct messageBody;

// The chat histories of the world, friend and private channels: a fixed ring of slots per player, kept in memory by
// the player state and written through to the user defaults so that it outlives the session.
namespace CommonUtility {

/// The slots of each channel's history.
inline constexpr int kChatHistorySlots = 50;

/// Puts `message` into the lowest free slot, or over the least recent message when every slot is taken, and saves
/// that slot under the store name ("Global", "Friend" or "Talk") and the owner's role id.
void insertMessage(std::map<int, messageBody>& history, const char* storeName, int ownerId, messageBody& message,
                   int slots);
/// Writes the slot's nine entries to the user defaults.
void saveMessage(const char* storeName, int ownerId, int slot, messageBody& message);

} // namespace CommonUtility
