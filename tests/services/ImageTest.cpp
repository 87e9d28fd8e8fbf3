#include "Engine/Core/FileUtils.h"
#include "Engine/Services/Image.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes straight-alpha pixels, a row at a time, with the image library itself, so the fixture owes nothing to the
/// code under test.
std::string writePicture(const TempFolder& folder, const std::string& name, int width,
                         const std::vector<Rgba>& straight, bool jpeg = false) {
    const int height = static_cast<int>(straight.size()) / width;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &straight[y * width], width * 4);
    }
    const std::string path = folder.path() + "/assets/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int failed = jpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    EXPECT_EQ(failed, 0);
    return *readFile(path);
}

struct ImageTest : testing::Test {
    TempFolder folder;

    void SetUp() override { FileUtils::sharedInstance()->setAssetRoot(folder.path() + "/assets"); }
};

} // namespace

TEST_F(ImageTest, APngDecodesToPremultipliedPixels) {
    writePicture(folder, "ui/frame.png", 2,
                 {{200, 100, 50, 128}, {255, 255, 255, 0}, {10, 20, 30, 255}, {255, 0, 0, 1}});

    const std::optional<Image> image = Image::fromAsset("ui/frame.png");

    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2u);
    EXPECT_EQ(image->height(), 2u);
    EXPECT_EQ(image->pixelAt(0, 0), (Rgba{100, 50, 25, 128}));
    EXPECT_EQ(image->pixelAt(1, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(image->pixelAt(0, 1), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(image->pixelAt(1, 1), (Rgba{1, 0, 0, 1}));
    EXPECT_EQ(image->pixelAt(2, 0), (Rgba{0, 0, 0, 0}));
}

TEST_F(ImageTest, AJpegDecodesOpaque) {
    writePicture(folder, "bg.jpg", 8, std::vector<Rgba>(64, Rgba{40, 120, 200, 255}), true);

    const std::optional<Image> image = Image::fromAsset("bg.jpg");

    ASSERT_TRUE(image);
    const Rgba pixel = image->pixelAt(4, 4);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_NEAR(pixel.r, 40, 4);
    EXPECT_NEAR(pixel.g, 120, 4);
    EXPECT_NEAR(pixel.b, 200, 4);
}

TEST_F(ImageTest, AMissingCutOrMalformedImageGivesOneLineNamingItAndNothing) {
    const std::string png = writePicture(folder, "whole.png", 16, std::vector<Rgba>(256, Rgba{1, 2, 3, 4}));
    const std::string jpeg = writePicture(folder, "whole.jpg", 16, std::vector<Rgba>(256, Rgba{9, 9, 9, 255}), true);
    folder.write("assets/cut.png", png.substr(0, png.size() / 2));
    folder.write("assets/cut.jpg", jpeg.substr(0, jpeg.size() - 40));
    folder.write("assets/empty.png", "");
    folder.write("assets/text.png", "<svg/>");
    folder.write("assets/header.png", png.substr(0, 8) + std::string(64, '\0'));
    folder.write("outside.png", png);

    for (const char* name :
         {"missing.png", "cut.png", "cut.jpg", "empty.png", "text.png", "header.png", "../outside.png"}) {
        const CapturedLog log;
        EXPECT_FALSE(Image::fromAsset(name)) << name;
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr(name))) << name;
    }
}

TEST_F(ImageTest, SavingWritesStraightAlphaThatDecodesBackToTheSamePixels) {
    std::filesystem::create_directories(folder.path() + "/assets");
    Image image(2, 1);
    image.setPixel(0, 0, {100, 50, 25, 128});
    image.setPixel(1, 0, {0, 0, 255, 255});
    ASSERT_TRUE(image.savePng(folder.path() + "/assets/shot.png"));

    SDL_Surface* written = IMG_Load((folder.path() + "/assets/shot.png").c_str());
    ASSERT_NE(written, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(written, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* first = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_THAT(std::vector<int>(first, first + 4), ElementsAre(199, 100, 50, 128));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(written);

    const std::optional<Image> again = Image::fromAsset("shot.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixelAt(0, 0), (Rgba{100, 50, 25, 128}));
    EXPECT_EQ(again->pixelAt(1, 0), (Rgba{0, 0, 255, 255}));
}
