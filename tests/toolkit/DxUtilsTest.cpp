/*
 * Checks the helpers that recolour sprite frames, build animations, draw random numbers and names,
 * and swap layout placeholders for working widgets. Frames are made from a few known pixels, so
 * that each output byte can be worked out by hand. The sprite tests read files from a temporary
 * asset folder, and captured logs show which failures are reported. The frame cache is shared, so
 * each test puts in the frames it needs under its own names.
 */
#include "Controlls/DxUtils.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/RandomNameLists.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/Image.h"
#include "Engine/Services/SystemMessageBox.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Puts a frame of the given premultiplied pixels, one row, into the frame cache.
void cacheFrame(std::string_view name, std::vector<Rgba> row) {
    // Flattens the pixels to four bytes each, in the order red, green, blue, alpha, which pixelsOf
    // reads back.
    std::vector<uint8_t> bytes;
    for (const Rgba& pixel : row) {
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    const auto width = static_cast<uint32_t>(row.size());
    Texture* texture = Texture::create(width, 1, std::move(bytes));
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture, {0, 0, static_cast<float>(width), 1}), name);
}

std::vector<Rgba> pixelsOf(const SpriteFrame* frame) {
    std::vector<Rgba> row;
    const std::vector<uint8_t>& bytes = frame->getTexture()->pixels();
    // The bound keeps all four bytes of a pixel inside the buffer.
    for (size_t at = 0; at + 3 < bytes.size(); at += 4) {
        row.push_back({bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]});
    }
    return row;
}

class SpriteUtilities : public testing::Test {
protected:
    // Members are built before the constructor's body runs, so the folder exists when it becomes
    // the asset root.
    SpriteUtilities() { FileUtils::sharedInstance()->setAssetRoot(m_folder.path()); }
    TempFolder m_folder;
};

TEST_F(SpriteUtilities, TheBrightCopyRaisesEveryByteButZeroByFiftyAtMostToFull) {
    cacheFrame("glow.png", {{0, 0, 0, 0}, {210, 100, 0, 210}, {10, 20, 30, 40}});
    SpriteFrame* light = DxUtils::getlightSpriteFrame("glow.png");
    ASSERT_NE(light, nullptr);
    // 210 + 50 would be 260 and stops at 255, while 100 becomes 150. Alpha is raised like the
    // colours, from 40 to 90, and a byte of 0 stays 0, so clear pixels stay clear.
    EXPECT_THAT(pixelsOf(light), ElementsAre(Rgba{0, 0, 0, 0}, Rgba{255, 150, 0, 255}, Rgba{60, 70, 80, 90}));
}

TEST_F(SpriteUtilities, TheGreyCopyWeighsRedGreenAndBlueAsTheGameAlwaysHas) {
    cacheFrame("tint.png", {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 128}, {0, 0, 0, 0}});
    SpriteFrame* grey = DxUtils::getgaySpriteFrame("tint.png");
    ASSERT_NE(grey, nullptr);
    // Full red gives 25, full blue 76 and full green 153, which fits weights of 0.1, 0.3 and 0.6
    // with the fraction cut off. Alpha is carried over unchanged and does not scale the grey: the
    // green pixel gives 153 at alpha 128.
    EXPECT_THAT(pixelsOf(grey),
                ElementsAre(Rgba{25, 25, 25, 255}, Rgba{76, 76, 76, 255}, Rgba{153, 153, 153, 128}, Rgba{0, 0, 0, 0}));
}

TEST_F(SpriteUtilities, CopiesOfAnImageFileAndOfNothing) {
    Image image(2, 1);
    image.setPixel(0, 0, {200, 0, 0, 255});
    // Writing an empty file creates the public folder, which must be there before the picture is
    // saved into it.
    m_folder.write("public/.keep", "");
    ASSERT_TRUE(image.savePng(m_folder.path() + "/public/red.png"));
    SpriteFrame* light = DxUtils::getlightSpriteFrame("public/red.png");
    ASSERT_NE(light, nullptr);
    // The second pixel was never set and comes back clear; the red of the first goes from 200 to
    // 250.
    EXPECT_THAT(pixelsOf(light), ElementsAre(Rgba{250, 0, 0, 255}, Rgba{0, 0, 0, 0}));

    CapturedLog log;
    EXPECT_EQ(DxUtils::getgaySpriteFrame("public/none.png"), nullptr);
    EXPECT_EQ(DxUtils::getlightSpriteFrame(nullptr), nullptr);
    // Exactly one problem is expected: the missing file is reported by name, while a null name
    // returns null without a log line.
    EXPECT_THAT(log.problems(), ElementsAre(testing::HasSubstr("public/none.png")));
}

