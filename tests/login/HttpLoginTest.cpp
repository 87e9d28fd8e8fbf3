#include "Engine/Core/Digest.h"
#include "Engine/Core/Values.h"
#include "Engine/Services/HttpResponse.h"
#include "LoginLayer/KvHttpBridge.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/PnlCreateRoleLayer.h"
#include "LoginLayer/PnlSelectRoleLayer.h"
#include "LoginLayer/PnlSelectServerLayer.h"
#include "LoginLayer/PnlStartLayer.h"
#include "Network/DealErrorCode.h"
#include "Platform/Settings.h"
#include "Player/UserData.h"
#include "tests/login/FakeLoginServer.h"
#include "tests/login/LoginStage.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <tuple>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kTemplates = R"({
    "login": {
        "host": "%HOST%",
        "signatures": {
            "801": "L|{username}|{passwordMd5}|{time}",
            "802": "Z|{userId}|{zoneId}|{time}",
            "803": "C|{userId}|{zoneId}|{roleType}|{roleNick}|{time}",
            "805": "P|{username}|{time}",
            "808": "D|{userId}|{zoneId}|{roleId}|{time}"
        }
    },
    "sdk": {"accountPassword": "sharedsecret", "contactEmail": "player@localhost"}
})";

/// The login client against a loopback server, on a login stage whose errors are noted.
class LoginClient : public testing::Test {
protected:
    LoginClient() {
        std::string settings = kTemplates;
        settings.replace(settings.find("%HOST%"), 6, m_server.host());
        platform::Settings::sharedSettings()->loadText(settings, "test settings");
        DealErrorCode::setTipPresenter([this](std::string_view text) { m_errors.emplace_back(text); });
        UserData::sharedInstance()->accountId = 42;
    }
    ~LoginClient() override { DealErrorCode::setTipPresenter(nullptr); }

    /// The requests of one command, in the order they came.
    std::vector<FakeLoginServer::Request> requestsOf(const std::string& command) const {
        std::vector<FakeLoginServer::Request> found;
        for (const auto& request : m_server.requests()) {
            if (request.value("cmdid") == command) {
                found.push_back(request);
            }
        }
        return found;
    }

    static std::vector<std::string> namesInOrder(const std::string& rawQuery) {
        std::vector<std::string> names;
        size_t at = 0;
        while (at <= rawQuery.size()) {
            const size_t end = std::min(rawQuery.find('&', at), rawQuery.size());
            names.push_back(rawQuery.substr(at, rawQuery.find('=', at) - at));
            at = end + 1;
        }
        return names;
    }

    FakeLoginServer m_server;
    LoginStage m_stage;
    std::vector<std::string> m_errors;
};

TEST_F(LoginClient, ANameWithReservedAndChineseCharactersArrivesUnchangedAndIsSignedUnencoded) {
    const std::string name = "侠客 a&b=c";
    KvHttpLogin::getInstance()->login(name, "secret");
    LoginStage::settle();

    const auto logins = requestsOf("801");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_THAT(namesInOrder(logins[0].rawQuery), ElementsAre("cmdid", "username", "passwd", "time"));
    EXPECT_EQ(logins[0].value("username"), name);
    const std::string time = logins[0].value("time");
    EXPECT_EQ(logins[0].value("passwd"), engine::md5Hex("L|" + name + "|" + engine::md5Hex("secret") + "|" + time));
    EXPECT_EQ(logins[0].rawQuery.find("secret"), std::string::npos);
}

