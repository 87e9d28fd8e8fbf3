#include "Engine/Core/Utf8.h"
#include "Engine/Services/TextRasterizer.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

#include <limits>

using namespace engine;
using testing::HasSubstr;
using namespace std::string_literals;

namespace {

constexpr std::string_view kStory = "少侠，江湖路远，请多保重。前方山路崎岖，小心埋伏的山贼！";

struct Ink {
    int pixels = 0;
    uint32_t left = UINT32_MAX;
    uint32_t right = 0;
    uint32_t top = UINT32_MAX;
    uint32_t bottom = 0;
};

Ink inkOf(const Image& image, Rgba colour = {0, 0, 0, 0}, bool anyColour = true) {
    Ink ink;
    for (uint32_t y = 0; y < image.height(); ++y) {
        for (uint32_t x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.pixelAt(x, y);
            if (pixel.a == 0 || (!anyColour && pixel != colour)) {
                continue;
            }
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TextStyle style(float width = 0, float height = 0) {
    TextStyle chosen;
    chosen.fontSize = 24;
    chosen.dimensions = {width, height};
    return chosen;
}

} // namespace

TEST(TextRasterizer, ChineseTextInksItsPictureInTheLabelsColour) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    TextStyle red = style();
    red.color = {255, 0, 0};

    const Size size = text.measure("开始游戏", red);
    const std::optional<Image> image = text.rasterize("开始游戏", red);

    ASSERT_TRUE(image);
    EXPECT_EQ(Size(image->width(), image->height()), size);
    EXPECT_GE(size.width, 4 * 20);
    EXPECT_GE(size.height, 24);
    const Ink ink = inkOf(*image);
    EXPECT_GT(ink.pixels, 200);
    bool premultipliedRed = true;
    for (uint32_t y = 0; y < image->height(); ++y) {
        for (uint32_t x = 0; x < image->width(); ++x) {
            const Rgba pixel = image->pixelAt(x, y);
            premultipliedRed = premultipliedRed && pixel.r == pixel.a && pixel.g == 0 && pixel.b == 0;
        }
    }
    EXPECT_TRUE(premultipliedRed);
}

TEST(TextRasterizer, AnOpenHeightWrapsToTheLinesAndReportsTheirHeight) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    const Size oneLine = text.measure(kStory, style());
    const Size wrapped = text.measure(kStory, style(200, 0));
    const std::vector<std::string> lines = text.wrap(kStory, style(200, 0));

    EXPECT_EQ(wrapped.width, 200);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(wrapped.height, oneLine.height * static_cast<float>(lines.size()));
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(text.measure(line, style()).width, 200) << line;
        EXPECT_FALSE(line.starts_with("，") || line.starts_with("。") || line.starts_with("！")) << line;
        joined += line;
    }
    EXPECT_EQ(joined, kStory);

    const std::optional<Image> image = text.rasterize(kStory, style(200, 0));
    ASSERT_TRUE(image);
    EXPECT_EQ(Size(image->width(), image->height()), wrapped);
    const Ink ink = inkOf(*image);
    EXPECT_GT(ink.bottom, static_cast<uint32_t>(oneLine.height) * (lines.size() - 1));
}

TEST(TextRasterizer, LatinTextBreaksBetweenWordsAndALongWordBetweenLetters) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();

    EXPECT_THAT(text.wrap("sword and shield", style(130, 0)), testing::ElementsAre("sword and", "shield"));
    EXPECT_THAT(text.wrap("a\n\nb", style(130, 0)), testing::ElementsAre("a", "", "b"));
    const std::vector<std::string> pieces = text.wrap("abcdefghijklmnopqrstuvwxyz", style(100, 0));
    EXPECT_GE(pieces.size(), 3u);
    for (const std::string& piece : pieces) {
        EXPECT_LE(text.measure(piece, style()).width, 100) << piece;
    }
}

