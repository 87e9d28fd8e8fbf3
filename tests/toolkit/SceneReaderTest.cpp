/*
 * Writes small scene files, reads them with SceneReader and checks the resulting nodes, bindings,
 * effects and log lines. Loaders registered in a library turn class names into the test types
 * below, which record what they were given: Tap stores its callback and priority, while Window and
 * Opener note the calls they hear. Reading binds members and callbacks to the root or to the owner
 * passed to read(), then runs the root's loaded hook before it gets a parent. A faulty file gives
 * null and one logged problem, whereas a member of the wrong kind or an unbound name leaves the
 * tree usable.
 */
#include "Engine/Controls/Button.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/SceneReader.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

/// A control that notes whom it calls back.
struct Tap : Node, SceneControl {
    static Tap* create() { return engine::create<Tap>(); }
    // Stored and not fired: a test calls it by hand, so binding can be checked without sending
    // touches.
    Callback<Node*> callback;
    // Starts at 0, so a value such as -29 can only have come through setSceneTouchPriority().
    int32_t priority = 0;
    void setSceneCallback(const Callback<Node*>& handler) override { callback = handler; }
    void setSceneTouchPriority(int32_t value) override { priority = value; }
};

/// A root that binds two members and one callback, and notes what it heard.
struct Window : Layer, SceneOwner {
    static Window* create() { return engine::create<Window>(); }
    // Accepts any node, whereas close takes nothing but a Tap; the test of the wrong kind depends
    // on that difference.
    Retained<Node> frame;
    Retained<Tap> close;
    std::vector<std::string> heard;
    // Starts true so that a hook that never ran fails the check just as one that ran too late.
    bool hadParentWhenLoaded = true;

    void bind(Bindings& scene) override {
        scene.member("frame", frame);
        scene.member("close", close);
        scene.callback("onClose", &Window::onClose);
    }
    void onSceneLoaded() override {
        hadParentWhenLoaded = getParent() != nullptr;
        heard.push_back("loaded");
    }
    // Takes the sender, while Opener::onHelp() takes nothing; callback() accepts both forms.
    void onClose(Node*) { heard.push_back("window closes"); }
};

/// The screen that opens a window and takes the members the file gives it.
struct Opener : Node, SceneOwner {
    static Opener* create() { return engine::create<Opener>(); }
    Retained<Tap> help;
    std::vector<std::string> heard;
    // Both callback names lead to onHelp(). An onClose marked for the owner is thus heard as
    // "opener helps", while the window's own gives "window closes", and the two cannot be
    // confused.
    void bind(Bindings& scene) override {
        scene.member("help", help);
        scene.callback("onHelp", &Opener::onHelp);
        scene.callback("onClose", &Opener::onHelp);
    }
    void onHelp() { heard.push_back("opener helps"); }
};

class SceneFiles : public testing::Test {
protected:
    SceneFiles() {
        FileUtils::sharedInstance()->setAssetRoot(m_folder.path());
        // These classes are known to this library alone; a reader made without it does not see
        // them.
        m_library.registerNodeLoader("Window", NodeLoaderOf<Window>::loader());
        m_library.registerNodeLoader("Tap", NodeLoaderOf<Tap>::loader());
        // A 40 x 30 frame, as if a sheet had been loaded.
        Texture* texture = Texture::create(40, 30, std::vector<uint8_t>(40 * 30 * 4, 255));
        // The frame covers the whole texture, so a node drawn from slot.png and given no size of
        // its own measures 40 x 30.
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, {0, 0, 40, 30}), "slot.png");
    }

    void write(std::string_view name, std::string_view text) { m_folder.write(name, text); }
    // Makes a new reader for each call, always with the fixture's library. Without an owner there
    // is nothing for bind="owner" to lead to, so a file that uses it needs the second argument.
    Node* read(std::string_view name, Object* owner = nullptr) {
        return SceneReader(m_library).readNodeGraphFromFile(name, owner);
    }

    TempFolder m_folder;
    NodeLoaderLibrary m_library;
    Stage m_stage;
};

