#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

#include <httplib.h>

namespace {

constexpr const char* kAccount = "local0123456789abcdef";

class PaymentNoticesTest : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("payer", "付款人");
        orderId = std::string(kTime) + "#0#" + std::to_string(roleId);
    }

    static std::string signatureOf(const std::string& order, const std::string& amount, const std::string& role) {
        return md5("pay:" + order + ":" + amount + ":" + role + ":" + kAccount + ":corvane-local");
    }

    /// The store's notice, as it sends it; the HTTP status of the answer.
    int notify(const std::string& order, const std::string& amount, const std::string& role, const std::string& sign) {
        httplib::Client http("127.0.0.1", loginServer->port());
        http.set_connection_timeout(5);
        http.set_read_timeout(5);
        const httplib::Params query = {{"orderId", order},      {"amount", amount}, {"roleId", role},
                                       {"accountId", kAccount}, {"serverId", "0"},  {"customInfo", "1"},
                                       {"sign", sign}};
        const httplib::Result result =
            http.Get(httplib::append_query_params("/UCGameServerSDK/samples/PayCallbackService.php", query));
        EXPECT_TRUE(result);
        return result ? result->status : 0;
    }

    /// The gold of the attribute reply, which the client reads after a payment.
    uint32_t gold() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8); }

    std::string orderId;
};

TEST_F(PaymentNoticesTest, ASignedNoticeCreditsTwentyGoldAUnitOncePerOrder) {
    const uint32_t before = gold();
    const std::string role = std::to_string(roleId);
    EXPECT_EQ(notify(orderId, "5.00", role, signatureOf(orderId, "5.00", role)), 200);
    EXPECT_EQ(gold(), before + 100);
    EXPECT_EQ(saves->roles.load(roleId)->rechargeGold, 100u);
    // The first recharge is made, so the offer is gone.
    EXPECT_EQ(loginText({{"cmdid", "812"}, {"userid", role}}), "0");

    // The same order told again credits nothing; a new order does.
    EXPECT_EQ(notify(orderId, "5.00", role, signatureOf(orderId, "5.00", role)), 409);
    EXPECT_EQ(gold(), before + 100);
    const std::string second = orderId + "x";
    EXPECT_EQ(notify(second, "50.00", role, signatureOf(second, "50.00", role)), 200);
    EXPECT_EQ(gold(), before + 1100);
    EXPECT_EQ(saves->roles.load(roleId)->rechargeGold, 1100u);
}

TEST_F(PaymentNoticesTest, NoticesThatAreNotSignedOrNotWholeCreditNothing) {
    const uint32_t before = gold();
    const std::string role = std::to_string(roleId);
    const struct {
        const char* what;
        std::string amount;
        std::string role;
        std::string sign;
        int status;
    } cases[] = {
        {"no signature", "5.00", role, "", 403},
        {"signed for less", "250.00", role, signatureOf(orderId, "5.00", role), 403},
        {"signed for another role", "5.00", role, signatureOf(orderId, "5.00", "100099"), 403},
        {"no such role", "5.00", "100099", signatureOf(orderId, "5.00", "100099"), 404},
        {"nothing paid", "0.00", role, signatureOf(orderId, "0.00", role), 400},
        {"part of a unit", "5.50", role, signatureOf(orderId, "5.50", role), 400},
        {"not two decimals", "5", role, signatureOf(orderId, "5", role), 400},
        {"beyond any payment", "99999999.00", role, signatureOf(orderId, "99999999.00", role), 400},
    };
    for (const auto& notice : cases) {
        EXPECT_EQ(notify(orderId, notice.amount, notice.role, notice.sign), notice.status) << notice.what;
    }
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(saves->roles.load(roleId)->rechargeGold, 0u);
    // None of them used up the order id.
    EXPECT_EQ(notify(orderId, "5.00", role, signatureOf(orderId, "5.00", role)), 200);
}

} // namespace
