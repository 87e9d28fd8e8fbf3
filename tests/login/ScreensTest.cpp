#include "Controlls/KvEditBox.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/NodeSearch.h"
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
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// No login server answers, so that a screen's request ends in a tip and changes nothing.
class Screens : public testing::Test {
protected:
    Screens() {
        platform::Settings::sharedSettings()->loadText(R"({"login": {"host": "http://127.0.0.1:1"}})", "test");
        SystemMessageBox::setPresenter([this](std::string_view text, std::string_view) { m_boxes.emplace_back(text); });
    }
    ~Screens() override { SystemMessageBox::setPresenter(nullptr); }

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

    static void addRoles(int count) {
        for (int i = 0; i < count; ++i) {
            LoginRoleData* role = LoginRoleData::create();
            role->setRoleType(i + 1);
            role->setRoleId(100001 + i);
            role->setRoleName("侠" + std::to_string(i + 1));
            LoginController::sharedInstance()->addRole(role);
        }
    }

    /// Whether a player sees the selection marker on the role screen's slot (1 to 3).
    static bool marked(Node* roles, int slot) {
        Node* node = roles->getChildByTag(slot - 1);
        return node->isVisible() && node->getChildByTag(PnlSelectRoleLayer::kMarkerTag)->isVisible();
    }

    /// Enter on the zone screen, and the zone that it chose; the refused request is let go before the next step.
    static int enteredZone() {
        LoginController::sharedInstance()->setZone_id(0);
        screen::tapNamed("BtnEnter");
        LoginStage::settle();
        KvTopLayer::getInstance()->removeAllChildren();
        return LoginController::sharedInstance()->getZone_id();
    }

    LoginStage m_stage;
    std::vector<std::string> m_boxes;
};

TEST_F(Screens, SevenZonesFillThreeRowsAndTheLastZoneIsPreselected) {
    auto* list = dynamic_cast<PnlSelectServerLayer*>(m_stage.open(kLoginSelectServer));
    ASSERT_NE(list, nullptr);
    list->setServerList(zones(7), 3);
    Stage::frames(1);

    auto* grid = screen::first<KvScrollView>(list);
    ASSERT_NE(grid, nullptr);
    Node* container = grid->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 7u);
    const float height = std::max(grid->getViewSize().height, 180.0f);
    const Node* seventh = container->getChildByTag(6);
    EXPECT_EQ(seventh->getPosition(), Point(0, height - 2 * 60 - 30));
    EXPECT_EQ(container->getChildByTag(4)->getPosition(), Point(274, height - 60 - 30));
    EXPECT_EQ(enteredZone(), 3);

    // A real tap on a zone of the grid selects it.
    screen::tap(container->getChildByTag(4));
    EXPECT_EQ(enteredZone(), 5);
}

TEST_F(Screens, WithoutALastZoneTheRecommendedOneIsPreselectedAndTheMarkGoes) {
    auto* list = dynamic_cast<PnlSelectServerLayer*>(m_stage.open(kLoginSelectServer));
    list->setServerList(zones(3), 0);
    Stage::frames(1);
    EXPECT_EQ(screen::named("LastLogin", list), nullptr);
    EXPECT_EQ(enteredZone(), 1);

    auto* unknown =
        dynamic_cast<PnlSelectServerLayer*>(LoginController::sharedInstance()->pushLayer(kLoginSelectServer));
    unknown->setServerList(zones(3), 99);
    Stage::frames(1);
    EXPECT_NE(screen::named("LastLogin", unknown), nullptr);
    EXPECT_EQ(enteredZone(), 1);
}

