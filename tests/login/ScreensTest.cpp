/*
 * Checks the login screens one at a time, with taps at fixed points of the 960 by 640 design and
 * no server behind them. A test opens a screen through LoginStage, fills it directly, taps, and
 * then reads the outcome from the screen, the LoginController, the user defaults, the overlay's
 * tips or the captured message boxes. The flow and the overlay are shared singletons, so roles are
 * added before their screen is filled, and the overlay is emptied wherever exactly one tip is
 * expected. Zone and role lists count from 0 in node tags, while zone ids and role slots count
 * from 1.
 */
#include "Controlls/KvEditBox.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/SystemMessageBox.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/PnlCreateRoleLayer.h"
#include "LoginLayer/PnlLoginLayer.h"
#include "LoginLayer/PnlRegistLayer.h"
#include "LoginLayer/PnlSelectRoleLayer.h"
#include "LoginLayer/PnlSelectServerLayer.h"
#include "LoginLayer/PnlStartLayer.h"
#include "Platform/Settings.h"
#include "Player/UserData.h"
#include "tests/login/LoginStage.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// No login server answers, so that a screen's request ends in a tip and changes nothing.
class Screens : public testing::Test {
protected:
    Screens() {
        // The stage member is already built here, so this replaces whatever settings were loaded
        // before the test.
        platform::Settings::sharedSettings()->loadText(R"({"login": {"host": "http://127.0.0.1:1"}})", "test");
        SystemMessageBox::setPresenter([this](std::string_view text, std::string_view) { m_boxes.emplace_back(text); });
    }
    // The presenter captures this object. It is withdrawn before the members go, because m_boxes
    // is destroyed before m_stage, whose destructor still delivers answers.
    ~Screens() override { SystemMessageBox::setPresenter(nullptr); }

    // Ids run from 1 to count, so the zone at index i has id i + 1. The second zone has state 2
    // and the others have 0; numbers are stored as strings.
    static Array* zones(int count) {
        Array* list = Array::create();
        for (int i = 0; i < count; ++i) {
            Dictionary* zone = Dictionary::create();
            zone->set("zone_id", String::fromInt(i + 1));
            zone->set("zone_name", String::create("区" + std::to_string(i + 1)));
            zone->set("zone_state", String::fromInt(i == 1 ? 2 : 0));
            list->add(zone);
        }
        return list;
    }

    // Role i gets kind i + 1 and id 100001 + i, and goes to the shared flow, not to a screen. A
    // role screen shows the roles once setUser() is called.
    static void addRoles(int count) {
        for (int i = 0; i < count; ++i) {
            LoginRoleData* role = LoginRoleData::create();
            role->setRoleType(i + 1);
            role->setRoleId(100001 + i);
            role->setRoleName("侠" + std::to_string(i + 1));
            LoginController::sharedInstance()->addRole(role);
        }
    }

    // A node's position is given in its parent's space, so the parent does the conversion; the
    // node must have one.
    static Point worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    LoginStage m_stage;
    std::vector<std::string> m_boxes;
};

TEST_F(Screens, SevenZonesFillThreeRowsAndTheLastZoneIsPreselected) {
    auto* list = dynamic_cast<PnlSelectServerLayer*>(m_stage.open(kLoginSelectServer));
    ASSERT_NE(list, nullptr);
    // The second argument is a zone id, while getSelection() gives an index: last zone 3 becomes
    // selection 2.
    list->setServerList(zones(7), 3);
    Stage::frames(1);

    Node* container = list->getList()->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 7u);
    // Three rows of 60 need 180, and a taller view stretches the container so that the rows still
    // hang from its top.
    const float height = std::max(list->getList()->getViewSize().height, 180.0f);
    const Node* seventh = container->getChildByTag(6);
    // With three columns, index 6 is row 2, column 0, and index 4 is row 1, column 1. A row's
    // centre lies 60 times the row plus 30 below the top, and the second column starts at 274.
    EXPECT_EQ(seventh->getPosition(), Point(0, height - 2 * 60 - 30));
    EXPECT_EQ(container->getChildByTag(4)->getPosition(), Point(274, height - 60 - 30));
    EXPECT_EQ(list->getSelection(), 2);