// The frame file's defaults stand inside its root and still apply to the root's own size. slot has
// no default, so both includes give it. Attributes such as position, z, tag and visible go to the
// included root, while width, band and slot fill the placeholders.
TEST_F(SceneFiles, IncludesWithParametersBuildTheTreeTheFileDescribes) {
    write("Common/Frame.ccbi", R"(
        <node size="{{width}},200" anchor="0.5,0.5">
            <defaults width="300" band="#3b2315"/>
            <layercolor member="band" color="{{band}}" opacity="128" size="100%,40" position="0,160"/>
            <node tag="{{slot}}" position="50%,50%"/>
        </node>)");
    write("Shop/Window.ccbi", R"(
        <layer class="Window" size="960,640">
            <include file="Common/Frame.ccbi" member="frame" slot="101" position="50%,50%" z="2"/>
            <include file="Common/Frame.ccbi" width="500" band="#ff0000" slot="102" visible="false" tag="7"/>
            <node class="Tap" member="close" callback="onClose" priority="-29" position="900,600" scale="1.5,2"
                  rotation="90"/>
        </layer>)");

    auto* window = dynamic_cast<Window*>(read("Shop/Window.ccbi"));
    ASSERT_NE(window, nullptr);
    // Two includes and one Tap make three: an included root becomes a child directly, without a
    // wrapper node around it.
    ASSERT_EQ(window->getChildrenCount(), 3u);

    Node* first = window->frame;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "frame");
    // No width was given, so the default of 300 fills "{{width}},200".
    EXPECT_EQ(first->getContentSize(), Size(300, 200));
    // Percentages count against the parent: half of 960 x 640 is (480, 320).
    EXPECT_EQ(first->getPosition(), Point(480, 320));
    // The include names no anchor, so the one in the included file's root stays.
    EXPECT_EQ(first->getAnchorPoint(), kAnchorCenter);
    EXPECT_EQ(first->getZOrder(), 2);
    ASSERT_NE(first->getChildByTag(101), nullptr);
    // Here the parent is the 300 x 200 frame, whose half is (150, 100).
    EXPECT_EQ(first->getChildByTag(101)->getPosition(), Point(150, 100));
    // The band is the frame's first child; its size mixes both forms, 100% of the width 300 and a
    // plain 40.
    EXPECT_EQ(first->getChildren().front()->getContentSize(), Size(300, 40));
    EXPECT_EQ(first->getChildren().front()->getColor(), (Color{0x3b, 0x23, 0x15}));
    EXPECT_EQ(first->getChildren().front()->getOpacity(), 128);

    Node* second = window->getChildByTag(7);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isVisible());
    // The width given by the include wins over the default, and the fixed 200 stays.
    EXPECT_EQ(second->getContentSize(), Size(500, 200));
    EXPECT_EQ(second->getChildren().front()->getColor(), kRed);
    // Tag 7 was set on the frame by the include; 102 went in as a parameter and marks the node
    // inside it.
    EXPECT_NE(second->getChildByTag(102), nullptr);

    ASSERT_NE(window->close, nullptr);
    EXPECT_EQ(window->close->priority, -29);
    // Two values scale the axes separately, here 1.5 across and 2 up.
    EXPECT_EQ(window->close->getScaleY(), 2);
    EXPECT_EQ(window->close->getRotation(), 90);
}

