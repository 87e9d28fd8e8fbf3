/*
 * Runs the login dialogue with the server, from version check and notice through account, zone and
 * role. Each sender fills a dictionary, signs it where the command needs it and passes it to send
 * with its reply handler. The handler calls parseRequest first, checks that the screen it expects
 * is still on show, and then stores data and moves LoginController to the next screen. Later
 * commands rely on earlier ones: the signed zone and role commands use the account id stored by
 * enterZoneList, and createRole uses the zone kept by selectServer.
 */
#include "LoginLayer/KvHttpLogin.h"

#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TextTemplate.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/UserDefault.h"
#include "LoginLayer/KvHttpBridge.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/LoginRoleData.h"
#include "LoginLayer/PnlCreateRoleLayer.h"
#include "LoginLayer/PnlLoginLayer.h"
#include "LoginLayer/PnlRegistLayer.h"
#include "LoginLayer/PnlSelectRoleLayer.h"
#include "LoginLayer/PnlSelectServerLayer.h"
#include "LoginLayer/PnlStartLayer.h"
#include "LoginLayer/SavedAccount.h"
#include "Platform/Analytics.h"
#include "Platform/Settings.h"
#include "Player/UserData.h"

#include <json/json.h>

#include <limits>

using engine::Dictionary;
using engine::HttpResponse;
using Values = std::map<std::string, std::string, std::less<>>;

namespace {

constexpr const char* kAnalyticsPlatform = "Ucgame";
constexpr const char* kRoleIndexKey = "role_index";

/// The screen on show when it is of the kind a reply expects; null once the flow has moved on or left the login.
template <class Screen>
Screen* screenOnShow() {
    // A reply can arrive after the login has ended. sharedInstance would then build a new
    // controller and load its hero sheets, so only an existing one is asked for.
    LoginController* flow = LoginController::existingInstance();
    return flow ? dynamic_cast<Screen*>(flow->getCurrentLayer()) : nullptr;
}

/// Whether an account reply still has a screen to move on from: the start, account, register or zone screens.
bool accountScreenOnShow() {
    return screenOnShow<PnlStartLayer>() || screenOnShow<PnlLoginLayer>() || screenOnShow<PnlRegistLayer>() ||
           screenOnShow<PnlSelectServerLayer>();
}

// Every parameter is stored as an engine::String because getPostFields writes values of other
// kinds as empty.
void put(Dictionary* parameters, const char* name, std::string value) {
    parameters->set(name, engine::String::create(std::move(value)));
}

std::string number(int64_t value) {
    return std::to_string(value);
}

// A signed command calls this once and uses the same text in the digest and in its time parameter;
// two calls could fall in different seconds and make them disagree.
std::string now() {
    return number(engine::Clock::current().unixTime());
}

// Holds the account of the last successful account reply, so commands that use it must come after
// enterZoneList.
std::string accountId() {
    return number(UserData::sharedInstance()->accountId);
}

} // namespace

KvHttpLogin* KvHttpLogin::getInstance() {
    return &engine::immortal<KvHttpLogin>();
}

std::string KvHttpLogin::fillTemplate(std::string_view pattern, const Values& values) {
    return engine::fillTemplate(pattern, values);
}

// The template is looked up by command number, for example login.signatures.802 for kSelectZone. A
// missing template is only logged: the digest is still made from what getString returns, and the
// request still goes out.
std::string KvHttpLogin::sign(int command, const Values& values) {
    const std::string key = "login.signatures." + number(command);
    const platform::Settings* settings = platform::Settings::sharedSettings();
    if (!settings->has(key)) {
        engine::log("no signature template for command %d", command);
    }
    return engine::md5Hex(fillTemplate(settings->getString(key), values));
}

// The spinner shown here is removed by parseRequest, so every handler has to call that before it
// can return.
void KvHttpLogin::send(Dictionary* parameters, void (KvHttpLogin::*handler)(HttpResponse*)) {
    KvTopLayer::getInstance()->ShowWaiting();
    KvHttpBridge::getInstance()->sendData(parameters, {this, handler});
}