    // A real tap on a zone of the grid selects it.
    screen::tap(worldOf(container->getChildByTag(4)) + Point(100, 0));
    EXPECT_EQ(list->getSelection(), 4);
}

TEST_F(Screens, WithoutALastZoneTheRecommendedOneIsPreselectedAndTheMarkGoes) {
    auto* list = dynamic_cast<PnlSelectServerLayer*>(m_stage.open(kLoginSelectServer));
    // Id 0 stands for no last zone. The choice falls back to index 0, just as it does below for id
    // 99, which is not among ids 1 to 3.
    list->setServerList(zones(3), 0);
    EXPECT_EQ(list->getSelection(), 0);
    bool lastLoginMark = false;
    for (const auto& child : list->getChildren()) {
        lastLoginMark = lastLoginMark || child->getName() == "LastLogin";
    }
    EXPECT_FALSE(lastLoginMark);

    auto* unknown =
        dynamic_cast<PnlSelectServerLayer*>(LoginController::sharedInstance()->pushLayer(kLoginSelectServer));
    unknown->setServerList(zones(3), 99);
    EXPECT_EQ(unknown->getSelection(), 0);
}

TEST_F(Screens, EnteringWithoutAZoneAsksForOneAndEnteringZoneFiveKeepsItsNumber) {
    auto* list = dynamic_cast<PnlSelectServerLayer*>(m_stage.open(kLoginSelectServer));
    list->setServerList(zones(0), 0);
    // This point hits the enter button. With an empty list nothing is selected, so a message box
    // appears instead of a request.
    screen::tap({480, 95});
    EXPECT_THAT(m_boxes, ElementsAre("选择服务器"));

    auto* five = dynamic_cast<PnlSelectServerLayer*>(LoginController::sharedInstance()->pushLayer(kLoginSelectServer));
    five->setServerList(zones(6), 5);
    Stage::frames(1);
    screen::tap({480, 95});
    // The same choice is kept in three forms: index 4, id 5 and the zone's name.
    EXPECT_EQ(UserData::areaID, 4);
    EXPECT_EQ(LoginController::sharedInstance()->getZone_id(), 5);
    EXPECT_EQ(UserDefault::sharedInstance()->getStringForKey("LastLogin"), "区5");
    LoginStage::settle();
    // The request has failed by now, and a failed entry must leave the player on the zone list.
    EXPECT_EQ(LoginController::sharedInstance()->getCurrentLayer(), five);
}

TEST_F(Screens, TheRoleScreenSelectsOnlyFilledSlotsAndRefusesAFourthRole) {
    addRoles(3);
    auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
    ASSERT_NE(roles, nullptr);
    roles->setUser();
    Stage::frames(1);
    // 0 means that no slot is selected; filled slots are numbered from 1.
    EXPECT_EQ(roles->getCurSelectIndex(), 0);

    screen::tap({480, 330});
    EXPECT_EQ(roles->getCurSelectIndex(), 2);
    // The slot nodes are tagged from 0, so selected slot 2 is the node with tag 1.
    EXPECT_TRUE(roles->getChildByTag(1)->getChildByTag(PnlSelectRoleLayer::kMarkerTag)->isVisible());
    EXPECT_FALSE(roles->getChildByTag(0)->getChildByTag(PnlSelectRoleLayer::kMarkerTag)->isVisible());

    screen::tap({380, 66});
    EXPECT_THAT(LoginStage::tips(), ElementsAre("人数已满!"));
    EXPECT_EQ(LoginController::sharedInstance()->getCurrentLayer(), roles);
}

