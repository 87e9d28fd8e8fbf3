/*
 * Turns a decoded login query into a reply body: the text of cmdid picks a handler, which checks
 * its fields, works on the shared saves and writes a result code with any data. A client registers
 * or logs in and gets the zone list, selects a zone to learn the game server's address and its
 * roles there, and can then create or delete roles. Log-in, zone and role commands and SDK
 * sessions must match a digest made from a settings template, so the templates are needed before
 * those commands can succeed.
 */
#include "StandIn/LoginCommands.h"

#include "Engine/Core/Digest.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TextTemplate.h"
#include "Platform/Settings.h"
#include "StandIn/GameCommands.h"
#include "StandIn/Saves.h"

#include <json/json.h>

#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace {

// Result codes the client knows the texts of.
constexpr int kSuccess = 0;
constexpr int kNameTaken = 1100;
constexpr int kNoSuchUser = 1101;
constexpr int kWrongPassword = 1103;
constexpr int kSystemError = 10006;
constexpr int kBadRequest = 10007;
constexpr int kBadData = 10009;
constexpr int kLimitReached = 10029;

constexpr std::string_view kRegister = "800";
constexpr std::string_view kLogIn = "801";
constexpr std::string_view kSelectZone = "802";
constexpr std::string_view kCreateRole = "803";
constexpr std::string_view kPlatformLogIn = "805";
constexpr std::string_view kDeleteRole = "808";
constexpr std::string_view kNotice = "810";
constexpr std::string_view kVersion = "811";
constexpr std::string_view kFirstRecharge = "812";
constexpr std::string_view kSessionTemplate = "sid";

constexpr size_t kDigestLength = 32;
constexpr size_t kMaxNameBytes = 64;
/// The game server keeps a role's name in 32 bytes.
constexpr size_t kMaxNickBytes = 31;
constexpr uint32_t kFirstProfession = 1;
constexpr uint32_t kLastProfession = 3;
/// The current build's version, which the start screen compares with its own.
constexpr const char* kCurrentVersion = "106";
constexpr const char* kNoticeText = "欢迎来到本地服务器。此服务器只供单机游玩与测试。";
// The client is told to connect here for the game, so the game server has to run on the client's
// own machine.
constexpr const char* kGameHost = "127.0.0.1";

struct Zone {
    uint32_t id;
    const char* name;
    /// 1 recommended, 2 busy, else plain.
    int state;
};
constexpr std::array kZones = {Zone{1, "霜岭1区", 1}, Zone{2, "霜岭2区", 0}};

bool zoneExists(uint32_t id) {
    for (const Zone& zone : kZones) {
        if (zone.id == id) {
            return true;
        }
    }
    return false;
}

