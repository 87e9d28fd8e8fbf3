#include "Platform/Settings.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

using platform::Settings;
using testing::HasSubstr;

namespace {

bool allOf(const std::string& text, int (*test)(int)) {
    return std::ranges::all_of(text, [&](unsigned char c) { return test(c) != 0; });
}

int isLowerHex(int c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

} // namespace

TEST(Settings, TheSampleFileHoldsEverySettingInItsShape) {
    Settings settings;
    ASSERT_TRUE(settings.load(folders::source() + "/StandIn/settings.json"));

    for (const char* host : {"login.host", "payment.host"}) {
        EXPECT_THAT(settings.getString(host), testing::StartsWith("http://127.0.0.1:")) << host;
    }
    for (const char* command : {"801", "802", "803", "805", "808"}) {
        EXPECT_THAT(settings.getString(std::string("login.signatures.") + command), HasSubstr("{time}")) << command;
    }
    const std::string signingKey = settings.getString("login.signingKey");
    EXPECT_TRUE(signingKey.size() == 23 && allOf(signingKey, isprint));
    const std::string password = settings.getString("sdk.accountPassword");
    EXPECT_TRUE(password.size() == 11 && allOf(password, islower));
    const std::string appKey = settings.getString("analytics.appKey");
    EXPECT_TRUE(appKey.size() == 24 && allOf(appKey, isLowerHex));
    const std::string cipherKey = settings.getString("config.cipherKey");
    EXPECT_TRUE(cipherKey.size() == 10 && allOf(cipherKey, isprint));
    EXPECT_EQ(settings.getString("sdk.fixedSessionId").size(), 42u);
    EXPECT_GT(settings.getInteger("sdk.cpid"), 0);
    EXPECT_GT(settings.getInteger("sdk.gameId"), 0);
    EXPECT_FALSE(settings.getString("sdk.contactEmail").empty());
}

TEST(Settings, GettersGiveTheFallbackForAMissingValueOrOneOfAnotherKind) {
    const CapturedLog log;
    Settings settings;
    ASSERT_TRUE(settings.loadText(R"({"sdk": {"cpid": 7, "name": "secret-value", "debug": true, "rate": 0.5}})", "x"));

    EXPECT_EQ(settings.getInteger("sdk.cpid", -1), 7);
    EXPECT_DOUBLE_EQ(settings.getDouble("sdk.cpid", -1), 7);
    EXPECT_DOUBLE_EQ(settings.getDouble("sdk.rate", -1), 0.5);
    EXPECT_TRUE(settings.getBool("sdk.debug", false));
    EXPECT_EQ(settings.getString("sdk.missing", "fallback"), "fallback");
    EXPECT_FALSE(settings.has("sdk"));
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(settings.getInteger("sdk.name", -1), -1);
    EXPECT_EQ(settings.getString("sdk.cpid", "fallback"), "fallback");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(log.lines()[0], HasSubstr("sdk.name"));
    EXPECT_THAT(log.lines()[0], testing::Not(HasSubstr("secret-value")));
}

TEST(Settings, ABadFileGivesOneLineNamingItAndKeepsNothing) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"empty", ""},
        {"cut", R"({"login": {"host": "http://127.0.0.1)"},
        {"list", R"(["login"])"},
        {"trailing", R"({"a": 1} {"b": 2})"},
        {"twice", R"({"a": 1, "a": 2})"},
        {"array", R"({"a": [1, 2]})"},
        {"null", R"({"a": null})"},
        {"dotted", R"({"a.b": 1})"},
    };
    for (const auto& [name, text] : cases) {
        const std::string path = folder.write(std::string(name) + ".json", text);
        Settings settings;
        ASSERT_TRUE(settings.loadText(R"({"kept": 1})", "earlier"));
        const CapturedLog log;

        EXPECT_FALSE(settings.load(path)) << name;

        EXPECT_FALSE(settings.isLoaded()) << name;
        EXPECT_FALSE(settings.has("kept")) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_THAT(log.lines()[0], HasSubstr(path));
    }
    const CapturedLog log;
    EXPECT_FALSE(Settings().load(folder.path() + "/missing.json"));
    EXPECT_THAT(log.lines(), testing::ElementsAre(HasSubstr("missing.json")));
}