TEST_F(LoginClient, EachCommandSendsItsParametersInItsOwnOrder) {
    KvHttpLogin* login = KvHttpLogin::getInstance();
    login->regist("a@b", "secret", "player@localhost");
    login->selectServer(3);
    login->createRole("无名", 2);
    login->delectRole(3, nullptr, 0, 100007);
    login->login91("platform");
    login->getVersion();
    LoginStage::settle();

    const auto regist = requestsOf("800");
    ASSERT_EQ(regist.size(), 1u);
    EXPECT_THAT(namesInOrder(regist[0].rawQuery), ElementsAre("cmdid", "username", "passwd", "email", "time"));
    EXPECT_EQ(regist[0].value("passwd"), engine::md5Hex("secret"));

    const auto zone = requestsOf("802");
    ASSERT_EQ(zone.size(), 1u);
    EXPECT_THAT(namesInOrder(zone[0].rawQuery), ElementsAre("zone_id", "cmdid", "user_id", "session", "time"));
    EXPECT_EQ(zone[0].value("session"), engine::md5Hex("Z|42|3|" + zone[0].value("time")));

    const auto create = requestsOf("803");
    ASSERT_EQ(create.size(), 1u);
    EXPECT_THAT(namesInOrder(create[0].rawQuery),
                ElementsAre("cmdid", "zone_id", "user_id", "role_type", "role_nick", "session", "time"));
    EXPECT_EQ(create[0].value("zone_id"), "3");
    EXPECT_EQ(create[0].value("session"), engine::md5Hex("C|42|3|2|无名|" + create[0].value("time")));

    const auto remove = requestsOf("808");
    ASSERT_EQ(remove.size(), 1u);
    EXPECT_THAT(namesInOrder(remove[0].rawQuery),
                ElementsAre("zone_id", "role_id", "cmdid", "user_id", "session", "time"));
    EXPECT_EQ(remove[0].value("session"), engine::md5Hex("D|42|3|100007|" + remove[0].value("time")));

    const auto platformLogin = requestsOf("805");
    ASSERT_EQ(platformLogin.size(), 1u);
    EXPECT_THAT(namesInOrder(platformLogin[0].rawQuery), ElementsAre("cmdid", "username", "time", "session"));
    EXPECT_EQ(platformLogin[0].value("session"),
              engine::md5Hex(engine::md5Hex("P|platform|" + platformLogin[0].value("time"))));

    const auto version = requestsOf("811");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].rawQuery, "cmdid=811");
}

TEST_F(LoginClient, ANameTakenAtRegistrationLogsInWithTheSameNameAndPassword) {
    m_server.answer([](const FakeLoginServer::Request& request) {
        const std::string command = request.value("cmdid");
        return std::string(command == "800" ? R"({"result":1100})" : command == "801" ? R"({"result":1103})" : "{}");
    });
    m_stage.open(kLoginStart);
    KvHttpLogin::getInstance()->regist("taken@x", "secret1", "player@localhost");
    LoginStage::settle();
    LoginStage::settle();

    const auto logins = requestsOf("801");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].value("username"), "taken@x");
    EXPECT_EQ(logins[0].value("passwd"),
              engine::md5Hex("L|taken@x|" + engine::md5Hex("secret1") + "|" + logins[0].value("time")));
    // The name taken is no error; the refused log-in is, and so is the version reply that is no reply.
    EXPECT_THAT(m_errors, testing::UnorderedElementsAre("用户名或密码出错!", "客户端发送的数据不合法"));
}