TEST_F(Screens, BeginHandsTheChosenRoleOverAndDoesNothingOnAnEmptySlot) {
    // The stored choice names slot 3, but only two roles exist, so the screen opens with its
    // selection on an empty slot.
    UserDefault::sharedInstance()->setIntegerForKey("role_index", 3);
    addRoles(2);
    auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
    roles->setUser();
    UserData::sharedInstance()->roleId = 0;
    screen::tap({760, 66});
    // roleId was set to 0 just before the tap, so any role handed over would show here.
    EXPECT_EQ(UserData::sharedInstance()->roleId, 0u);
    screen::tap({200, 66});
    EXPECT_TRUE(KvTopLayer::getInstance()->getChildren().empty());

    // The earlier taps must not have blocked the screen: a filled slot can still be chosen.
    screen::tap({200, 330});
    EXPECT_EQ(roles->getCurSelectIndex(), 1);
}

TEST_F(Screens, AfterADeletionTheMarkerAndTheSelectionNameTheSameSlot) {
    struct Case {
        int roles;
        int deleted;
        int selected;
    };
    // All four results equal the smaller of the deleted slot and the number of roles left.
    // Deleting 1 of 3 keeps slot 1, where the next role moves up; deleting 3 of 3 falls back to
    // slot 2; deleting the only role selects nothing.
    for (const Case& item : {Case{3, 1, 1}, Case{3, 3, 2}, Case{2, 2, 1}, Case{1, 1, 0}}) {
        // The flow lives through all the cases, so the roles of the previous one must go first.
        LoginController::sharedInstance()->cleanRoleArray();
        addRoles(item.roles);
        UserDefault::sharedInstance()->setIntegerForKey("role_index", item.deleted);
        auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
        roles->setUser();
        roles->roleDeleted();
        EXPECT_EQ(roles->getCurSelectIndex(), item.selected) << item.roles << " " << item.deleted;
        EXPECT_EQ(LoginController::sharedInstance()->roleCount(), static_cast<size_t>(item.roles - 1));
        // The stored value is the number of roles left, not the selected slot: after deleting 1 of
        // 3 it is 2 while slot 1 is selected.
        EXPECT_EQ(UserDefault::sharedInstance()->getIntegerForKey("role_index"), item.roles - 1);
        for (int slot = 1; slot <= 3; ++slot) {
            const bool marked =
                roles->getChildByTag(slot - 1)->getChildByTag(PnlSelectRoleLayer::kMarkerTag)->isVisible();
            // Checking all three slots also covers selection 0, where no marker may be visible.
            EXPECT_EQ(marked, slot == item.selected) << item.roles << " " << item.deleted << " slot " << slot;
        }
    }
}

TEST_F(Screens, TheCarouselTurnsTheKindsToTheFrontAndDrawsANameOnlyAcrossTheFirstKind) {
    auto* create = dynamic_cast<PnlCreateRoleLayer*>(m_stage.open(kLoginCreateRole));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->getRoleType(), 1);
    const Point left{90, 300};
    const Point right{870, 300};
    std::string name = create->nameBox()->getText();
    EXPECT_FALSE(name.empty());

    screen::tap(right);
    EXPECT_TRUE(create->isTurning());
    screen::tap({500, 58});
    EXPECT_EQ(create->nameBox()->getText(), name) << "the dice is off during a turn";
    // 15 frames are enough for a turn to end; the checks of kind and name have to wait for that.
    Stage::frames(15);
    EXPECT_FALSE(create->isTurning());

    struct Turn {
        Point button;
        int front;
        bool newName;
    };
    // The first turn above brought kind 3 to the front, across kind 1.
    EXPECT_EQ(create->getRoleType(), 3);
    EXPECT_NE(create->nameBox()->getText(), name);
    // Left goes through the kinds as 1, 2, 3, 1 and right goes the other way. A new name is drawn
    // exactly when a turn starts or ends at kind 1, so 2 to 3 and 3 to 2 keep the name.
    for (const Turn& turn : {Turn{left, 1, true}, Turn{left, 2, true}, Turn{left, 3, false}, Turn{right, 2, false},
                             Turn{right, 1, true}}) {
        name = create->nameBox()->getText();
        screen::tap(turn.button);
        Stage::frames(15);
        EXPECT_EQ(create->getRoleType(), turn.front);
        EXPECT_EQ(create->nameBox()->getText() != name, turn.newName) << "to kind " << turn.front;
    }
    // Angles may be negative or exceed a full circle after several turns, and % keeps the sign in
    // C++. Adding 360 before the second % brings -270 to 90, the angle of the kind in front.
    EXPECT_EQ((create->angleOf(1) % 360 + 360) % 360, 90);
    EXPECT_EQ((create->angleOf(2) % 360 + 360) % 360, 180);
    EXPECT_EQ((create->angleOf(3) % 360 + 360) % 360, 0);
}