TEST_F(Screens, EnteringWithoutAZoneAsksForOneAndEnteringZoneFiveKeepsItsNumber) {
    auto* list = dynamic_cast<PnlSelectServerLayer*>(m_stage.open(kLoginSelectServer));
    list->setServerList(zones(0), 0);
    Stage::frames(1);
    screen::tapNamed("BtnEnter");
    EXPECT_THAT(m_boxes, ElementsAre("选择服务器"));

    auto* five = dynamic_cast<PnlSelectServerLayer*>(LoginController::sharedInstance()->pushLayer(kLoginSelectServer));
    five->setServerList(zones(6), 5);
    Stage::frames(1);
    screen::tapNamed("BtnEnter");
    EXPECT_EQ(UserData::areaID, 4);
    EXPECT_EQ(LoginController::sharedInstance()->getZone_id(), 5);
    EXPECT_EQ(UserDefault::sharedInstance()->getStringForKey("LastLogin"), "区5");
    LoginStage::settle();
    EXPECT_EQ(LoginController::sharedInstance()->getCurrentLayer(), five);
}

TEST_F(Screens, TheRoleScreenSelectsOnlyFilledSlotsAndRefusesAFourthRole) {
    addRoles(3);
    auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
    ASSERT_NE(roles, nullptr);
    roles->setUser();
    Stage::frames(1);
    EXPECT_EQ(roles->getCurSelectIndex(), 0);

    screen::tapText("侠2");
    EXPECT_EQ(roles->getCurSelectIndex(), 2);
    EXPECT_TRUE(marked(roles, 2));
    EXPECT_FALSE(marked(roles, 1));

    screen::tapNamed("BtnCreate");
    EXPECT_THAT(LoginStage::tips(), ElementsAre("人数已满!"));
    EXPECT_EQ(LoginController::sharedInstance()->getCurrentLayer(), roles);
}

TEST_F(Screens, BeginHandsTheChosenRoleOverAndDoesNothingOnAnEmptySlot) {
    UserDefault::sharedInstance()->setIntegerForKey("role_index", 3);
    addRoles(2);
    auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
    roles->setUser();
    Stage::frames(1);
    UserData::sharedInstance()->roleId = 0;
    ASSERT_TRUE(screen::tapNamed("BtnBegin"));
    EXPECT_EQ(UserData::sharedInstance()->roleId, 0u);
    ASSERT_TRUE(screen::tapNamed("BtnDel"));
    EXPECT_TRUE(KvTopLayer::getInstance()->getChildren().empty());

    screen::tapText("侠1");
    EXPECT_EQ(roles->getCurSelectIndex(), 1);
}

TEST_F(Screens, AfterADeletionTheMarkerAndTheSelectionNameTheSameSlot) {
    struct Case {
        int roles;
        int deleted;
        int selected;
    };
    for (const Case& item : {Case{3, 1, 1}, Case{3, 3, 2}, Case{2, 2, 1}, Case{1, 1, 0}}) {
        LoginController::sharedInstance()->cleanRoleArray();
        addRoles(item.roles);
        UserDefault::sharedInstance()->setIntegerForKey("role_index", item.deleted);
        auto* roles = dynamic_cast<PnlSelectRoleLayer*>(m_stage.open(kLoginSelectRole));
        roles->setUser();
        roles->roleDeleted();
        EXPECT_EQ(roles->getCurSelectIndex(), item.selected) << item.roles << " " << item.deleted;
        EXPECT_EQ(LoginController::sharedInstance()->roleCount(), static_cast<size_t>(item.roles - 1));
        EXPECT_EQ(UserDefault::sharedInstance()->getIntegerForKey("role_index"), item.roles - 1);
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_EQ(marked(roles, slot), slot == item.selected)
                << item.roles << " " << item.deleted << " slot " << slot;
        }
    }
}

