/*
 * Runs the store SDK, the analytics and the Java shell inside the test process and checks what
 * they report back. Store callbacks are plain functions without a context pointer, so remember()
 * and paid() put their arguments into g_result and g_payment, where the tests read them. A login
 * needs the signing templates and a finished initSDK() first; start() does both in that order. For
 * payments a local HTTP server recomputes the signature of the notice, and its answer reaches
 * paid() while the test polls the HTTP client.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/HttpClient.h"
#include "Platform/Analytics.h"
#include "Platform/JavaShell.h"
#include "Platform/StoreSdk.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace {

using platform::StoreSdk;

// The parts in braces are filled in before hashing, and the tail is a fixed secret. For account
// local00 at time 1800000000 the hashed text is "sid:local00:1800000000:test-secret".
constexpr const char* kSessionTemplate = "sid:{accountId}:{time}:test-secret";
constexpr const char* kPaymentTemplate = "pay:{orderId}:{amount}:{roleId}:{accountId}:test-secret";

struct Result {
    int code = 1;
    std::string message;
};
Result g_result;

void remember(int code, const char* message) {
    // A std::string must not be built from a null pointer, so a missing message becomes an empty
    // one.
    g_result = {code, message ? message : ""};
}

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on to save its
        // account elsewhere.
        ASSERT_TRUE(engine::FileUtils::sharedInstance()->setWritableRoot(data.path()));
        g_result = {};
    }

    static void start(StoreSdk& store) {
        store.setSigning(kSessionTemplate, kPaymentTemplate);
        store.initSDK(false, 2, 1, 2, 0, "正式服", true, false, &remember);
    }

    TempFolder data;
};

TEST_F(Store, TheLocalAccountIsSignedInWithASessionIdOnlyTheTemplateCanMakeAndIsKeptForTheNextRun) {
    std::string account;
    {
        StoreSdk store;
        // Set before the first login, so that the refusal below comes from the missing initSDK()
        // and not from a missing template.
        store.setSigning(kSessionTemplate, kPaymentTemplate);
        store.login(&remember);
        EXPECT_EQ(g_result.code, StoreSdk::kNotInited) << "before the start-up";
        EXPECT_TRUE(store.getSid().empty());

        start(store);
        ASSERT_EQ(g_result.code, StoreSdk::kSuccess);
        store.login(&remember);
        ASSERT_EQ(g_result.code, StoreSdk::kSuccess);
        account = store.accountId();
        ASSERT_FALSE(account.empty());
        EXPECT_EQ(StoreSdk::verifySid(store.getSid(), kSessionTemplate), account);
        EXPECT_EQ(StoreSdk::verifySid(store.getSid(), "sid:{accountId}:{time}:other-secret"), "");
        std::string forged = store.getSid();
        // A session id is account, time and signature joined by dots. Overwriting its start
        // changes the account under the old signature.
        forged.replace(0, 5, "other");
        EXPECT_EQ(StoreSdk::verifySid(forged, kSessionTemplate), "");
        EXPECT_EQ(StoreSdk::verifySid("no dots at all", kSessionTemplate), "");
        // The form the login server checks: the MD5 of the filled template, worked out by hand here.
        const std::string sid = StoreSdk::makeSid("local00", 1800000000, "{accountId}");
        // The template holds just the account, so the hashed text is "local00"; the time goes
        // through unhashed as the middle part.
        EXPECT_EQ(sid, "local00.1800000000." + StoreSdk::signature("local00", {}));
        // The well-known MD5 of "abc" ties signature() to that hash; the line above would hold for
        // any hash.
        EXPECT_EQ(StoreSdk::signature("abc", {}), "900150983cd24fb0d6963f7d28e17f72");

        // Neither the template's secret nor the session id is kept on the device.
        const auto saved = engine::readFile(data.path() + "/store-account.json");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->find("test-secret"), std::string::npos);
        EXPECT_EQ(saved->find(store.getSid()), std::string::npos);
    }
    StoreSdk nextRun;
    start(nextRun);
    nextRun.login(&remember);
    EXPECT_EQ(nextRun.accountId(), account);
}

TEST_F(Store, TestsAndAMissingSignatureMakeTheSignInFail) {
    StoreSdk store;
    start(store);
    store.failNext(StoreSdk::Call::Login, StoreSdk::kLoginClosed);
    store.login(&remember);
    EXPECT_EQ(g_result.code, StoreSdk::kLoginClosed);
    EXPECT_TRUE(store.getSid().empty());
    store.login(&remember);
    EXPECT_EQ(g_result.code, StoreSdk::kSuccess) << "one failure only";

    StoreSdk keyless;
    // No setSigning() before this: initSDK() is called as usual, but the login has no template to
    // sign with, so it must fail and leave the session id empty.
    keyless.initSDK(false, 2, 1, 2, 0, "", true, false, &remember);
    keyless.login(&remember);
    EXPECT_NE(g_result.code, StoreSdk::kSuccess);
    EXPECT_TRUE(keyless.getSid().empty());
}

TEST_F(Store, TheFloatingButtonShowsOnlyOnceMadeAndReportsAreKept) {
    StoreSdk store;
    store.showFloatButton(100, 30, true);
    EXPECT_FALSE(store.isFloatButtonShown());
    store.createFloatButton(&remember);
    store.showFloatButton(100, 30, true);
    EXPECT_TRUE(store.isFloatButtonShown());
    store.submitExtendData("loginGameRole", R"({"roleLevel":3})");
    ASSERT_EQ(store.extendData().size(), 1u);
    EXPECT_EQ(store.extendData()[0].first, "loginGameRole");
}

struct Payment {
    // Stays 1 until paid() runs, which is how the test sees that no callback has come yet.
    int code = 1;
    std::string orderId;
    float amount = 0;
};
Payment g_payment;

void paid(int code, const char* orderId, float amount, int /*payWayId*/, const char* /*payWayName*/) {
    g_payment = {code, orderId ? orderId : "", amount};
}