TEST_F(SpriteUtilities, AFrameByNamePrefersTheCacheToAFileOfTheSameName) {
    m_folder.write("public/.keep", "");
    ASSERT_TRUE(Image(4, 4).savePng(m_folder.path() + "/public/item.png"));
    cacheFrame("public/item.png", {{1, 1, 1, 1}, {1, 1, 1, 1}});

    // The sizes tell the sources apart: the cached frame is 2 by 1 and the file is 4 by 4. Once
    // the cached frame is removed, the same name leads to the file.
    EXPECT_EQ(DxUtils::initSpriteFrameWithName("public/item.png")->getRect().size, Size(2, 1));
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("public/item.png");
    EXPECT_EQ(DxUtils::initSpriteFrameWithName("public/item.png")->getRect().size, Size(4, 4));
    EXPECT_EQ(DxUtils::initSpriteFrameWithName(nullptr), nullptr);
}

TEST_F(SpriteUtilities, AnAnimationTakesTheNumberedFramesAndShowsTheMissingOne) {
    cacheFrame("hero_run0001.png", {{1, 1, 1, 1}});
    cacheFrame("hero_run0003.png", {{1, 1, 1, 1}});
    std::vector<std::string> shown;
    // Catches the text of the message box instead of showing it. The presenter refers to a local
    // list, so it is reset before the test ends.
    SystemMessageBox::setPresenter([&shown](std::string_view text, std::string_view) { shown.emplace_back(text); });

    Animation* run = DxUtils::createAni("hero_run", 1, 3);

    SystemMessageBox::setPresenter(nullptr);
    // Frame 2 was never cached. Its full name, with the number padded to four digits, is shown,
    // and the animation goes on with the two frames found.
    EXPECT_EQ(run->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(run->getDelayPerUnit(), 1.0f / 35);
    EXPECT_THAT(shown, ElementsAre("hero_run0002.png"));
}

TEST(RandomNumbers, ABoundedNumberCoversBothBoundsInEitherOrder) {
    EXPECT_EQ(DxUtils::getRandomNum(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // The larger bound is passed first on purpose.
        const int value = DxUtils::getRandomNum(9, 3);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 9);
        seen.insert(value);
    }
    // 3 to 9 are seven values, and 500 draws make it practically certain that each one turns up.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomNames, TheListsHoldTheirEntriesAndANameIsASurnameAndAGivenName) {
    std::vector<std::string> surnames;
    std::vector<std::string> given;
    std::vector<std::string> moreGiven;
    DxUtils::setVec(randomnames::kSurnames, surnames);
    DxUtils::setVec(randomnames::kGivenNames, given);
    DxUtils::setVec(randomnames::kMoreGivenNames, moreGiven);
    ASSERT_EQ(surnames.size(), 264u);
    ASSERT_EQ(given.size(), 448u);
    ASSERT_EQ(moreGiven.size(), 1444u);
    EXPECT_THAT(std::vector(surnames.begin(), surnames.begin() + 5), ElementsAre("安", "柏", "鲍", "毕", "曹"));
    EXPECT_THAT(std::vector(surnames.end() - 5, surnames.end()), ElementsAre("令狐", "左丘", "公西", "谷粱", "拓跋"));
    EXPECT_THAT(std::vector(given.begin(), given.begin() + 3), ElementsAre("之玉", "越泽", "锦程"));
    EXPECT_THAT(std::vector(moreGiven.begin(), moreGiven.begin() + 3), ElementsAre("醉易", "紫萱", "紫霜"));

    // With the seed pinned, seeding again restarts the same sequence, so the test can draw the
    // numbers first and predict the name.
    pinRandomSeed(7);
    seedRandom();
    const int32_t first = nextRandom();
    // Skips the draw that lies between the one for the surname and the one for the given name.
    nextRandom();
    const int32_t third = nextRandom();
    // Rewinds the sequence, so that randomName draws the same numbers as above.
    seedRandom();
    // Each number is reduced by the size of its list; for this seed the given name comes from the
    // longest one.
    EXPECT_EQ(DxUtils::randomName(), surnames[first % 264] + moreGiven[third % 1444]);
}

TEST(RandomNames, PiecesBetweenCommas) {
    std::vector<std::string> pieces;
    DxUtils::setVec("甲,乙,", pieces);
    DxUtils::setVec("丙,,丁", pieces);
    DxUtils::setVec("", pieces);
    // Calls append to the same vector. A comma at the end adds no piece, but two commas in a row
    // give an empty one between them.
    EXPECT_THAT(pieces, ElementsAre("甲", "乙", "丙", "", "丁"));
}

TEST(Placeholders, ABarTakesThePlaceOfItsPlaceholderAndFillsFromTheLeft) {
    cacheFrame("bar.png", {{1, 1, 1, 1}, {1, 1, 1, 1}});
    // Held by a Retained so that the parent and its children stay alive through the test.
    Retained<Node> parent = Node::create();
    Sprite* placeholder = Sprite::createWithSpriteFrameName("bar.png");
    placeholder->setPosition(30, 40);
    parent->addChild(placeholder, 3);

    ProgressTimer* bar = PnlUtils::createProcess(placeholder);

    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren().front().get(), bar);
    // The placeholder's order of 3 is not carried over to the bar.
    EXPECT_EQ(bar->getZOrder(), 0);
    // The placeholder leaves the parent but lives on as the picture the bar draws.
    EXPECT_EQ(bar->getSprite(), placeholder);
    EXPECT_EQ(bar->getType(), ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getMidpoint(), Point(0, 0));
    // Only the width changes with progress, and the midpoint at 0 keeps the left edge in place.
    EXPECT_EQ(bar->getBarChangeRate(), Point(1, 0));
    EXPECT_EQ(bar->getAnchorPoint(), kAnchorBottomLeft);
    EXPECT_EQ(bar->getPosition(), Point(30, 40));
}