// The mark bind="owner" stands on a parent and covers the nodes below it; on an include it covers
// the content of the included file. Both the window and the opener know the name onClose, so which
// one hears it shows where the binding went.
TEST_F(SceneFiles, MembersAndCallbacksGoToTheRootUnlessMarkedAsTheOwners) {
    write("Help/Buttons.ccbi", R"(<node><node class="Tap" callback="onClose"/></node>)");
    write("Help/Window.ccbi", R"(
        <layer class="Window">
            <node member="frame">
                <node class="Tap" member="close" callback="onClose"/>
            </node>
            <node bind="owner">
                <node class="Tap" member="help" callback="onHelp"/>
                <node class="Tap" callback="onClose"/>
            </node>
            <include file="Help/Buttons.ccbi" bind="owner"/>
        </layer>)");
    // The opener is in no tree, so the test has to hold it for as long as the callbacks may reach
    // it.
    Retained<Opener> opener = Opener::create();

    auto* window = dynamic_cast<Window*>(read("Help/Window.ccbi", opener));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->close, nullptr);
    ASSERT_NE(opener->help, nullptr);
    EXPECT_EQ(opener->help->getName(), "help");
    EXPECT_EQ(window->frame->getName(), "frame");

    window->close->callback(window->close);
    opener->help->callback(opener->help);
    // These two controls have no member name and are found by position: the last child of the
    // marked node, and the first child of the root that came from Help/Buttons.ccbi.
    for (Node* ownersClose : {window->getChildren().at(1)->getChildren().back().get(),
                              window->getChildren().at(2)->getChildren().front().get()}) {
        dynamic_cast<Tap*>(ownersClose)->callback(ownersClose);
    }

    EXPECT_THAT(window->heard, testing::ElementsAre("loaded", "window closes"));
    // One call from help and two from the owner's onClose controls give three entries, and none of
    // them reached the window.
    EXPECT_THAT(opener->heard, testing::ElementsAre("opener helps", "opener helps", "opener helps"));
}

TEST_F(SceneFiles, AMemberOfTheWrongKindIsNullAndLogsTheBindingLine) {
    // close expects a Tap and gets a plain node. The good member stands after it, so a filled
    // frame shows that a mismatch does not stop the bindings that follow.
    write("Bad/Window.ccbi", R"(<layer class="Window"><node member="close"/><node member="frame"/></layer>)");
    CapturedLog log;

    auto* window = dynamic_cast<Window*>(read("Bad/Window.ccbi"));

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->close, nullptr);
    EXPECT_NE(window->frame, nullptr);
    ASSERT_EQ(log.problems().size(), 1u);
    // The log names the place in the code where the member was bound, not the scene file. Renaming
    // or moving this source file, or the method bind(), changes the expected text.
    EXPECT_THAT(log.problems().front(), HasSubstr("tests/toolkit/SceneReaderTest.cpp function:"));
    EXPECT_THAT(log.problems().front(), HasSubstr("bind"));
}

/// A root whose loaded hook reads another file into itself.
struct Nest : Layer, SceneOwner {
    static Nest* create() { return engine::create<Nest>(); }
    bool hadParentWhenLoaded = true;
    // Reads while the outer read is still under way. The inner root is added after its own read
    // has finished, so its hook too runs without a parent. If the inner file fails, nothing is
    // added and the outer node still loads.
    void onSceneLoaded() override {
        hadParentWhenLoaded = getParent() != nullptr;
        if (Node* inner = SceneReader().readNodeGraphFromFile("Nested/Inner.ccbi")) {
            addChild(inner);
        }
    }
};

TEST_F(SceneFiles, TheLoadedHookRunsBeforeTheRootHasAParentAndMayLoadMore) {
    // Nest reads with a reader that is given no library and so uses the shared one, which is why
    // Window is registered there. Nest itself is read through read() and belongs in the fixture's
    // library.
    NodeLoaderLibrary::sharedLibrary().registerNodeLoader("Window", NodeLoaderOf<Window>::loader());
    m_library.registerNodeLoader("Nest", NodeLoaderOf<Nest>::loader());
    write("Nested/Inner.ccbi", R"(<layer class="Window"><node member="frame"/></layer>)");
    write("Nested/Outer.ccbi", R"(<layer class="Nest"/>)");

    auto* outer = dynamic_cast<Nest*>(read("Nested/Outer.ccbi"));

    ASSERT_NE(outer, nullptr);
    EXPECT_FALSE(outer->hadParentWhenLoaded);
    ASSERT_EQ(outer->getChildrenCount(), 1u);
    auto* inner = dynamic_cast<Window*>(outer->getChildren().front().get());
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner->frame, nullptr);
    EXPECT_FALSE(inner->hadParentWhenLoaded);
}