TEST_F(Screens, ARoleNameMustHaveOneToTenCharacters) {
    auto* create = dynamic_cast<PnlCreateRoleLayer*>(m_stage.open(kLoginCreateRole));
    // The two names lie just outside the limits: no character and eleven.
    for (const char* name : {"", "abcdefghijk"}) {
        // tips() reads all toasts on the overlay, so an earlier one would break the match with a
        // single tip.
        KvTopLayer::getInstance()->removeAllChildren();
        create->nameBox()->setText(name);
        screen::tap({790, 58});
        EXPECT_THAT(LoginStage::tips(), ElementsAre("角色名称长度为1-10个字符！")) << name;
    }
    KvTopLayer::getInstance()->removeAllChildren();
    // Ten characters but thirty bytes in UTF-8, so a limit counted in bytes would refuse this
    // name.
    create->nameBox()->setText("一二三四五六七八九十");
    screen::tap({790, 58});
    EXPECT_TRUE(LoginStage::tips().empty());
    EXPECT_EQ(LoginController::sharedInstance()->getsaveRoleName(), "一二三四五六七八九十");
    EXPECT_EQ(LoginController::sharedInstance()->getSaveRoleType(), 1);
}

TEST_F(Screens, OnlyAVersionOf107OrMoreOffersTheUpdate) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    ASSERT_NE(start, nullptr);
    // The start screen's own request must fail first. Its tip is then cleared, so that an empty
    // overlay below means no update was offered.
    LoginStage::settle();
    KvTopLayer::getInstance()->removeAllChildren();
    // Only the leading number counts: "1.0.7" reads as 1, and text without a number or with a
    // negative one stays below 107 too.
    for (const char* version : {"106", "1.0.7", "abc", " -200"}) {
        start->CheckVersion(version, "U/", "d");
        EXPECT_TRUE(KvTopLayer::getInstance()->getChildren().empty()) << version;
        EXPECT_TRUE(start->beginButton()->isVisible());
    }
    start->CheckVersion("107", "U/", "d");
    // The address is the given prefix, then corvane_, the version and .apk.
    EXPECT_EQ(start->packageUrl(), "U/corvane_107.apk");
    EXPECT_EQ(KvTopLayer::getInstance()->getChildrenCount(), 1u);

    EXPECT_EQ(PnlStartLayer::leadingNumber("  +108x"), 108);
    EXPECT_EQ(PnlStartLayer::leadingNumber("1.0.7"), 1);
    EXPECT_EQ(PnlStartLayer::leadingNumber(""), 0);
}