TEST(TextRasterizer, TextSitsWhereItsAlignmentPutsItInTheBox) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    struct Case {
        TextAlignment across;
        VerticalTextAlignment up;
        bool nearLeft, nearRight, nearTop, nearBottom;
    };
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, true, false, true, false},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, false, true, false, true},
        {TextAlignment::Center, VerticalTextAlignment::Center, false, false, false, false},
    };
    for (const Case& each : cases) {
        TextStyle boxed = style(300, 200);
        boxed.alignment = each.across;
        boxed.verticalAlignment = each.up;
        const std::optional<Image> image = text.rasterize("银两", boxed);
        ASSERT_TRUE(image);
        ASSERT_EQ(Size(image->width(), image->height()), Size(300, 200));
        const Ink ink = inkOf(*image);
        const int margin = 12;
        EXPECT_EQ(ink.left < margin, each.nearLeft);
        EXPECT_EQ(ink.right > 300 - margin, each.nearRight);
        EXPECT_EQ(ink.top < margin, each.nearTop);
        EXPECT_EQ(ink.bottom > 200 - margin, each.nearBottom);
        if (each.across == TextAlignment::Center) {
            EXPECT_NEAR((ink.left + ink.right) / 2.0, 150, 4);
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 100, 8);
        }
    }
}

TEST(TextRasterizer, AStrokeOutlinesTheLettersAndWidensThePicture) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    TextStyle outlined = style();
    outlined.stroke = true;
    outlined.strokeSize = 2;
    outlined.strokeColor = {0, 0, 255};

    const Size plain = text.measure("侠客", style());
    const std::optional<Image> image = text.rasterize("侠客", outlined);

    ASSERT_TRUE(image);
    EXPECT_EQ(Size(image->width(), image->height()), Size(plain.width + 4, plain.height + 4));
    EXPECT_GT(inkOf(*image, {0, 0, 255, 255}, false).pixels, 50);
    EXPECT_GT(inkOf(*image, {255, 255, 255, 255}, false).pixels, 20);
}

TEST(TextRasterizer, BrokenUtf8IsDrawnWithReplacementCharacters) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    const std::string broken = "\xE4\xBE\xA0\xFF\xE5\xAE\x22\xC0\x80\x00tail"s;

    const std::vector<std::string> lines = text.wrap(broken, style(60, 0));
    const std::optional<Image> image = text.rasterize(broken, style(60, 0));

    ASSERT_TRUE(image);
    EXPECT_GT(inkOf(*image).pixels, 0);
    for (const std::string& line : lines) {
        std::string_view rest = line;
        while (!rest.empty()) {
            const utf8::Character character = utf8::decode(rest);
            EXPECT_TRUE(character.code != utf8::kReplacement || rest.starts_with("\uFFFD"));
            rest.remove_prefix(character.bytes);
        }
    }
}

TEST(TextRasterizer, FontNamesResolveToInstalledFontsAndAnUnknownOneIsLogged) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    const TextRasterizer::FontFace arial = text.fontFaceFor("Arial");
    const TextRasterizer::FontFace bold = text.fontFaceFor("Arial-BoldMT");

    EXPECT_THAT(arial.file, HasSubstr("wqy-microhei"));
    EXPECT_FALSE(arial.bold);
    EXPECT_EQ(bold.file, arial.file);
    EXPECT_TRUE(bold.bold);
    EXPECT_THAT(text.fontFaceFor("LXGW WenKai").file, HasSubstr("LXGWWenKai"));

    const CapturedLog log;
    EXPECT_EQ(text.fontFaceFor("No Such Family").file, arial.file);
    EXPECT_EQ(text.fontFaceFor("fonts/missing.ttf").file, arial.file);
    EXPECT_EQ(text.fontFaceFor("No Such Family").file, arial.file);
    EXPECT_THAT(log.problems(), testing::ElementsAre(HasSubstr("No Such Family"), HasSubstr("fonts/missing.ttf")));
}

TEST(TextRasterizer, NonsenseSizesGiveABoundedPicture) {
    TextRasterizer& text = *TextRasterizer::sharedInstance();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e9f;
    for (const float value : {nan, -5.0f, huge}) {
        TextStyle odd = style(value, value);
        odd.fontSize = value;
        odd.stroke = true;
        odd.strokeSize = value;

        const std::optional<Image> image = text.rasterize("开始", odd);

        ASSERT_TRUE(image) << value;
        EXPECT_LE(image->width(), 4096u) << value;
        EXPECT_LE(image->height(), 4096u) << value;
        EXPECT_EQ(Size(image->width(), image->height()), text.measure("开始", odd)) << value;
    }
}
