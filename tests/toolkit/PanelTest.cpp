/*
 * Loads panels from small scene files written to a temporary folder and checks their binding,
 * touches, notifications and removal. The fixture sets the screen size and the asset root, then a
 * test loads through load() or createPnlNode(), and binding fills the members before loadLayer()
 * uses them. The handlers of PnlGoods report through a global journal pointer, which the fixture
 * aims at its own vector for the length of one test. Tests that tap first put the panel into the
 * stage's scene and run a frame, then read the journal to see whose handler ran.
 */
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Controlls/ThirdLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr std::string_view kGoodsBought = "GOODS_BOUGHT_NOTE";

// Borrowed from the running fixture, which owns the vector. The handlers of PnlGoods write through
// it directly, so a panel may be closed or notified only while a fixture exists.
std::vector<std::string>* gJournal = nullptr;

/// A panel as a screen writes one: its members, its callbacks, its observer and its build step, nothing else.
class PnlGoods : public Panel<PnlGoods, GrayLayer> {
public:
    // Registering in the constructor lets a panel hear posts before it has a parent or a stage;
    // the test with the holder off stage relies on this.
    PnlGoods() { observe(kGoodsBought, &PnlGoods::onBought); }

    Retained<Sprite> m_frame;
    Retained<Button> m_close;

private:
    // The strings have to match the member and callback attributes in the scene files, including
    // those of an included file.
    void bind(Bindings& scene) override {
        scene.member("sprbg", m_frame);
        scene.member("BtnClose", m_close);
        scene.callback("onClose", &PnlGoods::onClose);
    }
    // Runs after bind() has filled the members, since it uses m_close at once; a file for this
    // class therefore has to supply a BtnClose, directly or through an include. Lower numbers are
    // served first: the button at -29 gets a touch before its own modal layer at -20, which would
    // otherwise swallow it.
    TouchLayer* loadLayer() override {
        setPrority(-20);
        m_close->setTouchPriority(-29);
        return this;
    }
    // The entry is written before the removal, which may drop the last reference to this panel.
    void onClose() {
        gJournal->push_back("closed");
        removeFromParent();
    }
    void onBought(Object* payload) { gJournal->push_back("bought " + std::to_string(intValueOf(payload))); }
};
using PnlGoodsLoader = PanelLoader<PnlGoods>;

class Panels : public testing::Test {
protected:
    Panels() {
        gJournal = &m_journal;
        Global::_ui_width = 960;
        Global::_ui_heigth = 640;
        Global::_ui_middle = {480, 320};
        // Paths such as Shop/Goods.ccbi resolve against this folder, so it has to be set before a
        // test loads anything.
        FileUtils::sharedInstance()->setAssetRoot(m_folder.path());
        m_folder.write("Shop/Goods.ccbi", R"(
            <layer class="PnlGoods">
                <sprite member="sprbg" position="50%,50%"/>
                <button member="BtnClose" callback="onClose" title="关闭" size="80,40" position="900,600"/>
            </layer>)");
    }
    // The body runs before the members are destroyed, so the pointer never refers to a dead
    // vector.
    ~Panels() override { gJournal = nullptr; }

    TempFolder m_folder;
    Stage m_stage;
    std::vector<std::string> m_journal;
};

TEST_F(Panels, ThePanelOfAFileIsBoundAndBuiltBeforeItHasAParent) {
    PnlGoods* panel = PnlGoods::load("Shop/Goods.ccbi");

    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(panel->getPrority(), -20);
    ASSERT_NE(panel->m_close, nullptr);
    EXPECT_EQ(panel->m_close->getTouchPriority(), -29);
    EXPECT_EQ(panel->m_close->getName(), "BtnClose");
    Node* dimmer = panel->getChildByTag(GrayLayer::kDimmerTag);
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getZOrder(), -1);
    // The dimmer reaches 500 past the 960 x 640 screen on each side: it starts at -500 and
    // measures 960 + 2 * 500 = 1960 by 640 + 2 * 500 = 1640.
    EXPECT_EQ(dimmer->getPosition(), Point(-500, -500));
    EXPECT_EQ(dimmer->getContentSize(), Size(1960, 1640));
    EXPECT_EQ(dimmer->getOpacity(), 200);
}

