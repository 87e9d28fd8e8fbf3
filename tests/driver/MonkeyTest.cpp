#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Monkey.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The start screen as the monkey knows it by class: a login layer holding only the start screen.
class LoginLayer : public Layer {};

/// A patch of screen that shows a text and does something when tapped, as a button would.
class Patch : public Layer {
public:
    bool init(std::string text, Rect box, int32_t priority, std::function<void()> tapped) {
        if (!Layer::init()) {
            return false;
        }
        m_text = std::move(text);
        m_tapped = std::move(tapped);
        setContentSize(box.size);
        setPosition(box.origin.x, box.origin.y);
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(priority);
        setTouchEnabled(true);
        return true;
    }
    std::string_view getDisplayedText() const override { return m_text; }
    bool ccTouchBegan(Touch* touch) override {
        // Claims every touch on it, so that what lies below gets none.
        return boundingBox().contains(getParent()->convertToNodeSpace(touch->getLocation()));
    }
    void ccTouchEnded(Touch* touch) override {
        if (m_tapped && boundingBox().contains(getParent()->convertToNodeSpace(touch->getLocation()))) {
            m_tapped();
        }
    }

private:
    std::string m_text;
    std::function<void()> m_tapped;
};

class PnlStartLayer : public Patch {};

/// A start button that opens a popup over the whole screen; the popup closes by its button, unless it is a trap.
class PopupShow : public Application {
public:
    explicit PopupShow(bool closable) : m_closable(closable) {}
    PopupShow(const PopupShow&) = delete;
    PopupShow& operator=(const PopupShow&) = delete;
    // The director outlives the show; its hook must not call a show that has gone.
    ~PopupShow() override { Director::sharedDirector()->setFrameHook(nullptr); }
    bool applicationDidFinishLaunching() override {
        Director* director = Director::sharedDirector();
        director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedWidth);
        Scene* scene = Scene::create();
        LoginLayer* root = create<LoginLayer>();
        root->addChild(
            create<PnlStartLayer>(std::string("开始游戏"), Rect(380, 280, 200, 80), 0, [this, root] { open(*root); }));
        scene->addChild(root);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    int opened = 0;

private:
    void open(Node& root) {
        if (m_popup) {
            return;
        }
        ++opened;
        m_popup = create<Patch>(std::string(), Rect(0, 0, 960, 640), -10, nullptr);
        if (m_closable) {
            // The popup goes at the next frame, not under the finger of its own button.
            m_popup->addChild(
                create<Patch>(std::string("关闭"), Rect(800, 500, 60, 60), -20, [this] { m_closing = true; }));
            Director::sharedDirector()->setFrameHook([this](float) {
                if (m_closing && m_popup) {
                    m_popup->removeFromParent();
                    m_popup = nullptr;
                }
                m_closing = false;
            });
        }
        root.addChild(m_popup.get());
    }

    bool m_closable;
    bool m_closing = false;
    Retained<Node> m_popup;
};

/// A login as the game's zone and role screens are: the zone screen has no way out and its button leads on to the
/// role screen, whose only way out leads back to it; home, the start screen, lies forward, through a role picked and
/// begun. The start screen leads into the login again, as the game's does.
class ForwardOnlyLogin : public Application {
public:
    ForwardOnlyLogin() = default;
    ForwardOnlyLogin(const ForwardOnlyLogin&) = delete;
    ForwardOnlyLogin& operator=(const ForwardOnlyLogin&) = delete;
    ~ForwardOnlyLogin() override { Director::sharedDirector()->setFrameHook(nullptr); }
    bool applicationDidFinishLaunching() override {
        Director* director = Director::sharedDirector();
        director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedWidth);
        Scene* scene = Scene::create();
        m_root = create<LoginLayer>();
        scene->addChild(m_root.get());
        m_root->addChild(zones());
        // A screen changes at the next frame, not under the finger that asked for it.
        director->setFrameHook([this](float) {
            if (m_next) {
                m_root->removeAllChildren();
                m_root->addChild(m_next.get());
                m_next = nullptr;
            }
        });
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    int begun = 0;
    bool linkUp = true;

private:
    static Node* backdrop() { return create<Patch>(std::string(), Rect(0, 0, 960, 640), -10, nullptr); }
    static Patch* button(const char* text, Rect box, std::function<void()> tapped) {
        return create<Patch>(std::string(text), box, -20, std::move(tapped));
    }

