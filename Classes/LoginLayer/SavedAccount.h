#pragma once

#include <string>
#include <string_view>

/// The account the login screens remember on the device: the name and the remember-password switch in the user
/// defaults, the password only in the protected credential storage.
namespace SavedAccount {

inline constexpr const char* kUserNameKey = "UserName";
inline constexpr const char* kIsPasswordSaveKey = "IsPasswordSave";
inline constexpr const char* kPasswordKey = "Password";

/// Keeps the name and the switch, and the password when `savePassword` is set; otherwise forgets it.
void save(std::string_view name, bool savePassword, std::string_view password);
std::string userName();
bool isPasswordSave();
/// The kept password; empty when none is kept or there is no protected storage.
std::string password();

} // namespace SavedAccount