TEST_F(Screens, TheCarouselTurnsTheKindsToTheFrontAndDrawsANameOnlyAcrossTheFirstKind) {
    auto* create = dynamic_cast<PnlCreateRoleLayer*>(m_stage.open(kLoginCreateRole));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->getRoleType(), 1);
    const KvEditBox* nameBox = screen::first<KvEditBox>(create);
    ASSERT_NE(nameBox, nullptr);
    std::string name = nameBox->getText();
    EXPECT_FALSE(name.empty());

    screen::tapNamed("BtnRight");
    // The dice is off during a turn.
    EXPECT_FALSE(screen::named<Button>("BtnDice", create)->isEnabled());
    ASSERT_TRUE(screen::tapNamed("BtnDice"));
    EXPECT_EQ(nameBox->getText(), name);
    Stage::frames(15);
    EXPECT_TRUE(screen::named<Button>("BtnDice", create)->isEnabled());

    struct Turn {
        const char* button;
        int front;
        bool newName;
    };
    // The first turn above brought kind 3 to the front, across kind 1.
    EXPECT_EQ(create->getRoleType(), 3);
    EXPECT_NE(nameBox->getText(), name);
    for (const Turn& turn : {Turn{"BtnLeft", 1, true}, Turn{"BtnLeft", 2, true}, Turn{"BtnLeft", 3, false},
                             Turn{"BtnRight", 2, false}, Turn{"BtnRight", 1, true}}) {
        name = nameBox->getText();
        screen::tapNamed(turn.button);
        Stage::frames(15);
        EXPECT_EQ(create->getRoleType(), turn.front);
        EXPECT_EQ(nameBox->getText() != name, turn.newName) << "to kind " << turn.front;
    }
    // Kind 1 stands in front, at the top of the ellipse round (480, 220) with half-axes 320 and 30; kind 2 at its
    // left end and kind 3 at its right.
    constexpr float kNear = 0.01f;
    const Node* front = create->getChildByTag(1);
    EXPECT_NEAR(front->getPositionX(), 480, kNear);
    EXPECT_NEAR(front->getPositionY(), 250, kNear);
    EXPECT_NEAR(create->getChildByTag(2)->getPositionX(), 160, kNear);
    EXPECT_NEAR(create->getChildByTag(3)->getPositionX(), 800, kNear);
}

TEST_F(Screens, ARoleNameMustHaveOneToTenCharacters) {
    auto* create = dynamic_cast<PnlCreateRoleLayer*>(m_stage.open(kLoginCreateRole));
    KvEditBox* nameBox = screen::first<KvEditBox>(create);
    ASSERT_NE(nameBox, nullptr);
    for (const char* name : {"", "abcdefghijk"}) {
        KvTopLayer::getInstance()->removeAllChildren();
        nameBox->setText(name);
        screen::tapNamed("BtnCreate");
        EXPECT_THAT(LoginStage::tips(), ElementsAre("角色名称长度为1-10个字符！")) << name;
    }
    KvTopLayer::getInstance()->removeAllChildren();
    nameBox->setText("");
    screen::tap(nameBox);
    screen::type("一二三四五六七八九十");
    screen::tapNamed("BtnCreate");
    EXPECT_TRUE(LoginStage::tips().empty());
    EXPECT_EQ(LoginController::sharedInstance()->getsaveRoleName(), "一二三四五六七八九十");
    EXPECT_EQ(LoginController::sharedInstance()->getSaveRoleType(), 1);
}

TEST_F(Screens, OnlyAVersionOf107OrMoreOffersTheUpdate) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    ASSERT_NE(start, nullptr);
    LoginStage::settle();
    KvTopLayer::getInstance()->removeAllChildren();
    for (const char* version : {"106", "1.0.7", "abc", " -200"}) {
        start->CheckVersion(version, "U/", "d");
        EXPECT_TRUE(KvTopLayer::getInstance()->getChildren().empty()) << version;
        EXPECT_NE(screen::named("BtnBegin", start), nullptr);
    }
    start->CheckVersion("107", "U/", "d");
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("发现新版本"));
    EXPECT_EQ(KvTopLayer::getInstance()->getChildrenCount(), 1u);

    EXPECT_EQ(PnlStartLayer::packageUrlOf("U/", "107"), "U/corvane_107.apk");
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
        const Node* begin = screen::named("BtnBegin", start);
        ASSERT_NE(begin, nullptr);
        // Begin stands 90 below the middle of the design area, so 90 below the window's middle.
        const Point centre = engine::search::worldBoxOf(*begin).center();
        const Size window = director->getWinSize();
        constexpr float kRounding = 0.01f;
        EXPECT_NEAR(centre.x, window.width / 2, kRounding) << window.width << "x" << window.height;
        EXPECT_NEAR(centre.y, window.height / 2 - 90, kRounding) << window.width << "x" << window.height;
        LoginController::sharedInstance()->removeLoginLayer();
    }
    director->setFrameSize({960, 640});
    director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedHeight);
    Global::initGlobalParams(960, 640);
}