    Node* zones() {
        Node* screen = backdrop();
        for (int zone = 0; zone < 4; ++zone) {
            screen->addChild(button("霜岭区", Rect(80 + 200 * zone, 400, 180, 50), nullptr));
        }
        // Without the link the zone screen leads nowhere, as the game's does.
        screen->addChild(button("进入游戏", Rect(380, 60, 200, 60), [this] {
            if (linkUp) {
                m_next = roles();
            }
        }));
        return screen;
    }
    Node* roles() {
        Node* screen = backdrop();
        m_picked = false;
        for (int slot = 0; slot < 3; ++slot) {
            screen->addChild(button("", Rect(100 + 280 * slot, 200, 200, 300), [this, slot] { m_picked = slot == 0; }));
        }
        screen->addChild(button("删除角色", Rect(100, 60, 170, 60), nullptr));
        screen->addChild(button("关闭", Rect(880, 560, 60, 60), [this] { m_next = zones(); }));
        screen->addChild(button("开始游戏", Rect(660, 60, 200, 60), [this] {
            if (m_picked) {
                ++begun;
                m_next = create<PnlStartLayer>(std::string("开始游戏"), Rect(380, 280, 200, 80), 0,
                                               [this] { m_next = zones(); });
            }
        }));
        return screen;
    }

    Retained<LoginLayer> m_root;
    Retained<Node> m_next;
    bool m_picked = false;
};

struct Playground {
    explicit Playground(bool closable) : show(closable) {
        opened = host.open() && host.launch(show);
        driver.setShotFolder(shots.path());
    }

    SteppedClock clock{1'800'000'000};
    desktop::Host host{desktop::Host::Display::Offscreen, {960, 640}};
    PopupShow show;
    bool opened = false;
    TempFolder shots;
    drive::Driver driver{host, clock};
};

/// The forward-only login on a screen of its own, with a driver to touch it.
struct LoginGround {
    LoginGround() {
        opened = host.open() && host.launch(login);
        driver.setShotFolder(shots.path());
    }

    SteppedClock clock{1'800'000'000};
    desktop::Host host{desktop::Host::Display::Offscreen, {960, 640}};
    ForwardOnlyLogin login;
    bool opened = false;
    TempFolder shots;
    drive::Driver driver{host, clock};
};

TEST(Monkey, FindsTheWayBackFromAPopupThatCloses) {
    Playground playground(true);
    ASSERT_TRUE(playground.opened);
    playground.driver.frame();
    drive::Monkey monkey(playground.driver, 5);
    EXPECT_EQ(monkey.run(800), "") << playground.driver.tree();
    EXPECT_GT(playground.show.opened, 0) << "the monkey never touched the start button";
    EXPECT_NE(monkey.summary().find("ways back found 2"), std::string::npos) << monkey.summary();
}

TEST(Monkey, FailsOnAScreenThatCannotBeLeft) {
    Playground playground(false);
    ASSERT_TRUE(playground.opened);
    playground.driver.frame();
    drive::Monkey monkey(playground.driver, 5);
    const std::string problem = monkey.run(800);
    EXPECT_NE(problem.find("no way back to the town or the start screen"), std::string::npos) << problem;
    EXPECT_EQ(playground.show.opened, 1);
}

TEST(Monkey, GoesOnTowardsHomeWhereEveryWayOutLeadsBack) {
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        LoginGround ground;
        ASSERT_TRUE(ground.opened);
        ForwardOnlyLogin& login = ground.login;
        drive::Driver& driver = ground.driver;
        driver.frame();
        drive::Monkey monkey(driver, seed);
        // The check at the last touch must find the way home from wherever the touches left the login.
        EXPECT_EQ(monkey.run(400), "") << "seed " << seed << "\n" << driver.tree();
        EXPECT_GT(login.begun, 0) << "seed " << seed << ": home was reached only by beginning with a role";
    }
}

TEST(Monkey, WaitsForADroppedLinkBeforeLookingForHome) {
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        LoginGround ground;
        ASSERT_TRUE(ground.opened);
        ForwardOnlyLogin& login = ground.login;
        drive::Driver& driver = ground.driver;
        driver.setWorld([&](const drive::Step& step) -> std::string {
            if (step.text == "down" || step.text == "up") {
                login.linkUp = step.text == "up";
            }
            return "";
        });
        driver.frame();
        // The link drops again as soon as it is back, so it is down at almost every check.
        drive::Monkey monkey(driver, seed, {.background = 0, .drop = 1, .refusal = 0});
        EXPECT_EQ(monkey.run(400), "") << "seed " << seed << "\n" << driver.tree();
        EXPECT_TRUE(login.linkUp) << "seed " << seed << ": the run left the link down";
    }
}

TEST(Monkey, TheSameSeedTouchesTheSameWay) {
    std::string summaries[2];
    for (std::string& summary : summaries) {
        Playground playground(true);
        ASSERT_TRUE(playground.opened);
        playground.driver.frame();
        drive::Monkey monkey(playground.driver, 9);
        EXPECT_EQ(monkey.run(400), "");
        summary = monkey.summary() + " opened " + std::to_string(playground.show.opened);
    }
    EXPECT_EQ(summaries[0], summaries[1]);
}

} // namespace