TEST_F(Screens, TheStartScreensTitleAndBeginStandInTheMiddleOfAWideOrATallScreen) {
    Director* director = Director::sharedDirector();
    // Wider screens keep the design's height, taller ones its width, as the game's start-up chooses.
    for (const auto& [frame, policy] : {std::pair{Size{1136, 640}, ResolutionPolicy::FixedHeight},
                                        std::pair{Size{1024, 768}, ResolutionPolicy::FixedWidth}}) {
        director->setFrameSize(frame);
        director->setDesignResolutionSize({960, 640}, policy);
        Global::initGlobalParams(960, 640);
        auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
        ASSERT_NE(start, nullptr);
        Button* begin = start->beginButton();
        // Begin stands 90 below the middle of the design area, so 90 below the window's middle.
        const Point centre = begin->getParent()->convertToWorldSpace(begin->boundingBox().center());
        const Size window = director->getWinSize();
        constexpr float kRounding = 0.01f;
        EXPECT_NEAR(centre.x, window.width / 2, kRounding) << window.width << "x" << window.height;
        EXPECT_NEAR(centre.y, window.height / 2 - 90, kRounding) << window.width << "x" << window.height;
        // Ends the flow, so the next pass builds its screen for the new resolution.
        LoginController::sharedInstance()->removeLoginLayer();
    }
    // The director and the Global values outlast this test, and the other tests tap at points of
    // the 960 by 640 design.
    director->setFrameSize({960, 640});
    director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedHeight);
    Global::initGlobalParams(960, 640);
}

TEST_F(Screens, TheDownloadPollsUntilItIsCompleteAndTheInstallButtonRests) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    LoginStage::settle();
    start->createUpdateProgress();
    EXPECT_TRUE(start->updateLabel()->isVisible());
    // Without the shell's download service every poll reads 0 and the polling goes on.
    Stage::frames(30);
    EXPECT_EQ(start->updateLabel()->getString(), "正在下载 0%");
    // The install button must stay hidden as long as the download is not complete.
    EXPECT_FALSE(start->installButton()->isVisible());
}

TEST_F(Screens, TheInstallButtonRestsForTwoSecondsAfterEachTap) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    LoginStage::settle();
    Button* install = start->installButton();
    // The button is hidden until a download is complete, so the test shows and enables it by hand
    // to make it tappable.
    install->setVisible(true);
    install->setEnabled(true);
    const Point at = install->getParent()->convertToWorldSpace(install->getPosition()) +
                     Point(install->getContentSize().width / 2, install->getContentSize().height / 2);
    screen::tap(at);
    EXPECT_FALSE(install->isEnabled());
    const double frameSeconds = Director::sharedDirector()->getAnimationInterval();
    // The two waits straddle the 2 second limit. At 60 frames a second they are about 114 and 13
    // frames, so the checks fall near 1.9 and 2.1 seconds.
    Stage::frames(static_cast<int>(1.9 / frameSeconds));
    EXPECT_FALSE(install->isEnabled()) << "a second tap within 2 s reaches nothing";
    Stage::frames(static_cast<int>(0.2 / frameSeconds) + 1);
    EXPECT_TRUE(install->isEnabled());
}

TEST_F(Screens, TheAccountLoginChecksItsBoxesAndForgetsThePasswordWhenAsked) {
    auto* account = dynamic_cast<PnlLoginLayer*>(m_stage.open(kLoginAccount));
    ASSERT_NE(account, nullptr);
    struct Case {
        const char* name;
        const char* password;
        const char* tip;
    };
    for (const Case& item :
         {Case{"", "", "请输入帐号、密码！"}, Case{"a", "", "请输入密码！"}, Case{"", "p", "请输入帐号！"}}) {
        KvTopLayer::getInstance()->removeAllChildren();
        account->nameBox()->setText(item.name);
        account->passwordBox()->setText(item.password);
        screen::tap({320, 150});
        EXPECT_THAT(LoginStage::tips(), ElementsAre(item.tip));
    }
    account->nameBox()->setText("hero@x");
    account->passwordBox()->setText("secret1");
    account->rememberToggle()->setselect(false);
    screen::tap({320, 150});
    LoginStage::settle();
    EXPECT_EQ(UserDefault::sharedInstance()->getStringForKey("UserName"), "hero@x");
    // The default of true makes the check strict: false can only come from a stored value.
    EXPECT_FALSE(UserDefault::sharedInstance()->getBoolForKey("IsPasswordSave", true));
    EXPECT_FALSE(UserDefault::sharedInstance()->hasKey("Password"));

    // A second screen of the same kind fills its boxes from the user defaults, which shows what a
    // returning player would see.
    auto* again = dynamic_cast<PnlLoginLayer*>(LoginController::sharedInstance()->pushLayer(kLoginAccount));
    EXPECT_EQ(again->nameBox()->getText(), "hero@x");
    EXPECT_EQ(again->passwordBox()->getText(), "");
    EXPECT_FALSE(again->rememberToggle()->getTurnOn());

    // Tapping into a filled password box empties it.
    again->passwordBox()->setText("typed");
    Stage::frames(1);
    screen::tap({500, 330});
    EXPECT_EQ(again->passwordBox()->getText(), "");
}