void KvHttpLogin::regist(const std::string& name, const std::string& password, const std::string& email) {
    // Both are kept until the reply, because registComplete logs in with them when the name is
    // already taken.
    m_accountName = name;
    m_password = password;
    Dictionary* parameters = Dictionary::create();
    put(parameters, "cmdid", number(kRegister));
    put(parameters, "username", name);
    // Registration sends the plain MD5 of the password, whereas login sends a signature made over
    // that MD5, the name and the time.
    put(parameters, "passwd", engine::md5Hex(password));
    put(parameters, "email", email);
    put(parameters, "time", now());
    send(parameters, &KvHttpLogin::registComplete);
}

void KvHttpLogin::login(const std::string& name, const std::string& password) {
    m_accountName = name;
    const std::string time = now();
    Dictionary* parameters = Dictionary::create();
    put(parameters, "cmdid", number(kLogIn));
    put(parameters, "username", name);
    put(parameters, "passwd",
        sign(kLogIn, {{"username", name}, {"passwordMd5", engine::md5Hex(password)}, {"time", time}}));
    put(parameters, "time", time);
    send(parameters, &KvHttpLogin::loginComplete);
}

// Logs in by name alone, without a password, and shares loginComplete with the ordinary login.
void KvHttpLogin::login91(const std::string& name) {
    m_accountName = name;
    const std::string time = now();
    Dictionary* parameters = Dictionary::create();
    put(parameters, "cmdid", number(kPlatformLogIn));
    put(parameters, "username", name);
    put(parameters, "time", time);
    // The signature is hashed a second time here, unlike in the other signed commands.
    put(parameters, "session", engine::md5Hex(sign(kPlatformLogIn, {{"username", name}, {"time", time}})));
    send(parameters, &KvHttpLogin::loginComplete);
}

void KvHttpLogin::selectServer(int zoneId, const char*, int) {
    // Kept before the server answers, since createRole takes its zone from here and has no zone
    // parameter. The two unnamed parameters are ignored.
    m_zoneId = zoneId;
    const std::string time = now();
    const std::string user = accountId();
    Dictionary* parameters = Dictionary::create();
    put(parameters, "zone_id", number(zoneId));
    put(parameters, "cmdid", number(kSelectZone));
    put(parameters, "user_id", user);
    put(parameters, "session", sign(kSelectZone, {{"userId", user}, {"zoneId", number(zoneId)}, {"time", time}}));
    put(parameters, "time", time);
    send(parameters, &KvHttpLogin::selectComplete);
}

// Needs an earlier selectServer for the zone. The nick is signed as typed; percent-encoding
// happens only later, when getPostFields writes the query.
void KvHttpLogin::createRole(const std::string& nick, int roleType) {
    const std::string time = now();
    const std::string user = accountId();
    Dictionary* parameters = Dictionary::create();
    put(parameters, "cmdid", number(kCreateRole));
    put(parameters, "zone_id", number(m_zoneId));
    put(parameters, "user_id", user);
    put(parameters, "role_type", number(roleType));
    put(parameters, "role_nick", nick);
    put(parameters, "session",
        sign(kCreateRole, {{"userId", user},
                           {"zoneId", number(m_zoneId)},
                           {"roleType", number(roleType)},
                           {"roleNick", nick},
                           {"time", time}}));
    put(parameters, "time", time);
    send(parameters, &KvHttpLogin::createComplete);
}

// Takes the zone from its caller and leaves the one kept for createRole unchanged.
void KvHttpLogin::delectRole(int zoneId, const char*, int, int roleId) {
    const std::string time = now();
    const std::string user = accountId();
    Dictionary* parameters = Dictionary::create();
    put(parameters, "zone_id", number(zoneId));
    put(parameters, "role_id", number(roleId));
    put(parameters, "cmdid", number(kDeleteRole));
    put(parameters, "user_id", user);
    put(parameters, "session",
        sign(kDeleteRole, {{"userId", user}, {"zoneId", number(zoneId)}, {"roleId", number(roleId)}, {"time", time}}));
    put(parameters, "time", time);
    send(parameters, &KvHttpLogin::delectRoleComplete);
}

// Like getVersion, this sends only the command number: no account is needed, so it can run before
// any login.
void KvHttpLogin::getNotice() {
    Dictionary* parameters = Dictionary::create();
    put(parameters, "cmdid", number(kNotice));
    send(parameters, &KvHttpLogin::getNoticeComplete);
}