// Both files use the member name frame. The one inside the inner file goes to the inner window,
// and the one on the include, which names the inner window itself, goes to the outer.
TEST_F(SceneFiles, AnIncludedClassIsItsOwnRootAndHearsItsLoadFirst) {
    write("Nested/Inner.ccbi", R"(<layer class="Window"><node member="frame"/></layer>)");
    write("Nested/Outer.ccbi", R"(<layer class="Window"><include file="Nested/Inner.ccbi" member="frame"/></layer>)");

    auto* outer = dynamic_cast<Window*>(read("Nested/Outer.ccbi"));

    ASSERT_NE(outer, nullptr);
    auto* inner = dynamic_cast<Window*>(outer->frame.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner->frame, nullptr);
    // Had the inner file bound to the outer root, both names would have met in one object.
    EXPECT_NE(inner->frame, outer->frame);
    // The inner hook has already run when the inner window is attached to the outer.
    EXPECT_FALSE(inner->hadParentWhenLoaded);
}

// Covers a sequence, an endless effect and an effect written inside an include, which plays on the
// included root.
TEST_F(SceneFiles, EffectsPlayOnceTheNodeIsOnStage) {
    write("Fx/Spin.ccbi", R"(
        <node>
            <node tag="1" position="100,100">
                <play><moveby time="0.5" by="0,60"/><hide/></play>
            </node>
            <node tag="2"><play repeat="forever"><rotateby time="1" by="360" ease="sine-in-out"/></play></node>
            <include file="Fx/Dot.ccbi" tag="3"><play><fadeout time="0.25"/></play></include>
        </node>)");
    write("Fx/Dot.ccbi", "<node/>");
    Retained<Node> root = read("Fx/Spin.ccbi");
    ASSERT_NE(root, nullptr);
    // These 60 frames are more than the 40 that later finish the move, so an effect that ran off
    // stage would already have changed the position.
    Stage::frames(60);
    EXPECT_EQ(root->getChildByTag(1)->getPosition(), Point(100, 100));

    m_stage.scene->addChild(root);
    Stage::frames(40);
    // The whole 0.5 second move is over: 100 + 60 = 160. Actions in one play element run in turn,
    // so the hide has followed.
    EXPECT_EQ(root->getChildByTag(1)->getPosition(), Point(100, 160));
    EXPECT_FALSE(root->getChildByTag(1)->isVisible());
    // An endless effect counts as one running action, however many turns it has made.
    EXPECT_EQ(root->getChildByTag(2)->numberOfRunningActions(), 1u);
    EXPECT_EQ(root->getChildByTag(3)->getOpacity(), 0);
}

TEST_F(SceneFiles, LabelsSpritesNineSlicesAndButtonsTakeTheirLook) {
    write("Look.ccbi", R"(
        <node>
            <label tag="1" text="银两不足" font="Arial" fontSize="24" dimensions="200,0" align="left" color="255,250,0"
                   stroke="#000000" strokeSize="2"/>
            <sprite tag="2" frame="slot.png" flipX="true" anchor="0,0"/>
            <scale9 tag="3" frame="slot.png" insets="10,5,10,5" size="300,60"/>
            <button tag="4" title="购买" fontSize="22" frame="slot.png" insets="12" size="140,52" priority="-27"
                    titleColor="#ffffff"/>
            <progress tag="5" frame="slot.png" type="bar" midpoint="0,0" rate="1,0" percent="40"/>
            <particles tag="6" total="50" rate="25" life="2" lifeVar="0.5" gravity="0,-30" startColor="#ff8000"
                       endOpacity="0" positionType="grouped"/>
        </node>)");

    Retained<Node> root = read("Look.ccbi");

    ASSERT_NE(root, nullptr);
    auto* label = root->getChildByTag<LabelTTF>(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "银两不足");
    EXPECT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getDimensions(), Size(200, 0));
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Left);
    EXPECT_EQ(label->getColor(), (Color{255, 250, 0}));
    EXPECT_EQ(label->getStyle().strokeSize, 2);
    auto* sprite = root->getChildByTag<Sprite>(2);
    ASSERT_NE(sprite, nullptr);
    // With no size in the file the sprite takes that of its frame.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_TRUE(sprite->isFlipX());
    auto* nine = root->getChildByTag<Scale9Sprite>(3);
    ASSERT_NE(nine, nullptr);
    // Insets are cut from the 40 x 30 frame and leave the part that stretches: 40 - 10 - 10 = 20
    // wide and 30 - 5 - 5 = 20 high, starting at (10, 5).
    EXPECT_EQ(nine->getCapInsets(), Rect(10, 5, 20, 20));
    EXPECT_EQ(nine->getContentSize(), Size(300, 60));
    auto* button = root->getChildByTag<Button>(4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Button::State::Normal), "购买");
    // The button's single inset of 12 stands for all four sides and still leaves 40 - 24 = 16 by
    // 30 - 24 = 6 to stretch.
    EXPECT_EQ(button->getPreferredSize(), Size(140, 52));
    EXPECT_EQ(button->getTouchPriority(), -27);
    auto* progress = root->getChildByTag<ProgressTimer>(5);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getType(), ProgressTimer::Type::Bar);
    EXPECT_EQ(progress->getBarChangeRate(), Point(1, 0));
    EXPECT_EQ(progress->getPercentage(), 40);
    EXPECT_EQ(progress->getContentSize(), Size(40, 30));
    auto* particles = root->getChildByTag<ParticleSystem>(6);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getTotalParticles(), 50u);
    EXPECT_EQ(particles->emissionRate, 25);
    EXPECT_EQ(particles->lifeVar, 0.5f);
    EXPECT_EQ(particles->gravity, Point(0, -30));
    // 0x80 is 128 of 255, a fraction that a float cannot hold exactly, hence the tolerant
    // comparison; 0.5 above is exact.
    EXPECT_FLOAT_EQ(particles->startColor.g, 128 / 255.0f);
    EXPECT_EQ(particles->endColor.a, 0);
    EXPECT_EQ(particles->getPositionType(), ParticleSystem::PositionType::Grouped);
}

