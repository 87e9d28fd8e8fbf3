#include "Engine/Core/FileUtils.h"
#include "Engine/Services/SpriteSheet.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string plist(std::string_view frames, std::string_view metadata) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)" +
           std::string(frames) + "</dict><key>metadata</key><dict>" + std::string(metadata) + "</dict></dict></plist>";
}

constexpr std::string_view kTwoFrames = R"(
    <key>item_1.png</key><dict>
        <key>frame</key><string>{{2,4},{60,50}}</string>
        <key>offset</key><string>{-1.5,2}</string>
        <key>rotated</key><false/>
        <key>sourceColorRect</key><string>{{1,3},{60,50}}</string>
        <key>sourceSize</key><string>{64,64}</string>
    </dict>
    <key>item_2.png</key><dict>
        <key>frame</key><string>{{64,0},{30,40}}</string>
        <key>offset</key><string>{0,0}</string>
        <key>rotated</key><true/>
        <key>sourceColorRect</key><string>{{0,0},{30,40}}</string>
        <key>sourceSize</key><string>{30,40}</string>
    </dict>)";

void expectFrame(const SheetFrame* frame, Rect rect, bool rotated, Point offset, Size source) {
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect, rect) << frame->name;
    EXPECT_EQ(frame->rotated, rotated) << frame->name;
    EXPECT_EQ(frame->offset, offset) << frame->name;
    EXPECT_EQ(frame->sourceSize, source) << frame->name;
}

} // namespace

TEST(SpriteSheet, ReadsEveryFrameWithRectOffsetRotationAndSourceSize) {
    const std::optional<SpriteSheet> sheet = SpriteSheet::parse(
        plist(kTwoFrames, "<key>format</key><integer>2</integer><key>textureFileName</key><string>items.png</string>"),
        "item/items.plist");

    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureName(), "item/items.png");
    ASSERT_EQ(sheet->frames().size(), 2u);
    EXPECT_EQ(sheet->frames()[0].name, "item_1.png");
    expectFrame(sheet->find("item_1.png"), {2, 4, 60, 50}, false, {-1.5f, 2}, {64, 64});
    expectFrame(sheet->find("item_2.png"), {64, 0, 30, 40}, true, {0, 0}, {30, 40});
    EXPECT_EQ(sheet->find("item_3.png"), nullptr);
}

TEST(SpriteSheet, ReadsTheOlderAndNewerLayoutsAlike) {
    const std::optional<SpriteSheet> plain = SpriteSheet::parse(plist(R"(
        <key>a.png</key><dict>
            <key>x</key><integer>2</integer><key>y</key><integer>4</integer>
            <key>width</key><integer>60</integer><key>height</key><integer>50</integer>
            <key>offsetX</key><real>-1.5</real><key>offsetY</key><real>2</real>
            <key>originalWidth</key><integer>-64</integer><key>originalHeight</key><integer>64</integer>
        </dict>)",
                                                                      "<key>format</key><integer>0</integer>"),
                                                                "effect/effect_1.plist");
    const std::optional<SpriteSheet> newer = SpriteSheet::parse(
        plist(R"(
        <key>a.png</key><dict>
            <key>aliases</key><array/>
            <key>spriteOffset</key><string>{-1.5,2}</string>
            <key>spriteSize</key><string>{60,50}</string>
            <key>spriteSourceSize</key><string>{64,64}</string>
            <key>textureRect</key><string>{{2,4},{50,60}}</string>
            <key>textureRotated</key><true/>
        </dict>)",
              "<key>format</key><integer>3</integer><key>textureFileName</key><string>sheet.png</string>"),
        "npc/npc_3.plist");

    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->textureName(), "effect/effect_1.png");
    expectFrame(plain->find("a.png"), {2, 4, 60, 50}, false, {-1.5f, 2}, {64, 64});
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->textureName(), "npc/sheet.png");
    expectFrame(newer->find("a.png"), {2, 4, 60, 50}, true, {-1.5f, 2}, {64, 64});
}

TEST(SpriteSheet, AMissingOrBrokenSheetGivesOneLineNamingItAndNothing) {
    const TempFolder folder;
    FileUtils::sharedInstance()->setAssetRoot(folder.path());
    const std::string whole = plist(kTwoFrames, "<key>format</key><integer>2</integer>");
    const std::string frame = std::string(kTwoFrames.substr(0, kTwoFrames.find("<key>item_2.png")));
    const std::pair<const char*, std::string> cases[] = {
        {"cut.plist", whole.substr(0, whole.size() / 2)},
        {"empty.plist", ""},
        {"other.plist", "<plist><array/></plist>"},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"format.plist", plist(frame, "<key>format</key><integer>9</integer>")},
        {"hugeformat.plist", plist(frame, "<key>format</key><integer>211111000000</integer>")},
        {"three.plist", plist(std::string(frame).replace(frame.find("{{2,4},{60,50}}"), 15, "{{2,4},{60}}"), "")},
        {"word.plist", plist(std::string(frame).replace(frame.find("{64,64}"), 7, "{64,big}"), "")},
        {"rotated.plist", plist(std::string(frame).replace(frame.find("<false/>"), 8, "<string>no</string>"), "")},
        {"lonely.plist", plist("<key>item_1.png</key>", "")},
        {"negative.plist", plist(std::string(frame).replace(frame.find("{{2,4}"), 6, "{{-2,4}"), "")},
    };
    for (const auto& [name, text] : cases) {
        folder.write(name, text);
        const CapturedLog log;
        EXPECT_FALSE(SpriteSheet::load(name)) << name;
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr(name))) << name;
    }
    // A format beyond an int's range is refused as written, not as whatever it would have wrapped to.
    {
        const CapturedLog log;
        EXPECT_FALSE(SpriteSheet::load("hugeformat.plist"));
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("unknown format 211111000000")));
    }
    const CapturedLog log;
    EXPECT_FALSE(SpriteSheet::load("missing.plist"));
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("missing.plist")));

    folder.write("whole.plist", whole);
    const std::optional<SpriteSheet> sheet = SpriteSheet::load("whole.plist");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frames().size(), 2u);
    EXPECT_EQ(sheet->textureName(), "whole.png");
}