TEST_F(Panels, TheSameFileLoadedTwiceGivesTwoIndependentPanels) {
    Retained<PnlGoods> first = PnlGoods::load("Shop/Goods.ccbi");
    // The second panel takes the other route, by class name and loader, which has to give the same
    // kind of result as load().
    Retained<PnlGoods> second = dynamic_cast<PnlGoods*>(
        PnlDefine::createPnlNode("PnlGoods", PnlGoodsLoader::loader(), "Shop/Goods.ccbi", nullptr));

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->m_close, second->m_close);
    // A button's parent shows that each panel was bound to its own tree and not to nodes of the
    // other.
    EXPECT_EQ(first->m_close->getParent(), first.get());
    EXPECT_EQ(second->m_close->getParent(), second.get());
}

TEST_F(Panels, ItsCloseButtonTakesARealTapAndClosesOnlyItsOwnPanel) {
    PnlGoods* first = PnlGoods::load("Shop/Goods.ccbi");
    PnlGoods* second = PnlGoods::load("Shop/Goods.ccbi");
    m_stage.scene->addChild(first);
    m_stage.scene->addChild(second);
    Stage::frames(1);

    // Both close buttons lie under this point at the same priority. The panel added later takes
    // the tap and swallows it, so the journal gets one entry and the first panel stays.
    screen::tap({900, 600});

    ASSERT_EQ(m_stage.scene->getChildrenCount(), 1u);
    EXPECT_EQ(m_stage.scene->getChildren().front().get(), first);
    EXPECT_THAT(m_journal, ElementsAre("closed"));
}

TEST_F(Panels, APanelGoneBeforeTheReplyHearsNothing) {
    // A weak reference, so that the test does not itself keep the panel alive and can see it
    // destroyed.
    Weak<PnlGoods> gone = PnlGoods::load("Shop/Goods.ccbi");
    m_stage.scene->addChild(gone);
    postNotification(kGoodsBought, Integer::create(1));
    gone->removeFromParent();
    Stage::frames(1);
    // Makes sure the panel is destroyed and not merely detached; otherwise the silence after the
    // second post would prove nothing about destroyed observers.
    ASSERT_EQ(gone.get(), nullptr);

    postNotification(kGoodsBought, Integer::create(2));

    EXPECT_THAT(m_journal, ElementsAre("bought 1"));
}

TEST_F(Panels, APanelRemovedByAnEarlierObserverOfTheSamePostHearsNothing) {
    // Not yet on stage, so that removing it from its holder destroys it during the post.
    Retained<Node> holder = Node::create();
    holder->addChild(PnlGoods::load("Shop/Goods.ccbi"));
    Retained<Node> remover = Node::create();
    // Observers are served in the order they registered: first panel, remover, second panel. The
    // lambda refers to the local holder, which is declared before the remover and so outlives it.
    NotificationCenter::sharedInstance()->addObserver(
        kGoodsBought, {remover.get(), [&holder](Object*) { holder->removeAllChildren(); }});
    Retained<PnlGoods> later = PnlGoods::load("Shop/Goods.ccbi");
    holder->addChild(later);
    // Gives up the test's own reference, which would otherwise keep the second panel alive through
    // the removal.
    later = nullptr;
    Stage::frames(1);

    postNotification(kGoodsBought, Integer::create(3));

    // The first panel registered before the remover and heard the post; the second, removed by it, did not.
    EXPECT_THAT(m_journal, ElementsAre("bought 3"));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

/// A row of a list: a plain node that builds itself once its file is read.
class PnlGoodsRow : public Panel<PnlGoodsRow, Node> {
public:
    Retained<Button> m_buy;
    // Counts runs of the loaded hook; a fresh row must show exactly 1.
    int built = 0;

private:
    void bind(Bindings& scene) override { scene.member("BtnBuy", m_buy); }
    void onSceneLoaded() override { ++built; }
};

TEST_F(Panels, ACellOnAPlainNodeIsLoadedOncePerRow) {
    m_folder.write("Shop/Row.ccbi", R"(<node class="PnlGoodsRow"><button member="BtnBuy" title="购买"/></node>)");
    // The rows get no parent, so these references keep them alive until they are compared.
    std::vector<Retained<PnlGoodsRow>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.emplace_back(PnlGoodsRow::load("Shop/Row.ccbi"));
        ASSERT_NE(rows.back(), nullptr);
        EXPECT_EQ(rows.back()->built, 1);
    }
    EXPECT_NE(rows[0]->m_buy, rows[2]->m_buy);
}

