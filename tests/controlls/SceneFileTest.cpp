/*
 * Reads a scene file written by the test and checks that its buttons reach the owner's members,
 * carry their priority and picture, and answer a tap through the named callback. The fixture lays
 * a temporary folder over the real assets: links supply the pictures, and the written text
 * supplies the layout. A second test runs on the plain stage and follows a grey sprite's pulse
 * along a sine of the time shown.
 */
#include "Controlls/KvButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/TqGraySprite.h"
#include "Engine/Render/Shader.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/SceneReader.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

/// A screen that a scene file lays out with the toolkit's buttons.
struct Shop : Node, SceneOwner {
    Retained<KvButton> buy;
    Retained<KvSelectButton> tab;
    int bought = 0;
    void bind(Bindings& scene) override {
        // These strings tie the scene to the fields: they have to match the member and callback
        // attributes in the scene text, letter for letter.
        scene.member("BtnBuy", buy);
        scene.member("TabItems", tab);
        scene.callback("onBuy", &Shop::onBuy);
    }
    void onBuy(Node*) { ++bought; }
};

class SceneFiles : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        namespace fs = std::filesystem;
        // Linking the top-level entries lets the scene name pictures by their usual asset paths
        // while the folder itself stays writable for the test's own file.
        for (const auto& entry : fs::directory_iterator(folders::assets())) {
            fs::create_directory_symlink(entry.path(), fs::path(m_assets.path()) / entry.path().filename());
        }
        FileUtils::sharedInstance()->setAssetRoot(m_assets.path());
    }
    void write(const std::string& name, const std::string& text) { m_assets.write(name, text); }

private:
    TempFolder m_assets;
};

} // namespace

TEST_F(SceneFiles, NameTheToolkitsButtonsWithTheirPicturePriorityAndCallback) {
    write("Shop/Test.ccbi", R"(<node size="960,640">
        <sprite class="KvButton" member="BtnBuy" callback="onBuy" priority="-30" image="public/public_btn_red.png"
                position="300,200" bind="owner"/>
        <sprite class="KvSelectButton" member="TabItems" image="public/public_btn_menu.png" position="600,200"
                bind="owner"/>
    </node>)");
    Retained<Shop> shop = make<Shop>();
    Node* root = SceneReader().readNodeGraphFromFile("Shop/Test.ccbi", shop);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(shop->buy, nullptr);
    ASSERT_NE(shop->tab, nullptr);
    place(root, {});

    // The priority is asked of the dispatcher, so this also proves that the button is registered
    // for touches.
    EXPECT_EQ(*TouchDispatcher::sharedDispatcher()->priorityOf(shop->buy.get()), -30);
    EXPECT_EQ(shop->buy->getTouchRect().size, shop->buy->getContentSize());
    EXPECT_EQ(shop->buy->getNormalFrame(), shop->buy->displayFrame());
    // Centred on x 300 with a width of 140, the button spans 230 to 370: the tap at 360 counts,
    // the one at 380 misses.
    finger.tap({300 + 60, 200});
    EXPECT_EQ(shop->bought, 1);
    finger.tap({300 + 80, 200});
    EXPECT_EQ(shop->bought, 1) << "the button is 140 points wide, placed by its centre";
}

TEST_F(OnStage, AGreySpritePulsesBetweenBlackAndFullGrey) {
    TqGraySprite* sprite = TqGraySprite::create("public/public_frame_5.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getShader(), Shader::grey());
    place(sprite, {100, 100});
    seconds(1);
    // The first update came with the frame that put it on stage.
    const double shown = 1 + Director::sharedDirector()->getAnimationInterval();
    // With frames of 1/60 s, shown is about 1.017 and its sine about 0.85, so red is near 217. The
    // margin of 5 in 255 is the same 0.02 as above.
    EXPECT_NEAR(sprite->getPulse(), std::fabs(std::sin(shown)), 0.02);
    EXPECT_NEAR(sprite->getColor().r, 255 * std::fabs(std::sin(shown)), 5);
    seconds(2.14);
    EXPECT_LT(sprite->getPulse(), 0.1) << "near pi seconds it is black";
    EXPECT_EQ(TqGraySprite::create("public/no_such_picture.png"), nullptr);
}