void KvHttpLogin::getVersion() {
    Dictionary* parameters = Dictionary::create();
    put(parameters, "cmdid", number(kVersion));
    send(parameters, &KvHttpLogin::getVersionComplete);
}

engine::Array* KvHttpLogin::getServerListArray(const Json::Value& reply) {
    LoginController* flow = LoginController::sharedInstance();
    // Clearing puts a new array in place of the old one, so the list must be fetched after it, not
    // before.
    flow->clearZoneList();
    engine::Array* zones = flow->getZoneList();
    // Zones come as flat numbered members: a Count of 2 reads zone_id_0 to zone_state_0 and then
    // zone_id_1 to zone_state_1. Without a Count the list stays empty; a missing number in a zone
    // becomes 0 and a missing name empty text.
    const int count = loginjson::integer(reply, "Count");
    for (int i = 0; i < count; ++i) {
        Dictionary* zone = Dictionary::create();
        const std::string index = number(i);
        put(zone, "zone_id", number(loginjson::integer(reply, ("zone_id_" + index).c_str())));
        put(zone, "zone_name", loginjson::text(reply, ("zone_name_" + index).c_str()));
        put(zone, "zone_state", number(loginjson::integer(reply, ("zone_state_" + index).c_str())));
        zones->add(zone);
    }
    return zones;
}

void KvHttpLogin::enterZoneList(const Json::Value& reply) {
    // Stored before the zone screen opens, because choosing a zone there signs its request with
    // this id.
    UserData::sharedInstance()->accountId = static_cast<uint32_t>(loginjson::integer(reply, "user_id"));
    engine::Array* zones = getServerListArray(reply);
    // pushLayer gives null when there is no container; the zones then stay in the controller
    // without a screen.
    auto* list = dynamic_cast<PnlSelectServerLayer*>(LoginController::sharedInstance()->pushLayer(kLoginSelectServer));
    if (list) {
        list->setServerList(zones, loginjson::integer(reply, "last_zone_id"));
    }
}

void KvHttpLogin::registComplete(HttpResponse* response) {
    Json::Value reply;
    // Parsed before the screen check, so that the spinner goes away even when the player has moved
    // on.
    const int code = KvHttpBridge::parseRequest(&reply, response);
    if (!accountScreenOnShow()) {
        return;
    }
    // A taken name may be the player's own account, so the same name and password are tried as a
    // login. parseRequest stays silent on this code; if the login fails too, loginComplete's call
    // reports that failure.
    if (code == KvHttpBridge::kNameTaken) {
        login(m_accountName, m_password);
        return;
    }
    if (code != KvHttpBridge::kSuccess) {
        return;
    }
    MobClickCpp::setUserInfo(m_accountName, 0, 0, kAnalyticsPlatform);
    SavedAccount::save(m_accountName, true, m_password);
    enterZoneList(reply);
}

void KvHttpLogin::loginComplete(HttpResponse* response) {
    Json::Value reply;
    // parseRequest stands first in the condition so that it runs whatever screen is on show.
    if (KvHttpBridge::parseRequest(&reply, response) != KvHttpBridge::kSuccess || !accountScreenOnShow()) {
        return;
    }
    MobClickCpp::setUserInfo(loginjson::text(reply, "username"), 0, 0, kAnalyticsPlatform);
    enterZoneList(reply);
}