TEST_F(Panels, TheSharedWindowFrameAndButtonBindToThePanelThatIncludesThem) {
    namespace fs = std::filesystem;
    // This copy takes just the files directly inside Common, while public is copied with its
    // subfolders.
    fs::copy(folders::source() + "/assets/Common", m_folder.path() + "/Common");
    fs::copy(folders::assets() + "/public", m_folder.path() + "/public", fs::copy_options::recursive);
    m_folder.write("Shop/Framed.ccbi", R"(
        <layer class="PnlGoods">
            <include file="Common/Window.ccbi" title="商店" width="500" height="360" position="50%,50%"/>
            <sprite member="sprbg"/>
            <include file="Common/RedButton.ccbi" title="购买" name="BtnBuy" position="480,200"/>
        </layer>)");
    CapturedLog log;

    PnlGoods* panel = PnlGoods::load("Shop/Framed.ccbi");

    ASSERT_NE(panel, nullptr);
    // The file itself names no BtnClose; the member is filled from inside the included window.
    ASSERT_NE(panel->m_close, nullptr);
    // The dimmer, at z order -1, holds index 0, so the first node of the file is at index 1.
    Node* window = panel->getChildren().at(1);
    EXPECT_EQ(window->getContentSize(), Size(500, 360));
    auto* buy = dynamic_cast<Button*>(panel->getChildren().back().get());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getName(), "BtnBuy");
    EXPECT_EQ(buy->getTitleForState(Button::State::Normal), "购买");
    // The include gives no size, so this one comes from the shared button's own file.
    EXPECT_EQ(buy->getPreferredSize(), Size(140, 52));
    EXPECT_THAT(log.problems(), testing::IsEmpty());

    m_stage.scene->addChild(panel);
    Stage::frames(1);
    // Hits the buy button, which has no callback in PnlGoods, so nothing is journaled and the
    // panel stays open.
    screen::tap({480, 200});
    EXPECT_TRUE(m_journal.empty());
    // The close button stands on the window's upper right corner, (730, 500).
    screen::tap({708, 478});
    // The tap landed 22 units left of and below that corner, which is 480 + 500 / 2 and 320 + 360
    // / 2, and still hit the button.
    EXPECT_THAT(m_journal, ElementsAre("closed"));
}

TEST_F(Panels, AFileWhoseRootIsAnotherClassGivesNoPanel) {
    m_folder.write("Shop/Plain.ccbi", "<layer/>");
    CapturedLog log;
    // A layer without a class is a valid file but not a PnlGoods, so load() returns null and logs
    // the path with the class it expected.
    EXPECT_EQ(PnlGoods::load("Shop/Plain.ccbi"), nullptr);
    EXPECT_THAT(log.problems(), ElementsAre("Shop/Plain.ccbi: its root is not a PnlGoods"));
}

