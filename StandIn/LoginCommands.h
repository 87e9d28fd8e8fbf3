#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}
struct Saves;

/// The login web server's commands: accounts, zones and roles, the version, the notice and the first-recharge state,
/// and the SDK session check. Each takes the request's decoded query and gives the reply body.
class LoginCommands {
public:
    using Query = std::map<std::string, std::string, std::less<>>;
    struct Reply {
        std::string body;
        /// JSON for every command but the first-recharge state, which answers plain text.
        bool json = true;
    };
    /// The signature templates by command number (and "sid" for SDK sessions), read from the settings.
    struct Signing {
        std::map<std::string, std::string, std::less<>> templates;
        /// The payment notices' template, "payment.signature".
        std::string payment;
    };

    static Signing signingFromSettings(const platform::Settings& settings);

    LoginCommands(Saves& saves, Signing signing, uint16_t gamePort);

    Reply handle(const Query& query);
    Reply verifySession(std::string_view sid);

private:
    std::string registerAccount(const Query& query);
    std::string logIn(const Query& query);
    std::string platformLogIn(const Query& query);
    std::string selectZone(const Query& query);
    std::string createRole(const Query& query);
    std::string deleteRole(const Query& query);
    std::string firstRecharge(const Query& query);

    /// Whether `digest` is the MD5 of the command's template filled with `values`; `twice` takes the MD5 of that.
    bool signedBy(std::string_view command, std::string_view digest, const Query& values, bool twice = false) const;
    /// The reply of a successful log-in: the account's id and the zone list.
    std::string accountReply(uint32_t accountId, std::string_view name);

    Saves& m_saves;
    Signing m_signing;
    uint16_t m_gamePort;
};
