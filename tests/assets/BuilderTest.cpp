/*
 * Runs the asset builder on a small source tree and checks what it writes: pixels, sheet
 * descriptions, copies, and the counts and problems of its report. Each test owns an
 * `AssetFixture` with its own source and output folders, calls `build`, and in some cases edits
 * the sources and builds again into the same output. The plist helpers read sheets without the
 * engine, so the packing is judged on its own. Two tests then point the engine's `FileUtils` at
 * the output, to show that the engine reads the sheets as the builder means them.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Xml.h"
#include "Engine/Services/SpriteSheet.h"
#include "tests/assets/Fixture.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>

using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace {

// Pixels are written as 0xRRGGBBAA, so the last byte is the opacity.
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kInk = 0x102030ff;

// The lowest byte: 0xff for `kInk`, 0 for a fully clear pixel.
uint8_t alphaOf(uint32_t pixel) {
    return pixel & 0xff;
}

/// The frames of a plist sheet: name -> {"frame": "{{x,y},{w,h}}", "sourceSize": "{w,h}", ...}.
std::map<std::string, std::map<std::string, std::string>> framesOf(const std::string& plist) {
    std::map<std::string, std::map<std::string, std::string>> frames;
    // Text that does not parse gives an empty map, which then fails the caller's check on the
    // number of frames.
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::parse(plist);
    if (!document) {
        return frames;
    }
    // The root's first child is the dictionary that holds everything else. The text must have one,
    // as it is taken without a check.
    const engine::XmlElement top = *document->root().children().begin();
    // A plist dictionary lists keys and values as siblings in turn, so the last key seen names the
    // value that follows. The same pattern repeats for the frames and for their fields.
    std::string key;
    for (const engine::XmlElement element : top.children()) {
        if (element.name() == "key") {
            key = element.text();
        } else if (key == "frames") {
            std::string name;
            for (const engine::XmlElement entry : element.children()) {
                if (entry.name() == "key") {
                    name = entry.text();
                    continue;
                }
                std::string field;
                for (const engine::XmlElement value : entry.children()) {
                    if (value.name() == "key") {
                        field = value.text();
                    } else {
                        // A boolean is an empty element such as <false/>, whose value is its name.
                        // `rotated` is therefore stored as the text "false".
                        frames[name][field] = value.name() == "string" ? value.text() : std::string(value.name());
                    }
                }
            }
        }
    }
    return frames;
}

// Reads "{{2,3},{12,10}}" as x 2, y 3, width 12 and height 10. Numbers that do not match stay 0.
std::array<int, 4> rectangle(const std::string& text) {
    std::array<int, 4> r{};
    std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r[0], &r[1], &r[2], &r[3]);
    return r;
}

// Compared before and after a build, this shows whether a file was written again. It throws when
// the file does not exist.
fs::file_time_type modified(const std::string& path) {
    return fs::last_write_time(path);
}

} // namespace

// Two pictures come from one template: the first with the default height, the second with its own
// size and colour. The centre pixel shows the fill, (3, 3) the ink around it, and the corners must
// be clear.
TEST(AssetBuilder, RendersTemplateFamiliesAtTheirSizeAndColours) {
    const AssetFixture fixture;
    const auto report = fixture.build();
    ASSERT_TRUE(report.succeeded()) << testing::PrintToString(report.problems);

    const Picture first = Picture::load(fixture.built("ui/tile_1.png"));
    const Picture second = Picture::load(fixture.built("ui/tile_2.png"));
    EXPECT_EQ(first.width, 32);
    EXPECT_EQ(first.height, 32); // the default height follows the width
    EXPECT_EQ(second.width, 48);
    EXPECT_EQ(second.height, 20);
    EXPECT_EQ(first.at(16, 16), kRed);
    EXPECT_EQ(second.at(24, 10), kGreen);
    EXPECT_EQ(first.at(3, 3), kInk); // from the included palette
    EXPECT_EQ(alphaOf(first.at(0, 0)), 0);
    EXPECT_EQ(alphaOf(second.at(47, 19)), 0);

    const Picture logo = Picture::load(fixture.built("ui/logo.png"));
    EXPECT_EQ(logo.width, 10);
    EXPECT_EQ(logo.at(5, 3), kInk);
}

// Reads the plist and the atlas and checks that they agree: each frame's rectangle must lie within
// the picture, show its own colours and overlap no other frame.
TEST(AssetBuilder, PacksSheetFramesIntoAnAtlasThatThePlistDescribes) {
    const AssetFixture fixture;
    ASSERT_TRUE(fixture.build().succeeded());

    const auto plist = engine::readFile(fixture.built("effect/sparks.plist"));
    ASSERT_TRUE(plist);
    EXPECT_THAT(*plist, HasSubstr("<string>sparks.png</string>"));
    const auto frames = framesOf(*plist);
    // The four frames below and corner.png, whose uneven trimming is checked through the engine
    // further down.
    ASSERT_THAT(frames, SizeIs(5));
    const Picture atlas = Picture::load(fixture.built("effect/sparks.png"));
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"spark_01.png", {16, 16}}, {"spark_02.png", {24, 24}}, {"spark_03.png", {32, 32}}, {"wide.png", {40, 10}}};
    std::vector<std::array<int, 4>> placed;
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(frames.contains(name));
        const auto& frame = frames.at(name);
        // The source size stays as it was before trimming: spark_01.png remains 16 by 16 while its
        // rectangle in the atlas is 12 by 12.
        EXPECT_EQ(frame.at("sourceSize"), "{" + std::to_string(size.first) + "," + std::to_string(size.second) + "}");
        // The transparent margin of two pixels is trimmed, and the trimmed frame is still centred.
        const auto [x, y, w, h] = rectangle(frame.at("frame"));
        EXPECT_EQ(w, size.first - 4);
        EXPECT_EQ(h, size.second - 4);
        EXPECT_EQ(frame.at("offset"), "{0,0}");
        EXPECT_EQ(frame.at("rotated"), "false");
        EXPECT_LE(x + w, atlas.width);
        EXPECT_LE(y + h, atlas.height);
        // The opposite corners of the rectangle hold the fill and the ink. A rectangle that is off
        // by a pixel, or that belongs to another frame, would show here.
        EXPECT_EQ(atlas.at(x + w - 1, y + h - 1), name == "wide.png" ? 0xffffffffU : kBlue);
        EXPECT_EQ(atlas.at(x, y), kInk);
        for (const auto& other : placed) {
            // Two rectangles are apart when one ends before the other starts, on either axis.
            // Touching edges are allowed.
            const bool apart =
                x + w <= other[0] || other[0] + other[2] <= x || y + h <= other[1] || other[1] + other[3] <= y;
            EXPECT_TRUE(apart);
        }
        placed.push_back({x, y, w, h});
    }
}

TEST(AssetBuilder, CopiesTablesAndSceneFilesAsTheyAre) {
    const AssetFixture fixture;
    ASSERT_TRUE(fixture.build().succeeded());
    // `readFile` gives an optional, so a missing file fails the comparison just as changed bytes
    // do.
    EXPECT_EQ(engine::readFile(fixture.built("config/table.xml")), "<rows><row id=\"1\"/></rows>\n");
    EXPECT_EQ(engine::readFile(fixture.built("Scenes/Panel.ccbi")), "<node kind=\"layer\"/>\n");
}

// One fixture goes through a chain of edits, and each count depends on the builds before it, so
// the steps can't be reordered. The 7 are two tiles, the logo, the sheet, the tune and two copied
// files.
TEST(AssetBuilder, RebuildsOnlyWhatAChangeReaches) {
    const AssetFixture fixture;
    const auto first = fixture.build();
    ASSERT_TRUE(first.succeeded());
    EXPECT_EQ(first.built, 7);

    const auto again = fixture.build();
    EXPECT_EQ(again.built, 0);
    EXPECT_EQ(again.upToDate, 7);

    // One row of the family: only its picture.
    const auto tuneTime = modified(fixture.built("music/theme.mp3"));
    // Only the second row changes, from green to blue. The first shares its file and template but
    // must count as up to date.
    fixture.sources.write("ui/tiles.pictures", R"svg(<pictures template="tile" name="tile_{{n}}.png" width="32">
<picture n="1" colour="#ff0000"/>
<picture n="2" colour="#0000ff" width="48" height="20"/>
</pictures>)svg");
    const auto row = fixture.build();
    EXPECT_EQ(row.built, 1);
    EXPECT_EQ(Picture::load(fixture.built("ui/tile_2.png")).at(24, 10), kBlue);

    // The palette: everything drawn with it, but neither the tune nor the copies.
    fixture.sources.write("lib/palette.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
<defs><linearGradient id="ink"><stop offset="0" stop-color="#ffffff"/></linearGradient></defs></svg>)svg");
    const auto palette = fixture.build();
    EXPECT_EQ(palette.built, 4); // two tiles, the logo and the sheet
    EXPECT_EQ(modified(fixture.built("music/theme.mp3")), tuneTime);
    // The new palette turns the ink white, which proves that the tile was drawn again and not just
    // counted.
    EXPECT_EQ(Picture::load(fixture.built("ui/tile_1.png")).at(3, 3), 0xffffffffU);

    // A source that is gone takes its files with it.
    fs::remove(fixture.sources.path() + "/ui/logo.svg");
    // A source that is gone is no problem to report: nothing is built, and its picture leaves the
    // output folder.
    const auto removed = fixture.build();
    EXPECT_EQ(removed.built, 0);
    EXPECT_EQ(removed.removed, 1);
    EXPECT_FALSE(fs::exists(fixture.built("ui/logo.png")));

    // A lost output is made again.
    fs::remove(fixture.built("effect/sparks.png"));
    // The sheet's sources are unchanged, so the missing file alone must bring the rebuild. A sheet
    // counts as one, although it writes a picture and a plist.
    EXPECT_EQ(fixture.build().built, 1);
    EXPECT_TRUE(fs::exists(fixture.built("effect/sparks.png")));
}

// Each case adds one faulty source to a tree that otherwise builds. The report must hold exactly
// one problem, which names the file and gives the reason, and the other assets must still come
// out.
TEST(AssetBuilder, NamesTheFaultySourceAndBuildsTheRest) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"ui/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect",
         "not well-formed"},
        {"ui/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "width and a height"},
        {"ui/huge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90000\" height=\"4\"/>", "4096"},
        {"ui/few.pictures", "<pictures template=\"tile\" name=\"few.png\"><picture width=\"8\"/></pictures>",
         "missing parameter 'colour'"},
        {"ui/nowhere.pictures", "<pictures template=\"absent\" name=\"n.png\"><picture/></pictures>",
         "no lib/absent.svg"},
        {"ui/escape.pictures",
         "<pictures template=\"tile\" colour=\"#fff\" width=\"8\"><picture name=\"../../x.png\"/></pictures>",
         "would leave the asset folder"},
        {"ui/climb.pictures",
         "<pictures template=\"../tile\" colour=\"#fff\" width=\"8\"><picture name=\"c.png\"/></pictures>",
         "no name of a library file"},
        {"ui/bad.sheet", "<sheet template=\"tile\"><frames name=\"f{{i}}\" count=\"x\"/></sheet>", "numbers"},
        {"ui/loop.pictures", "<pictures template=\"loop\" name=\"l.png\"><picture/></pictures>", "nest too deeply"},
        {"ui/maths.pictures",
         "<pictures template=\"tile\" colour=\"#fff\" width=\"{{8/0}}\" name=\"m.png\"><picture/></pictures>",
         "division by zero"},
        {"music/off.tune", "tempo 90\ninstrument a wave=sine\nvoice a: 1 2 4\n",
         "line 3: '4' is not in the pentatonic"},
        {"music/empty.tune", "tempo 90\n", "at least one voice"},
        {"ui/picture.png", "\x89PNG", "no rule"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.file);
        // A new fixture for each case, because a faulty file left over from the last one would add
        // a second problem.
        const AssetFixture fixture;
        // A library file that includes itself. It is written in every case, but only the one that
        // uses it as a template may report it: an unused library file is no fault.
        fixture.sources.write("lib/loop.svg", "<svg><include name=\"loop\"/></svg>");
        fixture.sources.write(fault.file, fault.text);
        const auto report = fixture.build();
        ASSERT_THAT(report.problems, SizeIs(1));
        // A problem begins with the full path of the source, then a colon and a space.
        EXPECT_THAT(report.problems[0], StartsWith(fixture.sources.path() + "/" + fault.file + ": "));
        EXPECT_THAT(report.problems[0], HasSubstr(fault.problem));
        EXPECT_TRUE(fs::exists(fixture.built("ui/tile_1.png")));
        // From ui/, the name ../../x.png climbs out of the output folder into its parent, so that
        // is where a stray file would appear.
        EXPECT_FALSE(fs::exists(fixture.output.path() + "/../x.png"));
    }
}

// Runs the command line program itself, to cover what the other tests can't: its output and its
// exit status.
TEST(AssetBuilder, TheProgramPrintsOneLinePerFaultAndFails) {
    const AssetFixture fixture;
    fixture.sources.write("ui/broken.svg", "<svg");
    // `2>&1` joins the error output to the pipe, so the lines are found whichever stream the
    // program writes them to.
    const std::string command = folders::build() + "/bin/corvane-assets --jobs 2 " + fixture.sources.path() + " " +
                                fixture.output.path() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char chunk[256];
    // Reads to the end before closing, as a program with more to print than the pipe holds would
    // otherwise be stuck or cut off. A line longer than the chunk is put together from several
    // reads.
    while (std::fgets(chunk, sizeof chunk, pipe)) {
        printed += chunk;
    }
    // `pclose` returns a wait status, not the exit code, which is why the macros take it apart.
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(printed, HasSubstr(fixture.sources.path() + "/ui/broken.svg: not well-formed SVG"));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed; // the fault and the summary
}

// Loads a built sheet with the engine's own reader.
TEST(AssetBuilder, TheEngineReadsTheSheetsItMakes) {
    const AssetFixture fixture;
    ASSERT_TRUE(fixture.build().succeeded());
    engine::FileUtils::sharedInstance()->setAssetRoot(fixture.output.path());
    const auto sheet = engine::SpriteSheet::load("effect/sparks.plist");
    ASSERT_TRUE(sheet);
    // The plist names just sparks.png; the engine puts the plist's folder in front of it.
    EXPECT_EQ(sheet->textureName(), "effect/sparks.png");
    const engine::SheetFrame* wide = sheet->find("wide.png");
    ASSERT_NE(wide, nullptr);
    EXPECT_FALSE(wide->rotated);
    EXPECT_EQ(wide->sourceSize.width, 40);
    EXPECT_EQ(wide->sourceSize.height, 10);
    EXPECT_EQ(wide->rect.size.width, 36); // the transparent margin of 2 is trimmed
    EXPECT_EQ(wide->offset.x, 0);
    EXPECT_EQ(wide->offset.y, 0);
    // The corner frame's picture lies 8 left of and 8 above the frame's centre.
    const engine::SheetFrame* corner = sheet->find("corner.png");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->rect.size.width, 4);
    EXPECT_EQ(corner->sourceSize.width, 20);
    // The offset runs from the centre of the source to the centre of the trimmed picture. The
    // picture is 4 wide at the left edge of a source 20 wide, so its centre is at 2 and 2 - 10 =
    // -8. Upwards counts as positive, hence the +8 below.
    EXPECT_EQ(corner->offset.x, -8);
    EXPECT_EQ(corner->offset.y, 8);
}

// Builds the sparks with an atlas of their own first, then moves them into a shared one. This
// covers both the packing of two sheets together and the removal of pictures that no sheet names
// any longer.
TEST(AssetBuilder, SheetsThatNameOneAtlasShareItsTextureAndDropTheirOwn) {
    const AssetFixture fixture;
    ASSERT_TRUE(fixture.build().succeeded());
    ASSERT_TRUE(fs::exists(fixture.built("effect/sparks.png")));
    // The sparks come to share an atlas with a second sheet; one of its frames has opaque edges and is extruded.
    const std::optional<std::string> sparks = engine::readFile(fixture.sources.path() + "/effect/sparks.sheet");
    ASSERT_TRUE(sparks);
    // Rewrites the fixture's own sheet with just the atlas name added, so its five frames stay the
    // same.
    fixture.sources.write("effect/sparks.sheet",
                          std::regex_replace(*sparks, std::regex("<sheet "), "<sheet atlas=\"effects\" "));
    // With no margin the ring is opaque up to its edges, and `extrude` asks for one pixel of those
    // edges to be repeated around it.
    fixture.sources.write("effect/rings.sheet", R"svg(<sheet atlas="effects" template="tile" colour="#ff0000">
<frame name="ring.png" width="12" margin="0" extrude="1"/>
</sheet>)svg");
    const assets::AssetBuilder::Report report = fixture.build();
    ASSERT_TRUE(report.succeeded()) << report.problems.front();
    EXPECT_FALSE(fs::exists(fixture.built("effect/sparks.png")));
    EXPECT_FALSE(fs::exists(fixture.built("effect/rings.png")));

    const Picture atlas = Picture::load(fixture.built("effect/effects.png"));
    // Collects the rectangles of both sheets, so that an overlap between a spark and the ring is
    // found as well. The rings are read last, which makes the last entry the ring; the checks
    // below rely on that.
    std::vector<std::array<int, 4>> placed;
    for (const char* sheet : {"effect/sparks.plist", "effect/rings.plist"}) {
        const auto plist = engine::readFile(fixture.built(sheet));
        ASSERT_TRUE(plist);
        EXPECT_THAT(*plist, HasSubstr("<string>effects.png</string>"));
        for (const auto& [name, frame] : framesOf(*plist)) {
            const auto [x, y, w, h] = rectangle(frame.at("frame"));
            for (const auto& other : placed) {
                EXPECT_TRUE(x + w <= other[0] || other[0] + other[2] <= x || y + h <= other[1] ||
                            other[1] + other[3] <= y)
                    << name;
            }
            placed.push_back({x, y, w, h});
        }
    }
    // Five sparks and one ring.
    ASSERT_THAT(placed, SizeIs(6));
    // The ring's edge is repeated one pixel out all round, as sampling clamped to its edge sees it; the sparks'
    // trimmed edges keep clear pixels beside them.
    const auto [x, y, w, h] = placed.back();
    EXPECT_EQ(w, 12);
    // The first check looks left of the ring, halfway down its 12 pixels. The next one looks
    // diagonally past its lower right corner, which must be filled too.
    EXPECT_EQ(atlas.at(x - 1, y + 6), atlas.at(x, y + 6));
    EXPECT_EQ(atlas.at(x + w, y + h), atlas.at(x + w - 1, y + h - 1));
    // The first entry is a spark, whose trimmed edge is not repeated: the pixel to its left stays
    // clear.
    EXPECT_EQ(alphaOf(atlas.at(placed.front()[0] - 1, placed.front()[1])), 0);

    // The engine finds the frames of both sheets in the one texture.
    engine::FileUtils::sharedInstance()->setAssetRoot(fixture.output.path());
    EXPECT_EQ(engine::SpriteSheet::load("effect/rings.plist")->textureName(), "effect/effects.png");
    EXPECT_EQ(engine::SpriteSheet::load("effect/sparks.plist")->textureName(), "effect/effects.png");
}