TEST(Placeholders, ListsScrollViewsAndRepeatButtonsTakeThePlaceAndSizeOfTheirPlaceholders) {
    cacheFrame("btn.png", {{1, 1, 1, 1}});
    Retained<Node> parent = Node::create();
    // Each call adds a new node to the parent, since every widget uses up its own placeholder.
    const auto placeholder = [&parent] {
        Node* node = Node::create();
        node->setPosition(12, 34);
        node->setContentSize({300, 200});
        parent->addChild(node);
        return node;
    };

    KvListView* list = PnlUtils::createListView(-28, placeholder());
    KvScrollView* scroll = PnlUtils::createScrollView(-27, placeholder());
    KvListScrollView* pages = PnlUtils::createListScrollView(-26, placeholder());
    KvDownButton* stepper = PnlUtils::createDownButton("btn.png", "btn.png", -25, placeholder());

    ASSERT_NE(list, nullptr);
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(stepper, nullptr);
    // Four placeholders went in and four children remain, so each was replaced and not merely
    // joined by its widget.
    ASSERT_EQ(parent->getChildrenCount(), 4u);
    // The element type is spelled out because the four pointers have different types.
    for (Node* widget : std::initializer_list<Node*>{list, scroll, pages, stepper}) {
        EXPECT_EQ(widget->getParent(), parent.get());
        EXPECT_EQ(widget->getPosition(), Point(12, 34));
    }
    EXPECT_EQ(list->getContentSize(), Size(300, 200));
    EXPECT_EQ(scroll->getViewSize(), Size(300, 200));
    EXPECT_EQ(pages->getViewSize(), Size(300, 200));
    EXPECT_EQ(pages->getPageNum(), 1);
    EXPECT_EQ(pages->getListIndex(), 0);
    EXPECT_EQ(stepper->getProirity(), -25);

    CapturedLog log;
    EXPECT_EQ(PnlUtils::createListView(-28, Node::create()), nullptr);
    EXPECT_EQ(PnlUtils::createProcess(nullptr), nullptr);
    // A node without a parent cannot be replaced, and neither can null; each gives null and one
    // logged problem.
    EXPECT_EQ(log.problems().size(), 2u);
}

} // namespace
