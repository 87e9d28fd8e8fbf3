#include "Platform/CredentialStore.h"

#include "Engine/Core/Log.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

const SecretSchema* schema() {
    static const SecretSchema kSchema = {
        "com.velmor.corvane.Credential",
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &kSchema;
}

/// The keyring speaks over the session bus; without one, asking would only start a bus of its own or wait.
bool hasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

/// Logs why the keyring refused, never what was asked of it.
void logFailure(const char* what, GError* error) {
    if (error) {
        engine::log("credential store: %s failed: %s", what, error->message);
        g_error_free(error);
    }
}

} // namespace

bool CredentialStore::available() {
    return hasSessionBus();
}

bool CredentialStore::save(std::string_view key, std::string_view secret) {
    if (!hasSessionBus()) {
        return false;
    }
    const std::string name(key);
    const std::string value(secret);
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Corvane Trail",
                                                       value.c_str(), nullptr, &error, "key", name.c_str(), nullptr);
    logFailure("saving", error);
    return stored != FALSE;
}

std::optional<std::string> CredentialStore::load(std::string_view key) {
    if (!hasSessionBus()) {
        return std::nullopt;
    }
    const std::string name(key);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "key", name.c_str(), nullptr);
    logFailure("reading", error);
    if (!found) {
        return std::nullopt;
    }
    std::string secret(found);
    secret_password_free(found);
    return secret;
}

void CredentialStore::remove(std::string_view key) {
    if (!hasSessionBus()) {
        return;
    }
    const std::string name(key);
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "key", name.c_str(), nullptr);
    logFailure("removing", error);
}

} // namespace platform