// A file's text and a part of the log line it must produce. The check looks for a substring, so
// line may end before the full message does.
struct Broken {
    const char* text;
    const char* line;
};

TEST_F(SceneFiles, AnUnreadableFileGivesNullAndOneLineNamingFileAndPlace) {
    write("Parts/Row.ccbi", "<node>\n<node tag=\"{{slot}}\"/>\n</node>");
    // Includes itself, so reading it ends at the limit on nested includes.
    write("Parts/Loop.ccbi", "<node><include file=\"Parts/Loop.ccbi\"/></node>");
    // Line breaks in the texts place the fault on a known line, so a wrong count shows up as well
    // as a wrong message. An inset of 30 is refused because the 40 x 30 frame would have 40 - 60
    // left across, while the button's 12 in the test above fits.
    const Broken cases[] = {
        {"<node>\n<node></layer>", "Broken.ccbi: line 2: "},
        {"<node>\n<sprit/>\n</node>", "Broken.ccbi: line 2: unknown kind 'sprit'"},
        {"<node>\n\n<node positon=\"1,2\"/></node>", "Broken.ccbi: line 3: 'positon' does not apply to node"},
        {"<node>\n<node position=\"1,x\"/></node>", "Broken.ccbi: line 2: bad value \"1,x\" of 'position'"},
        {"<node>\n<node anchor=\"50%,0\"/></node>", "Broken.ccbi: line 2: bad value"},
        {"<node>\n<layercolor color=\"#12345\"/></node>", "Broken.ccbi: line 2: bad value"},
        {"<node>\n<node tag=\"{{slot}}\"/></node>", "Broken.ccbi: line 2: no parameter 'slot' is given"},
        {"<node>\n<include file=\"Parts/Row.ccbi\"/></node>", "Parts/Row.ccbi: line 2: no parameter 'slot'"},
        {"<node>\n<include file=\"Parts/None.ccbi\"/></node>", "Parts/None.ccbi: missing scene file"},
        {"<node>\n<include file=\"../../etc/passwd\"/></node>", "../../etc/passwd: the path leaves the asset folder"},
        {"<node>\n<include file=\"Parts/Loop.ccbi\"/></node>", "Parts/Loop.ccbi: line 1: includes nest deeper"},
        {"<node>\n<node class=\"Shop\"/></node>", "Broken.ccbi: line 2: no class 'Shop' is known"},
        {"<node>\n<layer class=\"Tap\"/></node>", "Broken.ccbi: line 2: the class 'Tap' is not a layer"},
        {"<node>\n<node callback=\"onClose\"/></node>", "Broken.ccbi: line 2: a node that takes no touch"},
        {"<node>\n<node bind=\"parent\"/></node>", "Broken.ccbi: line 2: bind is"},
        {"<node>\n<node text=\"x\"/></node>", "Broken.ccbi: line 2: 'text' does not apply to node"},
        {"<node>\n<scale9 insets=\"30\" frame=\"slot.png\"/></node>", "Broken.ccbi: line 2: bad value \"30\""},
        {"<node>\n<bmfont text=\"1\"/></node>", "Broken.ccbi: line 2: a bitmap-font label names no 'fnt'"},
        {"<node>\n<particles total=\"0\"/></node>", "Broken.ccbi: line 2: particles need a 'total'"},
        {"<node>\n<node><play>\n<moveby by=\"1,2\"/></play></node></node>", "Broken.ccbi: line 3: 'time' is missing"},
        {"<node>\n<node><play>\n<wobble time=\"1\"/></play></node></node>", "Broken.ccbi: line 3: unknown effect"},
        {"<node>\n<node><play/></node></node>", "Broken.ccbi: line 2: an effect without actions"},
        {"<node>\n<node><play repeat=\"forever\">\n<show/></play></node></node>",
         "Broken.ccbi: line 2: only a timed action repeats for ever"},
        {"<node>\n<node><play>\n<hide ease=\"in-out\" rate=\"2\"/></play></node></node>",
         "Broken.ccbi: line 3: only a timed action eases"},
        {"<node>\n<include file=\"Parts/Row.ccbi\" slot=\"1\">\n<node/></include></node>",
         "Broken.ccbi: line 3: an include holds nothing but effects"},
    };
    for (const Broken& broken : cases) {
        // Prints the text of the case with any failure, since the cases share one set of checks.
        SCOPED_TRACE(broken.text);
        // The same name is written again for each case, so the reader has to take the text from
        // disk each time.
        write("Broken.ccbi", broken.text);
        // A new capture for each case, so the count below covers that file alone. Exactly one line
        // is expected even when the fault lies in an included file: the files around it add no
        // report of their own.
        CapturedLog log;
        EXPECT_EQ(read("Broken.ccbi"), nullptr);
        ASSERT_EQ(log.problems().size(), 1u);
        EXPECT_THAT(log.problems().front(), HasSubstr(broken.line));
    }
    CapturedLog log;
    EXPECT_EQ(read("Absent.ccbi"), nullptr);
    EXPECT_THAT(log.problems(), testing::ElementsAre(HasSubstr("Absent.ccbi: missing scene file")));
}