/// A modal screen and a popup over it, at their own priorities, and what reaches a plain layer below both.
struct Below : Layer {
    int touches = 0;
    bool init() {
        Layer::init();
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    // Returning true claims the touch, so the counter rises for any touch that the screens above
    // let through.
    bool ccTouchBegan(Touch*) override {
        ++touches;
        return true;
    }
};

struct Popup : ThirdLayer {
    int touches = 0;
    bool ccTouchBegan(Touch* touch) override {
        // Counts first and leaves the decision to ThirdLayer, so the popup swallows touches just
        // as its base does.
        ++touches;
        return ThirdLayer::ccTouchBegan(touch);
    }
};

TEST_F(Panels, AModalScreenSwallowsEveryTouchAndAPopupOverItComesFirst) {
    Below* below = engine::create<Below>();
    m_stage.scene->addChild(below);
    PnlGoods* panel = PnlGoods::load("Shop/Goods.ccbi");
    m_stage.scene->addChild(panel);
    Stage::frames(1);

    // Far from any art of the panel.
    screen::tap({5, 5});
    EXPECT_EQ(below->touches, 0);

    Popup* popup = engine::create<Popup>();
    // -30 comes before the panel's layer at -20 and also before its close button at -29. A value
    // such as -25 would still let the button be served first.
    popup->setPrority(-30);
    m_stage.scene->addChild(popup);
    Stage::frames(1);
    screen::tap({900, 600});
    EXPECT_EQ(popup->touches, 1);
    EXPECT_TRUE(m_journal.empty());

    popup->removeFromParent();
    Stage::frames(1);
    // The same point as before: with the popup gone the tap closes the panel, so it was the popup
    // that held it back.
    screen::tap({900, 600});
    EXPECT_THAT(m_journal, ElementsAre("closed"));
}

TEST_F(Panels, ClosingGoesThroughTheTownOnlyForItsPanelsAndAlwaysResetsTheTutorial) {
    struct Town : Node {
        std::vector<std::string>* journal = nullptr;
        // Uses removeFromParentAndCleanup() and not removeFromParent(), the call that led here
        // through the town.
        void removeSubLayer(Node* panel) {
            journal->push_back("town pops");
            panel->removeFromParentAndCleanup(true);
        }
        void resetTutorial() { journal->push_back("tutorial reset"); }
    };
    Retained<Town> town = make<Town>();
    town->journal = &m_journal;
    Node* container = Node::create();
    m_stage.scene->addChild(container);
    // Both setters are static, so the routing applies to panels in general and not to one
    // instance.
    TouchLayer::setTownPanels(container, {town.get(), &Town::removeSubLayer});
    TouchLayer::setTutorialReset({town.get(), &Town::resetTutorial});

    PnlGoods* townPanel = PnlGoods::load("Shop/Goods.ccbi");
    container->addChild(townPanel);
    // The panel is a direct child of the container, so its removal is handed to the town, and the
    // tutorial is reset after that.
    townPanel->removeFromParent();
    EXPECT_THAT(m_journal, ElementsAre("town pops", "tutorial reset"));
    EXPECT_EQ(container->getChildrenCount(), 0u);

    m_journal.clear();
    Node* inner = Node::create();
    container->addChild(inner);
    PnlGoods* nested = PnlGoods::load("Shop/Goods.ccbi");
    // The parent is now inner and not the container itself; being somewhere below the container is
    // not enough to go through the town.
    inner->addChild(nested);
    nested->removeFromParent();
    EXPECT_THAT(m_journal, ElementsAre("tutorial reset"));
    EXPECT_EQ(inner->getChildrenCount(), 0u);

    // The town is gone: every screen is removed plainly.
    m_journal.clear();
    // What goes here is the container. The Town object is still retained by the test, which is why
    // its tutorial reset is heard once more below.
    container->removeFromParent();
    Stage::frames(1);
    PnlGoods* loginScreen = PnlGoods::load("Shop/Goods.ccbi");
    m_stage.scene->addChild(loginScreen);
    loginScreen->removeFromParent();
    EXPECT_THAT(m_journal, ElementsAre("tutorial reset"));
    EXPECT_EQ(m_stage.scene->getChildrenCount(), 0u);
}

} // namespace
