/*
 * Tests the login server's numbered commands: registering, logging in, choosing a zone, creating
 * and deleting roles, and checking a session. Requests are key and value pairs and most replies
 * are JSON with a result code, where 0 is success. Signed commands carry an MD5 over a prefix, the
 * request's own values and the time, so the tests build right and deliberately wrong signatures to
 * tell a bad signature, 1103, from bad data. Accounts must exist before a zone is selected or a
 * role created, and the helpers of the fixture do those steps.
 */
#include "tests/standin/StandInFixture.h"

#include <httplib.h>

namespace {

using LoginServerTest = StandIn;

// The signature is taken over the digest of the password, not the password, because the digest is
// what the server has stored. The order of the parts and the colons must match on both sides, and
// callers have to send the same time they signed.
std::string logInSignature(const std::string& name, const std::string& passwordMd5) {
    return md5("login:" + name + ":" + passwordMd5 + ":" + StandIn::kTime + ":corvane-local");
}

TEST_F(LoginServerTest, RegisteringGivesTheAccountAndTheZonesAndAGivenNameIsTaken) {
    const Json::Value reply = login(
        {{"cmdid", "800"}, {"username", "wanderer"}, {"passwd", md5(kPassword)}, {"email", "a@b"}, {"time", kTime}});
    ASSERT_EQ(reply["result"].asInt(), 0);
    EXPECT_GT(reply["user_id"].asUInt(), 0u);
    // No zone has been chosen yet. The zones follow as numbered keys, from zone_id_0 up to Count -
    // 1.
    EXPECT_EQ(reply["last_zone_id"].asInt(), 0);
    ASSERT_EQ(reply["Count"].asInt(), 2);
    EXPECT_EQ(reply["zone_id_0"].asInt(), 1);
    EXPECT_EQ(reply["zone_name_0"].asString(), "霜岭1区");
    EXPECT_EQ(reply["zone_state_0"].asInt(), 1);

    // The password differs, so the name alone decides that the account is taken.
    const Json::Value again =
        login({{"cmdid", "800"}, {"username", "wanderer"}, {"passwd", md5("other")}, {"email", ""}, {"time", kTime}});
    EXPECT_EQ(again["result"].asInt(), 1100);
    // A password that is not a digest never reaches the saves.
    EXPECT_EQ(
        login({{"cmdid", "800"}, {"username", "plain"}, {"passwd", "secret12"}, {"time", kTime}})["result"].asInt(),
        10007);
}

TEST_F(LoginServerTest, LoggingInChecksTheSignatureOverTheStoredDigest) {
    // Blanks, "&", "=" and Chinese arrive as they were typed, and the signature is over the unencoded name.
    const std::string name = "侠客 a&b=c";
    // Registers with the digest of kPassword, which is why the good signature below is built from
    // the same one.
    const uint32_t accountId = registerAccount(name);

    const Json::Value good = login(
        {{"cmdid", "801"}, {"username", name}, {"passwd", logInSignature(name, md5(kPassword))}, {"time", kTime}});
    EXPECT_EQ(good["result"].asInt(), 0);
    EXPECT_EQ(good["user_id"].asUInt(), accountId);
    EXPECT_EQ(good["username"].asString(), name);

    // Sending the stored digest itself is refused like a wrong password, so knowing it is not
    // enough without the signature. An unknown name has its own code, even with a well-formed
    // signature.
    const struct {
        const char* what;
        std::string name;
        std::string passwd;
        int result;
    } cases[] = {
        {"wrong password", name, logInSignature(name, md5("wrong")), 1103},
        {"plain digest", name, md5(kPassword), 1103},
        {"no signature", name, "", 1103},
        {"unknown name", "nobody", logInSignature("nobody", md5(kPassword)), 1101},
    };
    for (const auto& attempt : cases) {
        EXPECT_EQ(
            login({{"cmdid", "801"}, {"username", attempt.name}, {"passwd", attempt.passwd}, {"time", kTime}})["result"]
                .asInt(),
            attempt.result)
            << attempt.what;
    }
}

TEST_F(LoginServerTest, PlatformLogInTakesTheDoubleDigest) {
    const uint32_t accountId = registerAccount("sdkplayer");
    // The request carries the digest of this digest. Sending it after a single round is refused
    // below.
    const std::string once = md5(std::string("platform:sdkplayer:") + kTime + ":corvane-local");
    EXPECT_EQ(login({{"cmdid", "805"}, {"username", "sdkplayer"}, {"time", kTime}, {"session", md5(once)}})["user_id"]
                  .asUInt(),
              accountId);
    EXPECT_EQ(
        login({{"cmdid", "805"}, {"username", "sdkplayer"}, {"time", kTime}, {"session", once}})["result"].asInt(),
        1103);
}

TEST_F(LoginServerTest, RolesAreCreatedListedAndDeletedWithTheirSignatures) {
    const uint32_t accountId = registerAccount("roleplayer");
    Json::Value zone = selectZone(accountId, 1);
    ASSERT_EQ(zone["result"].asInt(), 0);
    EXPECT_EQ(zone["zone_ip"].asString(), "127.0.0.1");
    EXPECT_EQ(zone["zone_port"].asUInt(), game->port());
    EXPECT_EQ(zone["role_count"].asInt(), 0);

    // Signed correctly for a zone that does not exist, so the check can get past the signature and
    // reach the zone.
    const std::string signedZone3 = md5("zone:" + std::to_string(accountId) + ":3:" + kTime + ":corvane-local");
    const std::string signedZone1 = md5("zone:" + std::to_string(accountId) + ":1:" + kTime + ":corvane-local");
    const auto select = [&](const std::string& zoneId, const std::string& session) {
        return login({{"zone_id", zoneId},
                      {"cmdid", "802"},
                      {"user_id", std::to_string(accountId)},
                      {"session", session},
                      {"time", kTime}})["result"]
            .asInt();
    };
    // A signature belongs to one zone: the one made for zone 1 does not open zone 2.
    EXPECT_EQ(select("2", signedZone1), 1103);
    EXPECT_EQ(select("3", signedZone3), 10009);
    // The zone id is not a number, which is a malformed request, 10007, and not a bad signature.
    EXPECT_EQ(select("x", signedZone1), 10007);

    const uint32_t first = createRole(accountId, 1, 2, "青衫客");
    const uint32_t second = createRole(accountId, 1, 3, "白衣人");
    EXPECT_GT(first, 100000u);
    // Ids grow with each creation, and the zone list below shows the roles in that order.
    EXPECT_GT(second, first);

    zone = selectZone(accountId, 1);
    ASSERT_EQ(zone["role_count"].asInt(), 2);
    EXPECT_EQ(zone["role_id_0"].asUInt(), first);
    EXPECT_EQ(zone["role_type_0"].asInt(), 2);
    EXPECT_EQ(zone["nick_0"].asString(), "青衫客");
    // The level keys carry experience, which a new role has none of.
    EXPECT_TRUE(zone["level0"].isIntegral());
    EXPECT_EQ(zone["level0"].asUInt64(), 0u);
    EXPECT_EQ(zone["nick_1"].asString(), "白衣人");
    // The other zone holds none of them, and the account remembers the zone it chose last.
    EXPECT_EQ(selectZone(accountId, 2)["role_count"].asInt(), 0);
    // Zone 2 was selected just above, and that must stay the last selection before this login for
    // the answer to be 2.
    EXPECT_EQ(login({{"cmdid", "801"},
                     {"username", "roleplayer"},
                     {"passwd", logInSignature("roleplayer", md5(kPassword))},
                     {"time", kTime}})["last_zone_id"]
                  .asInt(),
              2);

    const std::string account = std::to_string(accountId);
    const std::string role = std::to_string(first);
    // The request always names the first role and only the signature varies, so a signature made
    // for another role can be tried against it.
    const auto deleteWith = [&](const std::string& session) {
        return login({{"zone_id", "1"},
                      {"role_id", role},
                      {"cmdid", "808"},
                      {"user_id", account},
                      {"session", session},
                      {"time", kTime}})["result"]
            .asInt();
    };
    EXPECT_EQ(deleteWith(md5("delete:" + account + ":1:" + std::to_string(second) + ":" + kTime + ":corvane-local")),
              1103);
    // The refused deletion left both roles in place.
    EXPECT_EQ(selectZone(accountId, 1)["role_count"].asInt(), 2);
    EXPECT_EQ(deleteWith(md5("delete:" + account + ":1:" + role + ":" + kTime + ":corvane-local")), 0);
    zone = selectZone(accountId, 1);
    ASSERT_EQ(zone["role_count"].asInt(), 1);
    EXPECT_EQ(zone["role_id_0"].asUInt(), second);
    // A role that is gone cannot be deleted twice.
    EXPECT_EQ(deleteWith(md5("delete:" + account + ":1:" + role + ":" + kTime + ":corvane-local")), 10009);
}

TEST_F(LoginServerTest, RoleCreationRefusesWrongSignaturesNamesAndAFourthRole) {
    const uint32_t accountId = registerAccount("busy");
    const std::string account = std::to_string(accountId);
    // The sent name and the signed name are separate parameters, so a test can make them disagree.
    // With equal names the signature is right, and a refusal then concerns the data.
    const auto create = [&](const std::string& type, const std::string& nick, const std::string& signedNick) {
        return login({{"cmdid", "803"},
                      {"zone_id", "1"},
                      {"user_id", account},
                      {"role_type", type},
                      {"role_nick", nick},
                      {"session",
                       md5("role:" + account + ":1:" + type + ":" + signedNick + ":" + kTime + ":corvane-local")},
                      {"time", kTime}})["result"]
            .asInt();
    };
    EXPECT_EQ(create("1", "甲", "乙"), 1103);
    // Role types 1 to 3 are accepted below, and 4 is outside them.
    EXPECT_EQ(create("4", "甲", "甲"), 10009);
    EXPECT_EQ(create("1", "", ""), 10009);
    EXPECT_EQ(create("1", "甲", "甲"), 0);
    // The name is taken, even by a role of the same account.
    EXPECT_EQ(create("1", "甲", "甲"), 1100);
    EXPECT_EQ(create("2", "乙", "乙"), 0);
    EXPECT_EQ(create("3", "丙", "丙"), 0);
    // The three successful creations fill the zone for this account. The refused attempts did not
    // count, or the third would have failed already.
    EXPECT_EQ(create("3", "丁", "丁"), 10029);
}

TEST_F(LoginServerTest, VersionNoticeFirstRechargeAndUnknownCommandsAreAnswered) {
    const Json::Value version = login({{"cmdid", "811"}});
    EXPECT_EQ(version["result"].asInt(), 0);
    // Below 107 the start screen lets the player in without an update.
    EXPECT_LT(std::stoi(version["version"].asString()), 107);
    EXPECT_FALSE(login({{"cmdid", "810"}})["content"].asString().empty());
    EXPECT_EQ(login({{"cmdid", "799"}})["result"].asInt(), 10007);
    // A request without a command number gets the same answer as one with an unknown number.
    EXPECT_EQ(login({{"time", kTime}})["result"].asInt(), 10007);

    const auto [accountId, roleId] = player("recharger", "新人");
    // This command answers with plain text, not JSON, and its userid is a role id. Role ids lie
    // above 100000, so 5 belongs to nobody.
    EXPECT_EQ(loginText({{"cmdid", "812"}, {"userid", std::to_string(roleId)}}), "1");
    EXPECT_EQ(loginText({{"cmdid", "812"}, {"userid", "5"}}), "0");
}

TEST_F(LoginServerTest, SessionCheckGivesTheAccountOfASignedSessionOnly) {
    httplib::Client client("127.0.0.1", loginServer->port());
    // Sends the session as a query parameter and parses the reply. The && keeps a failed request
    // from being read.
    const auto check = [&](const std::string& sid) {
        const httplib::Result result =
            client.Get("/UCGameServerSDK/samples/verifySession.php", httplib::Params{{"sid", sid}}, {});
        Json::Value reply;
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        EXPECT_TRUE(result &&
                    reader->parse(result->body.data(), result->body.data() + result->body.size(), &reply, nullptr));
        return reply;
    };
    // A session is account, time and digest joined by dots. The account local.7 has a dot of its
    // own, so the server must not cut at the first one.
    const std::string digest = md5(std::string("sid:local.7:") + kTime + ":corvane-local");
    const Json::Value good = check("local.7." + std::string(kTime) + "." + digest);
    EXPECT_EQ(good["result"].asInt(), 0);
    EXPECT_EQ(good["accountId"].asString(), "local.7");
    // The digest was made for another account, so changing the name in front of it breaks the
    // session.
    EXPECT_EQ(check("other.7." + std::string(kTime) + "." + digest)["result"].asInt(), 1103);
    EXPECT_EQ(check("")["result"].asInt(), 1103);
    // A digest alone lacks the account and the time it would be checked against.
    EXPECT_EQ(check(digest)["result"].asInt(), 1103);
}

} // namespace
