#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The device's protected storage for the one password the game remembers. It lives in the desktop's keyring;
/// without a keyring nothing is saved, and nothing ever falls back to a plain file.
class CredentialStore {
public:
    /// Keeps `secret` under `key`, replacing what was there; false when there is no keyring to keep it in.
    static bool save(std::string_view key, std::string_view secret);
    /// The secret kept under `key`; nothing when none is kept or there is no keyring.
    static std::optional<std::string> load(std::string_view key);
    /// Forgets the secret under `key`; a key without one is no fault.
    static void remove(std::string_view key);
    /// Whether a keyring can be reached at all.
    static bool available();
};

} // namespace platform
