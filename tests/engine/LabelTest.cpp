/*
 * Checks three kinds of text label by their measured size and by what a played frame draws. Each
 * test builds its own Stage, sets up a label and reads its content size, which needs no frame. To
 * look at drawing, a test adds the label to the scene, plays one frame and then reads commands and
 * vertices through frame(). The character map and the bitmap font are made inside the tests, so
 * their sizes and coordinates can be compared exactly.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelBMFont.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/TextureCache.h"
#include "Engine/Services/Image.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

const DrawList& frame() {
    return Director::sharedDirector()->frameDrawList();
}

} // namespace

TEST(TrueTypeLabels, TheSizeIsValidAsSoonAsTheTextIsSetAndABoxOfHeightZeroWraps) {
    Stage stage;
    const Retained<LabelTTF> label = LabelTTF::create("", "Arial", 20);
    label->setString("金币 100");
    const Size single = label->getContentSize();
    EXPECT_GT(single.width, 40);
    EXPECT_GT(single.height, 15);
    EXPECT_EQ(label->getDisplayedText(), "金币 100");
    label->setString("金币 100 金币 100");
    EXPECT_GT(label->getContentSize().width, single.width);

    // The width of 80 is kept as given, while the zero height lets the box grow with its lines;
    // twenty characters at size 20 do not fit in one.
    LabelTTF* boxed = LabelTTF::create("", "Arial", 20, {80, 0}, TextAlignment::Left);
    boxed->setString("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(boxed->getContentSize().width, 80);
    EXPECT_GT(boxed->getContentSize().height, 2 * single.height);

    // The picture drawn is the size measured.
    stage.scene->addChild(boxed);
    Stage::frames(1);
    ASSERT_EQ(frame().commands().size(), 1u);
    const Texture* picture = frame().commands()[0].texture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), boxed->getContentSize());

    // Broken bytes are shown as something, never a crash; an outline widens the picture.
    LabelTTF* broken = LabelTTF::create("\xff\xfe\xe9", "Arial", 20);
    EXPECT_GT(broken->getContentSize().width, 0);
    const float plain = label->getContentSize().width;
    label->enableStroke(kBlack, 2);
    EXPECT_GT(label->getContentSize().width, plain);
}

TEST(CharacterMapLabels, TakeFixedCellsInCharacterOrder) {
    Stage stage;
    // Ten cells of 10x16 in one row, from '0'.
    Texture* digits = Texture::create(100, 16, std::vector<uint8_t>(100 * 16 * 4, 255), "digits");
    // Cells are picked by distance from '0': '1' is cell 1, u from 10/100 to 20/100, and '9' is
    // cell 9, starting at 0.9. The 'x' is 72 past '0', far beyond the ten cells.
    LabelAtlas* label = create<LabelAtlas>("1x9", digits, 10u, 16u, '0');
    EXPECT_EQ(label->getContentSize(), Size(30, 16));
    stage.scene->addChild(label);
    Stage::frames(1);
    // The "x" lies outside the map: it keeps its room and draws nothing.
    ASSERT_EQ(frame().commands().size(), 2u);
    const auto& vertices = frame().vertices();
    EXPECT_FLOAT_EQ(vertices[0].u, 0.1f);
    EXPECT_FLOAT_EQ(vertices[1].u, 0.2f);
    EXPECT_FLOAT_EQ(vertices[4].position.x, 20);
    EXPECT_FLOAT_EQ(vertices[4].u, 0.9f);
}

TEST(BitmapFontLabels, LayOutTheirLettersFromTheFontDescription) {
    Stage stage;
    TempFolder folder;
    FileUtils::sharedInstance()->setAssetRoot(folder.path());
    folder.write("fonts/gold.fnt",
                 "info face=\"gold\" size=20\r\n"
                 "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\r\n"
                 "page id=0 file=\"gold.png\"\r\n"
                 "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12\r\n"
                 "char id=50 x=10 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=11\r\n"
                 "kerning first=49 second=50 amount=-2\r\n");
    ASSERT_TRUE(Image(32, 32).savePng(folder.path() + "/fonts/gold.png"));
    LabelBMFont* label = LabelBMFont::create("12", "fonts/gold.fnt");
    // Advances 12 and 11 with kerning -2 give 21; one line is 24 high.
    EXPECT_EQ(label->getContentSize(), Size(21, 24));
    label->setString("1\n21");
    // The widest line counts: "21" takes 11 + 12 = 23, as the kerning pair holds for 1 before 2
    // only.
    EXPECT_EQ(label->getContentSize(), Size(23, 48));
    // Puts the label's lower left at the scene's origin, so the vertex y below is simply 48 - 2.
    label->setAnchorPoint({});
    stage.scene->addChild(label);
    Stage::frames(1);
    ASSERT_EQ(frame().commands().size(), 3u);
    // The first letter: one right of the start, two below the top line.
    EXPECT_EQ(frame().vertices()[2].position, Point(1, 46));
    EXPECT_NE(TextureCache::sharedTextureCache()->textureForKey("fonts/gold.png"), nullptr);

    // Capturing has to start before the label is made, since the missing font is reported during
    // creation.
    CapturedLog log;
    LabelBMFont* missing = LabelBMFont::create("12", "fonts/none.fnt");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.contains("fonts/none.fnt"));
    EXPECT_EQ(missing->getString(), "12");
}
