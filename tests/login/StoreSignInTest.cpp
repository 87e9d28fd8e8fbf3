/*
 * Calls the store's sign-in and payment callbacks directly, taps through the role screen and
 * raises notices, then checks what reaches the login server, the message boxes and the analytics.
 * The fixture points the settings at its own fake server before a test opens a screen through the
 * stage. Tests that expect traffic call settle() before they read the recorded requests. The
 * settings, the sdk and the login controller are shared objects, so the fixture loads the first
 * anew and resets the second for each test.
 */
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Services/SystemMessageBox.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/PnlLoginLayer.h"
#include "LoginLayer/PnlSelectRoleLayer.h"
#include "LoginLayer/PnlStartLayer.h"
#include "LoginLayer/UCSdk.h"
#include "LoginLayer/UCSdkCallback.h"
#include "Platform/Analytics.h"
#include "Platform/Settings.h"
#include "Platform/StoreSdk.h"
#include "tests/login/FakeLoginServer.h"
#include "tests/login/LoginStage.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// The store's sign-in and the answers it gives, against a loopback login server.
class StoreSignIn : public testing::Test {
protected:
    // Members are built before this body runs, so the server's host is already known when the
    // settings text is put together.
    StoreSignIn() {
        platform::Settings::sharedSettings()->loadText(
            R"({"login": {"host": ")" + m_server.host() +
                R"(", "signatures": {"sid": "sid:{accountId}:{time}", "808": "D|{userId}|{zoneId}|{roleId}|{time}"}},
                "sdk": {"accountPassword": "sharedsecret", "contactEmail": "player@localhost"}})",
            "test settings");
        platform::StoreSdk::sharedSdk()->reset();
        platform::Analytics::reset();
    }

    // Counts exact path matches, so a path with anything added to it is not counted.
    size_t requestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : m_server.requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    FakeLoginServer m_server;
    LoginStage m_stage;
};

TEST_F(StoreSignIn, ASignInAfterTheStartScreenWentChecksTheSessionWithNoOneToHearIt) {
    // Opening at the server choice leaves no start layer, which is the precondition of this test
    // and is asserted next.
    m_stage.open(kLoginSelectServer);
    ASSERT_EQ(PnlStartLayer::startLayer, nullptr);
    // The answer has to be in place before the callback, which sets off the session check.
    m_server.answer([](const FakeLoginServer::Request&) { return std::string(R"({"result":0,"accountId":"x1"})"); });

    UCSdkCallback::login_callback(platform::StoreSdk::kSuccess, "ok");
    LoginStage::settle();

    EXPECT_TRUE(UCSdk::s_logined);
    EXPECT_EQ(requestsTo("/UCGameServerSDK/samples/verifySession.php"), 1u);
    EXPECT_EQ(requestsTo("/login_svr/login.php"), 0u) << "nothing registers";
    EXPECT_TRUE(platform::StoreSdk::sharedSdk()->isFloatButtonShown());
}

TEST_F(StoreSignIn, AClosedSignInDoesNothingAndAFailedOneTellsThePlayer) {
    std::vector<std::string> boxes;
    // The presenter holds a reference to the local list, so it is taken out again before the list
    // goes out of scope.
    SystemMessageBox::setPresenter([&boxes](std::string_view text, std::string_view) { boxes.emplace_back(text); });
    UCSdkCallback::login_callback(platform::StoreSdk::kLoginClosed, "closed");
    UCSdkCallback::login_callback(platform::StoreSdk::kFailed, "网络不通");
    SystemMessageBox::setPresenter(nullptr);
    LoginStage::settle();
    // Two callbacks give one box: the closed code stays silent, and the failure's own message is
    // shown unchanged.
    EXPECT_THAT(boxes, testing::ElementsAre("网络不通"));
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(StoreSignIn, APaymentOfFiveReportsFiveInCashAndAHundredCoins) {
    UCSdkCallback::pay_callback(platform::StoreSdk::kSuccess, "order-1", 5.0f, 3, "card");
    UCSdkCallback::pay_callback(platform::StoreSdk::kPayClosed, "order-2", 6.0f, 3, "card");
    std::vector<std::string> payments;
    for (const auto& event : platform::Analytics::events()) {
        if (event.kind == "pay") {
            payments.push_back(event.detail);
        }
    }
    // 5.0 paid gives 100.00 coins, 20 for each unit of cash. The closed payment of 6.0 leaves no
    // event.
    EXPECT_THAT(payments, testing::ElementsAre("cash=5.00 source=32 coins=100.00"));
}

TEST_F(StoreSignIn, DeletingARoleAsksFirstAndSendsTheSlotsRoleOnOk) {
    LoginController* flow = LoginController::sharedInstance();
    LoginRoleData* role = LoginRoleData::create();
    role->setRoleType(2);
    role->setRoleId(100009);
    // The role is added before the screen opens, so that the screen finds it when it fills its
    // slots.
    flow->addRole(role);
    flow->setZone_id(1);
    auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
    roles->setUser();
    // Both taps go to fixed screen points, so moving the controls in the layout makes the box
    // assertion below fail.
    screen::tap({200, 330});
    screen::tap({200, 66});

    KvMessageBox* box = nullptr;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        box = box ? box : dynamic_cast<KvMessageBox*>(child.get());
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(m_server.requests().empty()) << "nothing is sent before the player agrees";
    Node* ok = box->getOkButton();
    // A node's position is relative to its parent, so the parent converts it to the screen point
    // to tap.
    screen::tap(ok->getParent()->convertToWorldSpace(ok->getPosition()));
    LoginStage::settle();

    ASSERT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_server.requests()[0].value("role_id"), "100009");
    EXPECT_EQ(flow->roleCount(), 0u);
    EXPECT_EQ(roles->getCurSelectIndex(), 0);
}

TEST_F(StoreSignIn, ASecondNoticeWhileTheBoardIsUpIsIgnored) {
    auto* account = dynamic_cast<PnlLoginLayer*>(m_stage.open(kLoginAccount));
    account->initNotice("第一条");
    account->initNotice("第二条");
    // The board is looked for beside the login layer, among its parent's children, and is
    // recognised by its tag.
    Node* container = account->getParent();
    size_t boards = 0;
    for (const auto& child : container->getChildren()) {
        boards += child->getTag() == PnlLoginLayer::kNoticeTag ? 1 : 0;
    }
    EXPECT_EQ(boards, 1u);
}

} // namespace