TEST_F(SceneFiles, AMemberNamedTwiceEndsWithTheLaterNode) {
    write("Twice.ccbi",
          R"(<layer class="Window"><node member="frame" tag="1"/><node member="frame" tag="2"/></layer>)");
    auto* window = dynamic_cast<Window*>(read("Twice.ccbi"));
    ASSERT_NE(window, nullptr);
    Node* first = window->getChildByTag(1);
    // Counted while the member still holds a node. The pointer stays valid because the window
    // keeps the node as its child.
    const uint32_t held = first->referenceCount();
    EXPECT_EQ(window->frame.get(), window->getChildByTag(2));
    window->frame = nullptr;
    // Clearing the member leaves the first node's count as it was, so the member had stopped
    // holding that node when the second one replaced it.
    EXPECT_EQ(first->referenceCount(), held);
}

TEST_F(SceneFiles, ANameNoOneBindsIsNamedAndLoggedButNoFault) {
    write("Spare.ccbi", R"(<layer class="Window"><node member="spare"/></layer>)");
    CapturedLog log;
    auto* window = dynamic_cast<Window*>(read("Spare.ccbi"));
    ASSERT_NE(window, nullptr);
    // The node gets its name from the file even though bind() asks for no such member.
    EXPECT_EQ(window->getChildren().front()->getName(), "spare");
    // The line is logged below the level that counts as a problem, so a file may name more members
    // than its class uses.
    EXPECT_TRUE(log.problems().empty());
    EXPECT_TRUE(log.contains("Spare.ccbi: line 1: no one binds the member 'spare'"));
}

} // namespace
