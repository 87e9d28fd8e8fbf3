/*
 * Writes the remembered login and reads it back, with one fixed key per value, so a later save
 * replaces the earlier account.
 */
#include "LoginLayer/SavedAccount.h"

#include "Engine/Services/UserDefault.h"
#include "Platform/CredentialStore.h"

namespace SavedAccount {

void save(std::string_view name, bool savePassword, std::string_view password) {
    engine::UserDefault* defaults = engine::UserDefault::sharedInstance();
    defaults->setStringForKey(kUserNameKey, name);
    defaults->setBoolForKey(kIsPasswordSaveKey, savePassword);
    // An empty password counts as none: with the switch on and "" given, the switch is stored as
    // true but any password kept earlier is removed.
    if (savePassword && !password.empty()) {
        platform::CredentialStore::save(kPasswordKey, password);
    } else {
        platform::CredentialStore::remove(kPasswordKey);
    }
}

std::string userName() {
    return engine::UserDefault::sharedInstance()->getStringForKey(kUserNameKey);
}

bool isPasswordSave() {
    // Reads as true until a first save has written the switch.
    return engine::UserDefault::sharedInstance()->getBoolForKey(kIsPasswordSaveKey, true);
}

std::string password() {
    return platform::CredentialStore::load(kPasswordKey).value_or(std::string());
}

} // namespace SavedAccount
