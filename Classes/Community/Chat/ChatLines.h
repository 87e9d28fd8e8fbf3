#pragma once

#include <optional>
#include <string>

/// What the chat panel and the friend window do alike with what the player types, and when he leaves them.
namespace chat_lines {

/// A line is cut to this many characters.
inline constexpr int kMessageCharacters = 50;

/// The text without its leading and trailing spaces.
std::string trimmed(const std::string& text);
/// The typed text as it goes out: trimmed and cut to its length; none, after telling the player, when it holds a
/// sensitive word.
std::optional<std::string> outgoing(const std::string& typed);
/// The player leaves the chat: the unread counts of the town's buttons, or of the player without a town, go to 0.
void clearUnread();

} // namespace chat_lines