TEST_F(Screens, TheDownloadPollsUntilItIsCompleteAndTheInstallButtonRests) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    LoginStage::settle();
    start->CheckVersion("107", "U/", "d");
    Stage::frames(1);
    ASSERT_TRUE(screen::tapText("立即更新"));
    // Without the shell's download service every poll reads 0 and the polling goes on.
    Stage::frames(30);
    EXPECT_TRUE(screen::shows("正在下载 0%"));
    EXPECT_EQ(screen::named("m_install", start), nullptr);
}

TEST_F(Screens, TheInstallButtonRestsForTwoSecondsAfterEachTap) {
    auto* start = dynamic_cast<PnlStartLayer*>(m_stage.open(kLoginStart));
    LoginStage::settle();
    // The button waits hidden until a download has ended, which needs the phone's shell.
    Button* install = nullptr;
    for (const auto& child : start->getChildByTag(PnlStartLayer::kCentreTag)->getChildren()) {
        install = child->getName() == "m_install" ? dynamic_cast<Button*>(child.get()) : install;
    }
    ASSERT_NE(install, nullptr);
    install->setVisible(true);
    install->setEnabled(true);
    ASSERT_TRUE(screen::tapNamed("m_install"));
    EXPECT_FALSE(install->isEnabled());
    screen::seconds(1.9);
    EXPECT_FALSE(install->isEnabled()) << "a second tap within 2 s reaches nothing";
    screen::seconds(0.2);
    EXPECT_TRUE(install->isEnabled());
}

TEST_F(Screens, TheAccountLoginChecksItsBoxesAndForgetsThePasswordWhenAsked) {
    ASSERT_NE(dynamic_cast<PnlLoginLayer*>(m_stage.open(kLoginAccount)), nullptr);
    struct Case {
        const char* name;
        const char* password;
        const char* tip;
    };
    for (const Case& item :
         {Case{"", "", "请输入帐号、密码！"}, Case{"a", "", "请输入密码！"}, Case{"", "p", "请输入帐号！"}}) {
        KvTopLayer::getInstance()->removeAllChildren();
        Node* account = LoginController::sharedInstance()->pushLayer(kLoginAccount);
        Stage::frames(1);
        for (const auto& [tag, text] :
             {std::pair{PnlLoginLayer::kNameTag, item.name}, std::pair{PnlLoginLayer::kPasswordTag, item.password}}) {
            if (*text != 0) {
                LoginStage::typeInto(account, tag, text);
            }
        }
        screen::tapNamed("BtnBegin");
        EXPECT_THAT(LoginStage::tips(), ElementsAre(item.tip)) << item.name << "/" << item.password;
    }
    Node* account = LoginController::sharedInstance()->pushLayer(kLoginAccount);
    Stage::frames(1);
    LoginStage::typeInto(account, PnlLoginLayer::kNameTag, "hero@x");
    LoginStage::typeInto(account, PnlLoginLayer::kPasswordTag, "secret1");
    screen::tap(screen::first<KvToggleButton>(account));
    screen::tapNamed("BtnBegin");
    LoginStage::settle();
    EXPECT_EQ(UserDefault::sharedInstance()->getStringForKey("UserName"), "hero@x");
    EXPECT_FALSE(UserDefault::sharedInstance()->getBoolForKey("IsPasswordSave", true));
    EXPECT_FALSE(UserDefault::sharedInstance()->hasKey("Password"));

    Node* again = LoginController::sharedInstance()->pushLayer(kLoginAccount);
    Stage::frames(1);
    EXPECT_EQ(LoginStage::box(again, PnlLoginLayer::kNameTag)->getText(), "hero@x");
    KvEditBox* password = LoginStage::box(again, PnlLoginLayer::kPasswordTag);
    EXPECT_EQ(password->getText(), "");
    EXPECT_FALSE(screen::first<KvToggleButton>(again)->getTurnOn());

    // Tapping into a filled password box empties it.
    password->setText("typed");
    screen::tap(password);
    EXPECT_EQ(password->getText(), "");
}

