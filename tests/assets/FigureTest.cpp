#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/SpriteSheet.h"
#include "tests/support/Folders.h"
#include "tools/assets/AssetBuilder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

// The frame of every fighting unit's sheets, wide enough for the lunge of a cut.
constexpr int kFrame = 480;
// The hip stands 36 below the frame's middle and the legs reach 72 below it: there lies the ground.
constexpr double kGround = kFrame / 2.0 + 36 + 72;
// Outlines and their soft edge reach two pixels further.
constexpr double kToe = 2;
constexpr int kSteps = 9;

} // namespace

TEST(Figures, EveryPoseStaysInItsFrameAndAboveTheGround) {
    const TempFolder sources;
    const TempFolder output;
    std::filesystem::copy(folders::source() + "/assets/lib", sources.path() + "/lib",
                          std::filesystem::copy_options::recursive);
    const char* poses[] = {"stand", "run", "jump", "attack", "hit", "fall", "lie", "getup", "roll"};
    const char* dresses[] = {R"(weapon="sword")", R"(weapon="spear" headwear="helmet")",
                             R"(weapon="fan" headwear="hat")"};
    std::string sheet = engine::format("<sheet size=\"%d\">\n", kFrame);
    for (const char* pose : poses) {
        for (size_t dress = 0; dress < std::size(dresses); ++dress) {
            sheet += engine::format(
                R"(<frames count="%d" template="rig/%s" name="%s_{{i}}_%zu.png" t="{{(i - 1) / (count - 1)}}" %s/>)",
                kSteps, pose, pose, dress, dresses[dress]);
            sheet += "\n";
        }
    }
    sources.write("poses.sheet", sheet + "</sheet>\n");
    const auto report = assets::AssetBuilder(sources.path(), output.path(), 4).run();
    ASSERT_TRUE(report.succeeded()) << testing::PrintToString(report.problems);

    engine::FileUtils::sharedInstance()->setAssetRoot(output.path());
    const auto frames = engine::SpriteSheet::load("poses.plist");
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->frames().size(), std::size(poses) * std::size(dresses) * kSteps);
    for (const engine::SheetFrame& frame : frames->frames()) {
        SCOPED_TRACE(frame.name);
        ASSERT_EQ(frame.sourceSize.width, kFrame);
        // Where the figure lies in its untrimmed frame: the trimmed size about the centre moved by the offset.
        const double left = kFrame / 2.0 + frame.offset.x - frame.rect.size.width / 2;
        const double bottom = kFrame / 2.0 - frame.offset.y + frame.rect.size.height / 2;
        const double top = bottom - frame.rect.size.height;
        EXPECT_GT(left, 0);
        EXPECT_LT(left + frame.rect.size.width, kFrame);
        EXPECT_GT(top, 0);
        EXPECT_LE(bottom, kGround + kToe);
    }
}