TEST_F(Screens, RegistrationChecksItsBoxesInOrder) {
    auto* regist = dynamic_cast<PnlRegistLayer*>(m_stage.open(kLoginRegist));
    ASSERT_NE(regist, nullptr);
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* tip;
    };
    // The cases fix the order of the checks. Three empty boxes give the length tip, so the first
    // password's length comes before the empty boxes; "abcdef" with an empty repeat gives a
    // missing-input tip, so empty boxes come before the comparison of the two passwords.
    const Case cases[] = {
        {"", "abcdef", "", "请输入邮箱、密码！"},
        {"a", "abcdef", "", "请输入密码！"},
        {"", "abcdef", "abcdef", "请输入邮箱！"},
        {"", "", "", "密码输入错误，长度6-12位！"},
        {"a", "abcde", "abcde", "密码输入错误，长度6-12位！"},
        {"a", "abcdef", "abcdefg", "两次输入的密码不一致！"},
        {"中文", "abcdef", "abcdef", "邮箱格式非法！"},
    };
    for (const Case& item : cases) {
        KvTopLayer::getInstance()->removeAllChildren();
        regist->nameBox()->setText(item.name);
        regist->passwordBox()->setText(item.first);
        regist->repeatBox()->setText(item.second);
        screen::tap({400, 140});
        EXPECT_THAT(LoginStage::tips(), ElementsAre(item.tip)) << item.name << "/" << item.first << "/" << item.second;
    }
    // A plain "a" passes the format check without an @, which is why the cases above can use it to
    // reach the password tips.
    EXPECT_TRUE(PnlRegistLayer::isEmailValid("a"));
    EXPECT_FALSE(PnlRegistLayer::isEmailValid("中文"));
}

TEST_F(Screens, ASecondLoginSceneLeavesOneStartScreenAndAFreshFlowAfterTearDown) {
    LoginController* flow = LoginController::sharedInstance();
    Node* first = flow->creatLayer(kLoginStart);
    Node* second = flow->creatLayer(kLoginStart);
    // The second call starts over with a container of its own that holds one screen; the two pops
    // below show that no start screen of the first call is left under it.
    EXPECT_EQ(second->getChildrenCount(), 1u);
    EXPECT_NE(first, second);
    EXPECT_EQ(flow->popLayer(), 1);
    EXPECT_EQ(flow->popLayer(), 0);
    // An index outside the role list gives -1.
    EXPECT_EQ(flow->getLoginRoleId(-1), -1);

    // These values differ from the defaults, so the checks below would notice any that survived
    // the tear-down.
    flow->setZone_id(4);
    flow->setSaveSelectRoleIndex(2);
    flow->removeLoginLayer();
    LoginController* fresh = LoginController::sharedInstance();
    EXPECT_EQ(fresh->getZone_id(), 0);
    EXPECT_EQ(fresh->getSaveSelectRoleIndex(), -1);
    EXPECT_EQ(fresh->getSaveRoleType(), -1);
    EXPECT_EQ(fresh->roleCount(), 0u);
    EXPECT_TRUE(fresh->getZoneList()->empty());
    // Without creatLayer() there is no container to hold a screen, so pushLayer() gives null.
    EXPECT_EQ(fresh->pushLayer(kLoginStart), nullptr);
}

} // namespace