/// The payment server: takes a notice only when its signature holds.
class PaymentServer {
public:
    // The port is bound before the thread starts, so url() is right as soon as the constructor
    // returns. The system picks a free port, so no fixed one can be taken already.
    PaymentServer() {
        m_server.Get("/pay", [this](const httplib::Request& request, httplib::Response& response) {
            StoreSdk::Values values;
            for (const char* name : {"orderId", "amount", "roleId", "accountId"}) {
                values[name] = request.get_param_value(name);
            }
            // The "sign" parameter itself is not among the hashed values. A changed amount or
            // order id gives another hash and the answer 403.
            const bool valid = request.get_param_value("sign") == StoreSdk::signature(kPaymentTemplate, values);
            ++notices;
            response.status = valid ? 200 : 403;
            response.set_content(valid ? "SUCCESS" : "FAILURE", "text/plain");
        });
        // One request a connection, so that stopping does not wait for an idle one.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Gives the thread up to 500 x 2 ms = 1 s to start listening.
        for (int tries = 0; tries < 500 && !m_server.is_running(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~PaymentServer() {
        // listen_after_bind() returns only after the stop, so joining first would hang; destroying
        // a thread that was not joined would end the program.
        m_server.stop();
        m_thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/pay"; }

    std::atomic<int> notices = 0;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

TEST_F(Store, APaymentIsReportedOnlyAfterThePaymentServerTookItsSignedNotice) {
    PaymentServer server;
    StoreSdk& store = *StoreSdk::sharedSdk();
    store.pay(false, 5, 0, "100001", "侠客", "1", "1", server.url().c_str(), "1#0#100001", &paid);
    EXPECT_EQ(g_payment.code, StoreSdk::kNotInited);

    start(store);
    store.login(&remember);
    g_payment = {};
    // The order id contains "#", which starts the fragment of a URL. It has to travel
    // percent-encoded, or the server would see just "1800000000" and refuse the signature.
    store.pay(false, 5, 0, "100001", "侠客", "1", "1", server.url().c_str(), "1800000000#0#100001", &paid);
    EXPECT_EQ(g_payment.code, 1) << "not before the server has answered";
    // No frame loop runs here, so the test polls the HTTP client itself, for at most 500 x 10 ms =
    // 5 s. If that runs out, the checks below fail.
    for (int i = 0; i < 500 && store.pendingPayments() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::HttpClient::getInstance()->poll();
    }
    // One notice for two pay() calls: the one refused before initSDK() sent nothing.
    EXPECT_EQ(server.notices, 1);
    EXPECT_EQ(g_payment.code, StoreSdk::kSuccess);
    EXPECT_EQ(g_payment.orderId, "1800000000#0#100001");
    EXPECT_EQ(g_payment.amount, 5.0f);

    store.failNext(StoreSdk::Call::Pay, StoreSdk::kPayClosed);
    store.pay(false, 5, 0, "100001", "侠客", "1", "1", server.url().c_str(), "x", &paid);
    EXPECT_EQ(g_payment.code, StoreSdk::kPayClosed);
    EXPECT_EQ(server.notices, 1);
}

TEST(Analytics, EventsAreRecordedAndNoKeyOrAccountNameReachesTheLog) {
    CapturedLog log;
    platform::Analytics::reset();
    platform::Analytics::startWithAppkey("0123456789abcdef01234567", "Ucgame");
    platform::Analytics::setUserInfo("player-one", 0, 0, "Ucgame");
    platform::Analytics::startLevel("10001");
    platform::Analytics::finishLevel("10001");
    platform::Analytics::pay(5.0, 32, 100.0);
    const auto events = platform::Analytics::events();
    // The calls are recorded in order: start 0, user info 1, startLevel 2, finishLevel 3, pay 4.
    // The indexes below need all five, hence the fatal check.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[2].kind, "startLevel");
    EXPECT_EQ(events[2].detail, "10001");
    EXPECT_EQ(events[4].detail, "cash=5.00 source=32 coins=100.00");
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("0123456789abcdef01234567"), std::string::npos) << line;
        EXPECT_EQ(line.find("player-one"), std::string::npos) << line;
    }
    EXPECT_EQ(events[1].detail.find("player-one"), std::string::npos);
}

TEST(JavaShell, WithoutAJavaVMEveryMethodIsNotFoundAndGivesNothing) {
    CapturedLog log;
    platform::JavaShell::setJavaVM(nullptr);
    EXPECT_FALSE(platform::JavaShell::updateVersion("http://127.0.0.1/corvane_1.0.8.apk", "abc"));
    EXPECT_EQ(platform::JavaShell::getDownloadProgress(), 0);
    EXPECT_FALSE(platform::JavaShell::install());
    EXPECT_FALSE(platform::JavaShell::rechargeSuccess());
    EXPECT_TRUE(log.contains("updateVersion"));
    EXPECT_TRUE(log.contains("not found"));
}

} // namespace
