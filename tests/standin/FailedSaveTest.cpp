#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBadData = 10009;
constexpr uint32_t kEnergyPill = 10001;
constexpr uint32_t kOre = 20001;
// Turns ten ore into a strengthening stone.
constexpr uint32_t kOreExchange = 1103;
constexpr uint32_t kSignIn = 1118;
constexpr uint32_t kTakeMail = 2;

class FailedSaveTest : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("unlucky", "失手");
    }

    /// What the player can see of the saves: the role's figures, the bag and the mailbox.
    std::vector<std::vector<uint8_t>> seen() {
        return {request(cmd::GET_ATTRIBUTES, {}).body, request(501, {}).body, request(685, {0}).body};
    }

    /// The id of the newest mail, the welcome with its gifts.
    uint32_t welcomeId() { return wordAt(request(685, {0}).body, 4); }
};

struct Case {
    const char* what;
    uint16_t cmd;
    /// Readies the role and gives the request's words.
    std::function<std::vector<uint32_t>()> ready;
};

// Each request would succeed; the save under it fails, so it must be refused and change nothing the player sees.
TEST_F(FailedSaveTest, ARequestWhoseSaveFailsIsRefusedAndChangesNothing) {
    const auto buy = [this](uint32_t itemId, uint32_t count) { EXPECT_EQ(request(507, {itemId, count}).head.ret, 0u); };
    const std::vector<Case> cases = {
        {"using a pill", 503,
         [&]() -> std::vector<uint32_t> {
             buy(kEnergyPill, 1);
             return {keyOf(kEnergyPill), kEnergyPill};
         }},
        {"an exchange", 506,
         [&]() -> std::vector<uint32_t> {
             buy(kOre, 10);
             return {kOreExchange};
         }},
        {"buying at the shop", 507,
         []() -> std::vector<uint32_t> {
             return {kEnergyPill, 1};
         }},
        {"selling", 510,
         [&]() -> std::vector<uint32_t> {
             buy(kOre, 2);
             return {keyOf(kOre), kOre, 2};
         }},
        {"taking a mail's gifts", 686,
         [this]() -> std::vector<uint32_t> {
             return {welcomeId(), kTakeMail};
         }},
        {"buying in the mall", cmd::BUY_GOODS_IN_SHOP,
         [this]() -> std::vector<uint32_t> {
             EXPECT_TRUE(saves->database.exec("UPDATE roles SET gold = 100 WHERE id = ?", {roleId}));
             return {10002, 1};
         }},
        {"signing in", cmd::GET_PLATFORM_BONUS,
         []() -> std::vector<uint32_t> {
             return {kSignIn, 1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> words = c.ready();
        const std::vector<std::vector<uint8_t>> before = seen();

        saves->database.refuseCommits(true);
        EXPECT_EQ(request(c.cmd, words).head.ret, kBadData);
        saves->database.refuseCommits(false);
        EXPECT_EQ(seen(), before);

        // The same request saved is answered, so the refusal above was the failed save's.
        EXPECT_EQ(request(c.cmd, words).head.ret, 0u);
        EXPECT_NE(seen(), before);
    }
}

} // namespace