// Keeps the zone's address and then chooses the next screen by the number of roles: none leads to
// role creation, a valid number to role selection, and anything else stays on the zone screen.
void KvHttpLogin::selectComplete(HttpResponse* response) {
    Json::Value reply;
    const int code = KvHttpBridge::parseRequest(&reply, response);
    LoginController* flow = LoginController::existingInstance();
    if (!flow) {
        return;
    }
    // The roles were those of the zone asked before; whatever this reply says, they are no longer known.
    flow->cleanRoleArray();
    if (code != KvHttpBridge::kSuccess || !screenOnShow<PnlSelectServerLayer>()) {
        return;
    }
    m_zoneIp = loginjson::text(reply, "zone_ip");
    const int port = loginjson::integer(reply, "zone_port");
    // A port outside 1 to 65535 is stored as 0 instead of being cut to 16 bits: 70000 would
    // otherwise turn into 4464.
    m_zonePort = port > 0 && port <= std::numeric_limits<uint16_t>::max() ? static_cast<uint16_t>(port) : 0;

    // The fallback is -1, not 0, so a reply without a count is not taken for an account without
    // roles and sent to role creation.
    const int count = loginjson::integer(reply, "role_count", -1);
    if (count == 0) {
        flow->pushLayer(kLoginCreateRole);
        return;
    }
    if (count < 1 || count > static_cast<int>(LoginController::kMaxRoles)) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::string slot = number(i);
        LoginRoleData* role = LoginRoleData::create();
        // The role has to be in the list first, since setLoginRoleData finds it by index. Slot i
        // matches the list position only because the roles were cleared above.
        flow->addRole(role);
        flow->setLoginRoleData(loginjson::integer(reply, ("role_type_" + slot).c_str()),
                               loginjson::integer(reply, ("role_id_" + slot).c_str()),
                               loginjson::text(reply, ("nick_" + slot).c_str()), i);
        // This key has no underscore: level0 stands beside nick_0. A role without a level counts
        // as level 1.
        role->setLv(loginjson::integer(reply, ("level" + slot).c_str(), 1));
    }
    if (auto* roles = dynamic_cast<PnlSelectRoleLayer*>(flow->pushLayer(kLoginSelectRole))) {
        roles->setUser();
    }
}

void KvHttpLogin::createComplete(HttpResponse* response) {
    Json::Value reply;
    if (KvHttpBridge::parseRequest(&reply, response) != KvHttpBridge::kSuccess || !screenOnShow<PnlCreateRoleLayer>()) {
        return;
    }
    LoginController* flow = LoginController::sharedInstance();
    // The limit is checked again here because addRole itself does not enforce one.
    if (flow->roleCount() >= LoginController::kMaxRoles) {
        return;
    }
    LoginRoleData* role = LoginRoleData::create();
    // Only the id is read from the reply; the type and name are those the controller saved from
    // the creation screen.
    role->setRoleType(flow->getSaveRoleType());
    role->setRoleName(flow->getsaveRoleName());
    role->setRoleId(loginjson::integer(reply, "role_id", -1));
    flow->addRole(role);
    // Written after the role is added, so it is the new role's position counted from 1: with two
    // roles before, 3 is stored.
    engine::UserDefault::sharedInstance()->setIntegerForKey(kRoleIndexKey, static_cast<int32_t>(flow->roleCount()));
    if (auto* roles = dynamic_cast<PnlSelectRoleLayer*>(flow->pushLayer(kLoginSelectRole))) {
        roles->setUser();
    }
}

void KvHttpLogin::delectRoleComplete(HttpResponse* response) {
    // Only the code matters here, so no JSON is asked for. The list on screen changes only after
    // the server has confirmed the deletion.
    const int code = KvHttpBridge::parseRequest(nullptr, response);
    auto* roles = screenOnShow<PnlSelectRoleLayer>();
    if (code == KvHttpBridge::kSuccess && roles) {
        roles->roleDeleted();
    }
}

void KvHttpLogin::getNoticeComplete(HttpResponse* response) {
    Json::Value reply;
    const int code = KvHttpBridge::parseRequest(&reply, response);
    if (!screenOnShow<PnlStartLayer>() && !screenOnShow<PnlLoginLayer>()) {
        return;
    }
    // The account screen opens whatever the code, so a failed notice does not hold up the login;
    // only the notice text depends on success.
    auto* account = dynamic_cast<PnlLoginLayer*>(LoginController::sharedInstance()->pushLayer(kLoginAccount));
    const std::string content = loginjson::text(reply, "content");
    if (account && code == KvHttpBridge::kSuccess && !content.empty()) {
        account->initNotice(content.c_str());
    }
}

void KvHttpLogin::getVersionComplete(HttpResponse* response) {
    Json::Value reply;
    if (KvHttpBridge::parseRequest(&reply, response) != KvHttpBridge::kSuccess) {
        return;
    }
    if (PnlStartLayer* start = screenOnShow<PnlStartLayer>()) {
        // The texts are temporaries that live until this call returns, so CheckVersion has to copy
        // whatever it wants to keep.
        start->CheckVersion(loginjson::text(reply, "version").c_str(), loginjson::text(reply, "url").c_str(),
                            loginjson::text(reply, "md5").c_str());
    }
}
