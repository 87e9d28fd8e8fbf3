/*
 * Checks the finished game art for the properties that the drawing code depends on: sizes,
 * stretchable borders, readable colours, opaque backdrops, separate digit cells and complete
 * effect sheets. The tests read files from folders::assets() and build nothing, so the assets must
 * be there beforehand. Most checks decode a PNG through game and inspect its 0xRRGGBBAA pixels,
 * while the effect test also loads sheets through the engine.
 */
#include "Classes/QualityColors.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/SpriteSheet.h"
#include "tests/assets/Fixture.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

namespace {

Picture game(const std::string& name) {
    return Picture::load(folders::assets() + "/" + name);
}

// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1. Values up to 10 fall on the
// straight part of the curve, higher ones on the power part.
double channel(uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black gives 0.
double luminance(uint32_t r, uint32_t g, uint32_t b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

/// The contrast ratio of text on a surface, from 1 (none) to 21.
double contrast(const engine::Color& text, uint32_t surface) {
    const double a = luminance(text.r, text.g, text.b);
    // The lowest byte of the surface is alpha and is left out, so the surface counts as opaque.
    const double b = luminance(surface >> 24, (surface >> 16) & 0xff, (surface >> 8) & 0xff);
    // Taking the larger over the smaller makes the order of the two colours irrelevant. White on
    // black gives 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

TEST(GameAssets, TheWindowFrameNineSlicesWithAPlainMiddle) {
    // The window frame is drawn as a nine-slice of (0, 0, 150, 150) with the inner rectangle (20, 20, 110, 110).
    const Picture frame = game("public/public_bg_frame.png");
    // The sizes are asserted first because Picture::at does not check its coordinates.
    ASSERT_EQ(frame.width, 150);
    ASSERT_EQ(frame.height, 150);
    const uint32_t middle = frame.at(75, 75);
    int different = 0;
    for (int y = 20; y < 130; ++y) {
        for (int x = 20; x < 130; ++x) {
            // Counting gives a single failure with a total instead of up to 12100 separate ones
            // for the 110 by 110 middle.
            different += frame.at(x, y) != middle;
        }
    }
    EXPECT_EQ(different, 0);
    // Each edge is the same all along its length, so that stretching it shows no seam.
    for (int depth = 0; depth < 20; ++depth) {
        for (int along = 20; along < 130; ++along) {
            // This line follows the rows of the top border, the next one the columns of the left
            // border, each against its pixel at 20.
            EXPECT_EQ(frame.at(along, depth), frame.at(20, depth));
            EXPECT_EQ(frame.at(depth, along), frame.at(depth, 20));
        }
    }
}

TEST(GameAssets, TextInTheGameColoursReadsOnTheWindowMiddle) {
    // One pixel can stand for the whole middle because the nine-slice test requires that area to
    // be a single colour.
    const uint32_t middle = game("public/public_bg_frame.png").at(75, 75);
    const struct {
        engine::Color colour;
        double least;
    } texts[] = {
        {{255, 250, 0}, 7},       // gold
        {{255, 255, 255}, 7},     // white
        {kQualityColors[2], 4.5}, // green
        {{255, 0, 0}, 3},         // red
        {kQualityColors[3], 3},   // blue
        {kQualityColors[5], 4.5}, // orange
        {kQualityColors[4], 2.5}, // purple, dark by nature, is drawn large or outlined
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(testing::Message() << int(text.colour.r) << "," << int(text.colour.g) << ","
                                        << int(text.colour.b));
        EXPECT_GE(contrast(text.colour, middle), text.least);
    }
}

TEST(GameAssets, QualityFramesWearTheQualityColours) {
    // Quality 0 is left out of the colour comparison; for it, only the file's existence is checked
    // after the loop.
    for (uint32_t quality = 1; quality < kQualityColors.size(); ++quality) {
        SCOPED_TRACE(quality);
        const Picture frame = game("public/public_frame_" + std::to_string(quality) + ".png");
        ASSERT_EQ(frame.width, 88);
        ASSERT_EQ(frame.height, 88);
        // The middle of the left border, where the sheen has faded.
        const uint32_t border = frame.at(4, 60);
        const engine::Color expected = kQualityColors[quality];
        // The comparison is made in double, so a channel below the expected value does not wrap
        // around as an unsigned difference would.
        EXPECT_NEAR(border >> 24, expected.r, 24);
        EXPECT_NEAR((border >> 16) & 0xff, expected.g, 24);
        EXPECT_NEAR((border >> 8) & 0xff, expected.b, 24);
    }
    EXPECT_TRUE(std::filesystem::exists(folders::assets() + "/public/public_frame_0.png"));
}

TEST(GameAssets, ButtonStatesShareASizeAndLookApart) {
    const Picture normal = game("public/public_btn_red.png");
    const Picture pressed = game("public/public_btn_red_light.png");
    const Picture disabled = game("public/public_btn_gray.png");
    EXPECT_EQ(pressed.width, normal.width);
    EXPECT_EQ(pressed.height, normal.height);
    EXPECT_EQ(disabled.width, normal.width);
    EXPECT_EQ(disabled.height, normal.height);
    // The same point is read in all three pictures, which is meaningful only while their sizes
    // agree.
    const int x = normal.width / 2;
    const int y = normal.height / 3;
    EXPECT_NE(normal.at(x, y), pressed.at(x, y));
    // Disabled lacquer is grey: its channels lie close together, while the normal one is clearly red.
    const uint32_t grey = disabled.at(x, y);
    // The channels are cast to int before subtracting, since an unsigned 100 - 120 would wrap to a
    // huge number.
    EXPECT_LT(std::abs(int(grey >> 24) - int((grey >> 16) & 0xff)), 40);
    const uint32_t red = normal.at(x, y);
    EXPECT_GT(int(red >> 24) - int((red >> 16) & 0xff), 100);
}

TEST(GameAssets, BackdropsCoverEveryAspectWithoutAGap) {
    // 960 x 640 points, widened to 1136 on the widest screens and heightened to 720 on the narrowest.
    const Picture backdrop = game("login_bkg.png");
    EXPECT_GE(backdrop.width, 1136);
    EXPECT_GE(backdrop.height, 720);
    int transparent = 0;
    // Every seventh pixel in both directions is read, about one in 49: for 1136 by 720 that is 163
    // * 103 = 16789 samples.
    for (int y = 0; y < backdrop.height; y += 7) {
        for (int x = 0; x < backdrop.width; x += 7) {
            transparent += (backdrop.at(x, y) & 0xff) != 0xff;
        }
    }
    EXPECT_EQ(transparent, 0);
}

TEST(GameAssets, DigitStripsHoldEveryCharacterInsideItsOwnCell) {
    const struct {
        const char* name;
        int width, height, cells;
    } strips[] = {
        {"public/lblnum.png", 26, 32, 10},
        {"public/public_lblatles_yellow.png", 72, 89, 10},
        {"BattleUI/monster_harm_num.png", 24, 28, 10},
        {"BattleUI/role_harm_num.png", 25, 33, 10},
        {"BattleUI/attack_count_num.png", 49, 84, 10},
        {"BonusNew/number.png", 22, 29, 10},
        {"PnlSkillMissionResource/num.png", 40, 66, 12},
    };
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.name);
        const Picture picture = game(strip.name);
        // The cells lie side by side without gaps, so the strip's width must be an exact multiple:
        // 26 * 10 = 260 for the first one.
        ASSERT_EQ(picture.width, strip.width * strip.cells);
        ASSERT_EQ(picture.height, strip.height);
        for (int cell = 0; cell < strip.cells; ++cell) {
            int inked = 0;
            int onTheBorder = 0;
            for (int y = 0; y < strip.height; ++y) {
                for (int x = 0; x < strip.width; ++x) {
                    const bool ink = (picture.at(cell * strip.width + x, y) & 0xff) != 0;
                    inked += ink;
                    // Ink in the first or last column would touch the neighbouring cell, where it
                    // could show up beside another digit. Any alpha above zero counts as ink.
                    onTheBorder += ink && (x == 0 || x == strip.width - 1);
                }
            }
            // More than a twentieth of the cell must be inked, so an empty cell fails: for 26 by
            // 32 the count must exceed 41.
            EXPECT_GT(inked, strip.width * strip.height / 20) << "cell " << cell;
            EXPECT_EQ(onTheBorder, 0) << "cell " << cell;
        }
    }
}

TEST(GameAssets, EveryFrameEffectIsASheetTheEngineReadsWithAllItsFrames) {
    // Effect N lives in "effect/effect_N.plist" with the frames "effect_N_01.png" up to its frame count.
    constexpr int kFrames[] = {33, 20, 30, 40, 24, 30, 25, 20, 16, 16, 32, 24, 32, 15, 8, 25,
                               16, 20, 18, 40, 40, 20, 40, 16, 30, 30, 35, 24, 30, 28, 33};
    // SpriteSheet::load gets a relative path, so the root must be set first. The setting is on a
    // shared instance and outlasts this test.
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    // Effects count from 1 and the table from 0. The bound must match the table's 31 entries, or
    // the lookup would read past its end.
    for (int effect = 1; effect <= 31; ++effect) {
        SCOPED_TRACE(effect);
        const auto sheet = engine::SpriteSheet::load(engine::format("effect/effect_%d.plist", effect));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->textureName(), engine::format("effect/effect_%d.png", effect));
        ASSERT_EQ(sheet->frames().size(), static_cast<size_t>(kFrames[effect - 1]));
        const Picture atlas = game(sheet->textureName());
        for (int frame = 1; frame <= kFrames[effect - 1]; ++frame) {
            const engine::SheetFrame* found = sheet->find(engine::format("effect_%d_%02d.png", effect, frame));
            ASSERT_NE(found, nullptr) << frame;
            // A frame that reached beyond the atlas would refer to pixels that do not exist.
            EXPECT_LE(found->rect.origin.x + found->rect.size.width, static_cast<float>(atlas.width));
            EXPECT_LE(found->rect.origin.y + found->rect.size.height, static_cast<float>(atlas.height));
            EXPECT_GE(found->sourceSize.width, found->rect.size.width);
        }
    }
}