TEST_F(Screens, RegistrationChecksItsBoxesInOrder) {
    ASSERT_NE(dynamic_cast<PnlRegistLayer*>(m_stage.open(kLoginRegist)), nullptr);
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* tip;
    };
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
        Node* regist = LoginController::sharedInstance()->pushLayer(kLoginRegist);
        Stage::frames(1);
        for (const auto& [tag, text] :
             {std::pair{PnlRegistLayer::kNameTag, item.name}, std::pair{PnlRegistLayer::kPasswordTag, item.first},
              std::pair{PnlRegistLayer::kRepeatTag, item.second}}) {
            if (*text != 0) {
                LoginStage::typeInto(regist, tag, text);
            }
        }
        screen::tapNamed("BtnRegist");
        EXPECT_THAT(LoginStage::tips(), ElementsAre(item.tip)) << item.name << "/" << item.first << "/" << item.second;
    }
    EXPECT_TRUE(PnlRegistLayer::isEmailValid("a"));
    EXPECT_FALSE(PnlRegistLayer::isEmailValid("中文"));
}

TEST_F(Screens, AScreenWhoseFileLacksAMemberDoesNotOpenAndTheLogNamesBoth) {
    TempFolder assets;
    assets.write("PnlLoginResource/PnlRegistLayer.ccbi",
                 R"(<layer class="PnlRegistLayer"><button member="BtnRegist" callback="onRegist"/></layer>)");
    LoginController* flow = LoginController::sharedInstance();
    engine::FileUtils::sharedInstance()->setAssetRoot(assets.path());
    CapturedLog log;
    Node* container = flow->creatLayer(kLoginRegist);
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());

    EXPECT_EQ(flow->getCurrentLayer(), nullptr);
    EXPECT_EQ(container->getChildrenCount(), 0u);
    ASSERT_EQ(log.problems().size(), 1u) << testing::PrintToString(log.problems());
    EXPECT_NE(log.problems()[0].find("PnlLoginResource/PnlRegistLayer.ccbi"), std::string::npos);
    EXPECT_NE(log.problems()[0].find("'BtnBack'"), std::string::npos);
}

TEST_F(Screens, ASecondLoginSceneLeavesOneStartScreenAndAFreshFlowAfterTearDown) {
    LoginController* flow = LoginController::sharedInstance();
    Node* first = flow->creatLayer(kLoginStart);
    Node* second = flow->creatLayer(kLoginStart);
    EXPECT_EQ(second->getChildrenCount(), 1u);
    EXPECT_NE(first, second);
    EXPECT_EQ(flow->popLayer(), 1);
    EXPECT_EQ(flow->popLayer(), 0);
    EXPECT_EQ(flow->getLoginRoleId(-1), -1);

    flow->setZone_id(4);
    flow->setSaveSelectRoleIndex(2);
    flow->removeLoginLayer();
    LoginController* fresh = LoginController::sharedInstance();
    EXPECT_EQ(fresh->getZone_id(), 0);
    EXPECT_EQ(fresh->getSaveSelectRoleIndex(), -1);
    EXPECT_EQ(fresh->getSaveRoleType(), -1);
    EXPECT_EQ(fresh->roleCount(), 0u);
    EXPECT_TRUE(fresh->getZoneList()->empty());
    EXPECT_EQ(fresh->pushLayer(kLoginStart), nullptr);
}

} // namespace