// Empty indentation keeps the reply on one line, and emitUTF8 writes Chinese text as it is, not as
// escapes.
std::string written(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string result(int code) {
    Json::Value reply;
    reply["result"] = code;
    return written(reply);
}

// A missing name and an empty value both give an empty view. The view points into the query, so it
// must not outlive it.
std::string_view valueOf(const LoginCommands::Query& query, std::string_view name) {
    const auto found = query.find(name);
    return found != query.end() ? std::string_view(found->second) : std::string_view();
}

// Only a whole decimal number that fits 32 bits passes: "12a" stops before the end, "-1" does not
// parse and "4294967296" overflows, so each gives nullopt.
std::optional<uint32_t> numberOf(const LoginCommands::Query& query, std::string_view name) {
    const std::string_view text = valueOf(query, name);
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

bool isDigest(std::string_view text) {
    if (text.size() != kDigestLength) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// The limit counts bytes, not characters: a 31-byte nick has room for ten Chinese characters of
// three UTF-8 bytes each. A zero byte is refused, as C string code would end the name there.
bool isName(std::string_view text, size_t limit) {
    return !text.empty() && text.size() <= limit && text.find('\0') == std::string_view::npos;
}

} // namespace

// Copies only the templates that the settings hold. A command left out has no entry in the map,
// and signedBy then refuses it, so a missing setting turns the command off.
LoginCommands::Signing LoginCommands::signingFromSettings(const platform::Settings& settings) {
    Signing signing;
    for (const std::string_view command :
         {kLogIn, kSelectZone, kCreateRole, kPlatformLogIn, kDeleteRole, kSessionTemplate}) {
        const std::string key = "login.signatures." + std::string(command);
        if (settings.has(key)) {
            signing.templates[std::string(command)] = settings.getString(key);
        }
    }
    if (settings.has("payment.signature")) {
        signing.payment = settings.getString("payment.signature");
    }
    return signing;
}

LoginCommands::LoginCommands(Saves& saves, Signing signing, uint16_t gamePort)
    : m_saves(saves), m_signing(std::move(signing)), m_gamePort(gamePort) {}

// Fills the command's template with the values, takes the MD5 and compares it with the client's
// digest. The values must carry the names the template uses and the text the client signed, or the
// two digests differ.
bool LoginCommands::signedBy(std::string_view command, std::string_view digest, const Query& values, bool twice) const {
    const auto pattern = m_signing.templates.find(command);
    // Without its template a command cannot be signed, so nothing passes.
    if (pattern == m_signing.templates.end() || !isDigest(digest)) {
        return false;
    }
    std::string expected = engine::md5Hex(engine::fillTemplate(pattern->second, values));
    // The second pass hashes the hex text of the first digest, not its raw bytes.
    if (twice) {
        expected = engine::md5Hex(expected);
    }
    return engine::sameDigest(expected, digest);
}

// The command is compared as text, so "0801" matches none and gets kBadRequest, as does a query
// without cmdid.
LoginCommands::Reply LoginCommands::handle(const Query& query) {
    const std::string_view command = valueOf(query, "cmdid");
    if (command == kRegister) {
        return {registerAccount(query)};
    }
    if (command == kLogIn) {
        return {logIn(query)};
    }
    if (command == kPlatformLogIn) {
        return {platformLogIn(query)};
    }
    if (command == kSelectZone) {
        return {selectZone(query)};
    }
    if (command == kCreateRole) {
        return {createRole(query)};
    }
    if (command == kDeleteRole) {
        return {deleteRole(query)};
    }
    if (command == kNotice) {
        Json::Value reply;
        reply["result"] = kSuccess;
        reply["content"] = kNoticeText;
        return {written(reply)};
    }
    if (command == kVersion) {
        Json::Value reply;
        reply["result"] = kSuccess;
        reply["version"] = kCurrentVersion;
        reply["url"] = "";
        reply["md5"] = "";
        return {written(reply)};
    }
    if (command == kFirstRecharge) {
        return {firstRecharge(query), false};
    }
    return {result(kBadRequest)};
}

// Registration and both log-ins end here once they have an account. The session opens with zone 0,
// as no zone is chosen yet; selectZone opens one again with the chosen zone.
std::string LoginCommands::accountReply(uint32_t accountId, std::string_view name) {
    const std::optional<Accounts::Account> account = m_saves.accounts.findById(accountId);
    m_saves.accounts.openSession(accountId, 0, m_saves.now());
    Json::Value reply;
    reply["result"] = kSuccess;
    reply["user_id"] = accountId;
    reply["username"] = std::string(name);
    reply["last_zone_id"] = account ? account->lastZone : 0;
    reply["Count"] = static_cast<int>(kZones.size());
    for (size_t i = 0; i < kZones.size(); ++i) {
        reply[engine::format("zone_id_%zu", i)] = kZones[i].id;
        reply[engine::format("zone_name_%zu", i)] = kZones[i].name;
        reply[engine::format("zone_state_%zu", i)] = kZones[i].state;
    }
    return written(reply);
}

// Here passwd is the MD5 of the password itself, which goes to the new account. A successful
// registration also logs the account in, with the same reply as logIn.
std::string LoginCommands::registerAccount(const Query& query) {
    const std::string_view name = valueOf(query, "username");
    const std::string_view passwordMd5 = valueOf(query, "passwd");
    if (!isName(name, kMaxNameBytes) || !isDigest(passwordMd5)) {
        return result(kBadRequest);
    }
    if (m_saves.accounts.findByName(name)) {
        return result(kNameTaken);
    }
    const std::optional<uint32_t> id = m_saves.accounts.create(name, passwordMd5, valueOf(query, "email"));
    // Two registrations of one name at once: the second finds it taken.
    if (!id) {
        return result(m_saves.accounts.findByName(name) ? kNameTaken : kSystemError);
    }
    return accountReply(*id, name);
}

// The account is loaded before the signature check because its stored password digest is one of
// the signed values. Here passwd carries the signature, not the password's digest as in
// registerAccount.
std::string LoginCommands::logIn(const Query& query) {
    const std::string_view name = valueOf(query, "username");
    const std::optional<Accounts::Account> account = m_saves.accounts.findByName(name);
    if (!account) {
        return result(kNoSuchUser);
    }
    const Query values = {{"username", std::string(name)},
                          {"passwordMd5", account->passwordMd5},
                          {"time", std::string(valueOf(query, "time"))}};
    if (!signedBy(kLogIn, valueOf(query, "passwd"), values)) {
        return result(kWrongPassword);
    }
    return accountReply(account->id, name);
}

// This signature needs no stored password, so it is checked before the account is looked up, and
// kNoSuchUser goes only to a signed request. An unknown name does not create an account.
std::string LoginCommands::platformLogIn(const Query& query) {
    const std::string_view name = valueOf(query, "username");
    const Query values = {{"username", std::string(name)}, {"time", std::string(valueOf(query, "time"))}};
    if (!signedBy(kPlatformLogIn, valueOf(query, "session"), values, true)) {
        return result(kWrongPassword);
    }
    const std::optional<Accounts::Account> account = m_saves.accounts.findByName(name);
    if (!account) {
        return result(kNoSuchUser);
    }
    return accountReply(account->id, name);
}

// Signature, account and zone are checked in that order before the zone is stored and the session
// opened, so a refused request changes neither.
std::string LoginCommands::selectZone(const Query& query) {
    const std::optional<uint32_t> accountId = numberOf(query, "user_id");
    const std::optional<uint32_t> zoneId = numberOf(query, "zone_id");
    if (!accountId || !zoneId) {
        return result(kBadRequest);
    }
    // The numbers are signed as parsed and written again, so "007" in the query is signed as "7".
    const Query values = {{"userId", std::to_string(*accountId)},
                          {"zoneId", std::to_string(*zoneId)},
                          {"time", std::string(valueOf(query, "time"))}};
    if (!signedBy(kSelectZone, valueOf(query, "session"), values)) {
        return result(kWrongPassword);
    }
    if (!m_saves.accounts.findById(*accountId)) {
        return result(kNoSuchUser);
    }
    if (!zoneExists(*zoneId)) {
        return result(kBadData);
    }
    m_saves.accounts.setLastZone(*accountId, *zoneId);
    m_saves.accounts.openSession(*accountId, *zoneId, m_saves.now());

    const std::vector<Accounts::RoleSummary> roles = m_saves.accounts.roles(*accountId, *zoneId);
    Json::Value reply;
    reply["result"] = kSuccess;
    reply["zone_ip"] = kGameHost;
    reply["zone_port"] = m_gamePort;
    reply["role_count"] = static_cast<int>(roles.size());
    // Role keys count from 0 like the zone keys, but the level key has no underscore: nick_0 goes
    // with level0.
    for (size_t i = 0; i < roles.size(); ++i) {
        reply[engine::format("role_type_%zu", i)] = roles[i].profession;
        reply[engine::format("role_id_%zu", i)] = roles[i].id;
        reply[engine::format("nick_%zu", i)] = roles[i].nick;
        // The role screen turns the experience into the level itself.
        reply[engine::format("level%zu", i)] = static_cast<Json::UInt64>(roles[i].exp);
    }
    return written(reply);
}

// Checks everything first, creates the role, then adds its letters and starting state, which need
// the new id. If one of those later steps fails it is logged and the role stays: the client still
// gets kSuccess and the id.
std::string LoginCommands::createRole(const Query& query) {
    const std::optional<uint32_t> accountId = numberOf(query, "user_id");
    const std::optional<uint32_t> zoneId = numberOf(query, "zone_id");
    const std::optional<uint32_t> profession = numberOf(query, "role_type");
    const std::string_view nick = valueOf(query, "role_nick");
    if (!accountId || !zoneId || !profession) {
        return result(kBadRequest);
    }
    const Query values = {{"userId", std::to_string(*accountId)},
                          {"zoneId", std::to_string(*zoneId)},
                          {"roleType", std::to_string(*profession)},
                          {"roleNick", std::string(nick)},
                          {"time", std::string(valueOf(query, "time"))}};
    if (!signedBy(kCreateRole, valueOf(query, "session"), values)) {
        return result(kWrongPassword);
    }
    if (!m_saves.accounts.findById(*accountId)) {
        return result(kNoSuchUser);
    }
    if (!zoneExists(*zoneId) || *profession < kFirstProfession || *profession > kLastProfession ||
        !isName(nick, kMaxNickBytes)) {
        return result(kBadData);
    }
    if (m_saves.accounts.roles(*accountId, *zoneId).size() >= Roles::kRolesPerZone) {
        return result(kLimitReached);
    }
    const std::optional<uint32_t> roleId = m_saves.roles.create(*accountId, *zoneId, *profession, nick);
    if (!roleId) {
        // The nick is the only rule an insert can break.
        return result(kNameTaken);
    }
    if (!mail::welcome(m_saves, *roleId)) {
        engine::log("role %u: the welcome letters did not save; its mailbox starts empty", *roleId);
    }
    // The id less kFirstRoleId gives the start's place counted from 0: the role with id
    // kFirstRoleId + 2 asks for start 2. A null start leaves the role as created.
    if (const StartingRoles::Start* start = m_saves.newRoles.startFor(*roleId - Database::kFirstRoleId)) {
        if (!StartingRoles::apply(*start, m_saves, *roleId)) {
            engine::log("role %u: the starter's start did not save; it starts fresh", *roleId);
        }
    }
    Json::Value reply;
    reply["result"] = kSuccess;
    reply["role_id"] = *roleId;
    return written(reply);
}

// The three ids are part of the signed values and go to remove together; when it returns false the
// client gets kBadData.
std::string LoginCommands::deleteRole(const Query& query) {
    const std::optional<uint32_t> accountId = numberOf(query, "user_id");
    const std::optional<uint32_t> zoneId = numberOf(query, "zone_id");
    const std::optional<uint32_t> roleId = numberOf(query, "role_id");
    if (!accountId || !zoneId || !roleId) {
        return result(kBadRequest);
    }
    const Query values = {{"userId", std::to_string(*accountId)},
                          {"zoneId", std::to_string(*zoneId)},
                          {"roleId", std::to_string(*roleId)},
                          {"time", std::string(valueOf(query, "time"))}};
    if (!signedBy(kDeleteRole, valueOf(query, "session"), values)) {
        return result(kWrongPassword);
    }
    if (!m_saves.roles.remove(*accountId, *zoneId, *roleId)) {
        return result(kBadData);
    }
    return result(kSuccess);
}

// The userid field is used as a role's id. A missing or malformed number, or a role that does not
// load, answers "0", the same as an offer already used.
std::string LoginCommands::firstRecharge(const Query& query) {
    const std::optional<uint32_t> roleId = numberOf(query, "userid");
    const std::optional<Roles::Role> role = roleId ? m_saves.roles.load(*roleId) : std::nullopt;
    // The offer stands until the first recharge.
    return role && role->rechargeGold == 0 ? "1" : "0";
}

// The text is cut at its last two dots: in "12.1700.d" middle is 2 and last is 7, which gives
// account "12", time "1700" and digest "d". Fewer than two dots, or nothing before the account's
// dot, is refused. The account id stays text and is returned as it came.
LoginCommands::Reply LoginCommands::verifySession(std::string_view sid) {
    // A session id is "<account id>.<time>.<digest>", the digest signing both with the session template.
    const size_t last = sid.rfind('.');
    // A last of 0 is caught first, as last - 1 would wrap and the search would find the same dot
    // again.
    const size_t middle =
        last == std::string_view::npos || last == 0 ? std::string_view::npos : sid.rfind('.', last - 1);
    if (middle == std::string_view::npos || middle == 0) {
        return {result(kWrongPassword)};
    }
    const std::string accountId(sid.substr(0, middle));
    const Query values = {{"accountId", accountId}, {"time", std::string(sid.substr(middle + 1, last - middle - 1))}};
    if (!signedBy(kSessionTemplate, sid.substr(last + 1), values)) {
        return {result(kWrongPassword)};
    }
    Json::Value reply;
    reply["result"] = kSuccess;
    reply["accountId"] = accountId;
    return {written(reply)};
}
