#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace engine {
class Array;
class Dictionary;
class HttpResponse;
class Node;
} // namespace engine

/// The login server's commands: one sender and one reply handler each, and what later steps need of the replies
/// (the zone's game-server address, the account name and the password of a registration, the chosen zone).
class KvHttpLogin : public engine::Object {
public:
    // The commands.
    static constexpr int kRegister = 800;
    static constexpr int kLogIn = 801;
    static constexpr int kSelectZone = 802;
    static constexpr int kCreateRole = 803;
    static constexpr int kPlatformLogIn = 805;
    static constexpr int kDeleteRole = 808;
    static constexpr int kNotice = 810;
    static constexpr int kVersion = 811;
    static constexpr int kFirstRecharge = 812;

    static KvHttpLogin* getInstance();

    void regist(const std::string& name, const std::string& password, const std::string& email);
    void login(const std::string& name, const std::string& password);
    void login91(const std::string& name);
    void selectServer(int zoneId, const char* = nullptr, int = 0);
    void createRole(const std::string& nick, int roleType);
    void delectRole(int zoneId, const char*, int, int roleId);
    void getNotice();
    void getVersion();

    void registComplete(engine::HttpResponse* response);
    void loginComplete(engine::HttpResponse* response);
    void selectComplete(engine::HttpResponse* response);
    void createComplete(engine::HttpResponse* response);
    void delectRoleComplete(engine::HttpResponse* response);
    void getNoticeComplete(engine::HttpResponse* response);
    void getVersionComplete(engine::HttpResponse* response);

    /// Fills the controller's zone list from a login reply and returns it.
    engine::Array* getServerListArray(const Json::Value& reply);

    const std::string& getZoneIp() const { return m_zoneIp; }
    uint16_t getZonePort() const { return m_zonePort; }
    int getZoneId() const { return m_zoneId; }

    /// The digest of the command's signature template, from the settings, filled with the values: every
    /// "{name}" becomes the value of that name.
    static std::string sign(int command, const std::map<std::string, std::string, std::less<>>& values);
    /// The template with every "{name}" replaced by its value, as `engine::fillTemplate` fills it.
    static std::string fillTemplate(std::string_view pattern,
                                    const std::map<std::string, std::string, std::less<>>& values);

private:
    /// Shows the spinner and sends the command's parameters.
    void send(engine::Dictionary* parameters, void (KvHttpLogin::*handler)(engine::HttpResponse*));
    /// What the 800, 801 and 805 replies share: the account, its zones and the zone list screen.
    void enterZoneList(const Json::Value& reply);

    std::string m_zoneIp;
    uint16_t m_zonePort = 0;
    std::string m_accountName;
    std::string m_password;
    int m_zoneId = 0;
};