TEST_F(LoginClient, NoServerGivesTheDisconnectedTipAndLeavesTheScreen) {
    Node* start = m_stage.open(kLoginStart);
    platform::Settings::sharedSettings()->loadText(R"({"login": {"host": "http://127.0.0.1:1"}})", "test settings");
    m_errors.clear();
    CapturedLog log;
    KvHttpLogin::getInstance()->login("a", "b");
    LoginStage::settle();

    EXPECT_THAT(m_errors, ElementsAre("你的网络连接已断开，请重新连接!"));
    EXPECT_EQ(LoginController::sharedInstance()->getCurrentLayer(), start);
    EXPECT_FALSE(log.contains("127.0.0.1"));
}

/// A response as the HTTP client hands it over.
HttpResponse* responseOf(long status, std::string body, std::string error = {}) {
    return make<HttpResponse>(HttpRequest::create(), status, std::move(body), std::move(error));
}

TEST(LoginReplies, TheResultCodeFollowsTheReplyRules) {
    struct Case {
        long status;
        const char* body;
        const char* error;
        int code;
    };
    const Case cases[] = {
        {200, R"({"result":0})", "", 0},
        {200, R"({"result":1101})", "", 1101},
        {200, R"({"result":1100})", "", 1100},
        {0, "", "Could not connect", 1003},
        {500, R"({"result":0})", "", 1003},
        {200, "<html>busy</html>", "", 10007},
        {200, "", "", 10007},
        {200, R"({"user_id":5})", "", 10007},
        {200, R"({"result":"0"})", "", 10007},
        {200, R"({"result":null})", "", 10007},
        {200, R"([0])", "", 10007},
        {200, "1", "", 10007},
    };
    for (const Case& item : cases) {
        Json::Value reply;
        EXPECT_EQ(KvHttpBridge::resultOf(reply, responseOf(item.status, item.body, item.error)), item.code)
            << item.body;
    }
}

TEST(LoginReplies, MembersOfTheWrongKindGiveTheFallbackAndThrowNothing) {
    Json::Value reply;
    Json::Reader().parse(R"({"n":7,"s":"12","bad":"x1","list":[1],"obj":{},"f":true,"big":99999999999,"t":"区"})",
                         reply);
    EXPECT_EQ(loginjson::integer(reply, "n"), 7);
    EXPECT_EQ(loginjson::integer(reply, "s"), 12);
    EXPECT_EQ(loginjson::integer(reply, "bad", -1), -1);
    EXPECT_EQ(loginjson::integer(reply, "list", -1), -1);
    EXPECT_EQ(loginjson::integer(reply, "obj", -1), -1);
    EXPECT_EQ(loginjson::integer(reply, "f", -1), -1);
    EXPECT_EQ(loginjson::integer(reply, "big", -1), -1);
    EXPECT_EQ(loginjson::integer(reply, "missing", -1), -1);
    EXPECT_EQ(loginjson::text(reply, "t"), "区");
    EXPECT_EQ(loginjson::text(reply, "n"), "7");
    EXPECT_EQ(loginjson::text(reply, "list"), "");
    EXPECT_EQ(loginjson::text(Json::Value("not an object"), "t"), "");
}

TEST(LoginReplies, PercentEncodingKeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(percentEncode("aZ09-_.~"), "aZ09-_.~");
    EXPECT_EQ(percentEncode("a b&c=d+e"), "a%20b%26c%3Dd%2Be");
    EXPECT_EQ(percentEncode("中"), "%E4%B8%AD");
}

TEST(LoginReplies, TemplatesFillTheNamedValuesAndKeepUnknownNames) {
    EXPECT_EQ(KvHttpLogin::fillTemplate("{a}:{b}:{c}", {{"a", "1"}, {"b", "{a}"}}), "1:{a}:{c}");
    EXPECT_EQ(KvHttpLogin::fillTemplate("open{", {{"a", "1"}}), "open{");
}

TEST(LoginReplies, StoreAccountNamesTakeFifteenBytesAndTheDigestsMiddle) {
    EXPECT_EQ(PnlStartLayer::accountNameOf("0123456789").size(), 26u);
    EXPECT_EQ(PnlStartLayer::accountNameOf("0123456789"), "0123456789" + engine::md5Hex("0123456789").substr(16));
    const std::string longId = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(PnlStartLayer::accountNameOf(longId), "abcdefghijklmno" + engine::md5Hex(longId).substr(16));
    EXPECT_EQ(PnlStartLayer::nduoNameOf("id").size(), 31u);
}

/// A zone reply with the roles given as (type, id, nick, experience).
std::string zoneReply(int count, const std::vector<std::tuple<int, int, std::string, int>>& roles) {
    Json::Value reply;
    reply["result"] = 0;
    reply["zone_ip"] = "127.0.0.9";
    reply["zone_port"] = 18099;
    reply["role_count"] = count;
    for (size_t i = 0; i < roles.size(); ++i) {
        const auto& [type, id, nick, exp] = roles[i];
        reply["role_type_" + std::to_string(i)] = type;
        reply["role_id_" + std::to_string(i)] = id;
        reply["nick_" + std::to_string(i)] = nick;
        reply["level" + std::to_string(i)] = exp;
    }
    return Json::FastWriter().write(reply);
}

TEST_F(LoginClient, EveryZoneReplyReplacesTheRolesOfTheZoneBefore) {
    LoginController* flow = LoginController::sharedInstance();
    m_stage.open(kLoginSelectServer);
    m_server.answer([](const FakeLoginServer::Request& request) {
        return request.value("zone_id") == "1" ? zoneReply(2, {{1, 100001, "甲", 1}, {3, 100002, "乙", 1}})
                                               : zoneReply(0, {});
    });
    KvHttpLogin::getInstance()->selectServer(1);
    LoginStage::settle();
    ASSERT_NE(dynamic_cast<PnlSelectRoleLayer*>(flow->getCurrentLayer()), nullptr);
    EXPECT_EQ(flow->roleCount(), 2u);
    EXPECT_EQ(flow->getLoginRoleId(1), 100002);
    EXPECT_EQ(KvHttpLogin::getInstance()->getZoneIp(), "127.0.0.9");
    EXPECT_EQ(KvHttpLogin::getInstance()->getZonePort(), 18099);

    // Back to the zones, and into a zone where the account has no role yet.
    flow->pushLayer(kLoginSelectServer);
    KvHttpLogin::getInstance()->selectServer(2);
    LoginStage::settle();
    EXPECT_NE(dynamic_cast<PnlCreateRoleLayer*>(flow->getCurrentLayer()), nullptr);
    EXPECT_EQ(flow->roleCount(), 0u);
    EXPECT_EQ(flow->getLoginRoleId(0), -1);
}

TEST_F(LoginClient, AZoneReplyWithMoreThanThreeRolesKeepsTheZoneListAndOnlyTheAddress) {
    LoginController* flow = LoginController::sharedInstance();
    Node* zones = m_stage.open(kLoginSelectServer);
    m_server.answer([](const FakeLoginServer::Request&) { return zoneReply(4, {}); });
    KvHttpLogin::getInstance()->selectServer(1);
    LoginStage::settle();
    EXPECT_EQ(flow->getCurrentLayer(), zones);
    EXPECT_EQ(flow->roleCount(), 0u);
    EXPECT_EQ(KvHttpLogin::getInstance()->getZoneIp(), "127.0.0.9");
}

TEST_F(LoginClient, ALateZoneReplyMovesNothingOnceAnotherScreenIsUp) {
    LoginController* flow = LoginController::sharedInstance();
    m_stage.open(kLoginSelectServer);
    m_server.answer([](const FakeLoginServer::Request&) { return zoneReply(1, {{2, 100003, "丙", 1}}); });
    KvHttpLogin::getInstance()->selectServer(1);
    Node* start = flow->pushLayer(kLoginStart);
    LoginStage::settle();
    EXPECT_EQ(flow->getCurrentLayer(), start);
}

TEST_F(LoginClient, ASessionCheckWithoutAnAccountIdRegistersNoAccount) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    ASSERT_NE(start, nullptr);
    LoginStage::settle();
    for (const char* body : {R"({"result":0})", R"({"result":0,"accountId":""})", R"({"result":0,"accountId":null})"}) {
        m_errors.clear();
        start->getUcUserInfoComplete(responseOf(200, body));
        LoginStage::settle();
        EXPECT_TRUE(requestsOf("800").empty()) << body;
        EXPECT_THAT(m_errors, ElementsAre("客户端发送的数据不合法")) << body;
    }
}

TEST_F(LoginClient, ASessionCheckRegistersTheDerivedAccountWithTheSharedPassword) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    ASSERT_NE(start, nullptr);
    start->getUcUserInfoComplete(responseOf(200, R"({"result":0,"accountId":"store-account-0001"})"));
    LoginStage::settle();
    const auto regist = requestsOf("800");
    ASSERT_EQ(regist.size(), 1u);
    EXPECT_EQ(regist[0].value("username"), PnlStartLayer::accountNameOf("store-account-0001"));
    EXPECT_EQ(regist[0].value("passwd"), engine::md5Hex("sharedsecret"));
    EXPECT_EQ(regist[0].value("email"), "player@localhost");
}

} // namespace
