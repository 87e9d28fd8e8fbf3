/*
 * Decodes pictures made at run time and checks their premultiplied pixels, the refusal of damaged
 * files and the way back through saving. SDL_image writes the ordinary files, libpng writes PNGs
 * of a chosen colour type, depth, filter or chunk size, and a chunk-by-chunk writer makes those
 * whose structure is to be wrong. Some tests read through the asset root, others hand the bytes
 * straight to the decoder. Colours go in with straight alpha and are expected multiplied by alpha
 * over 255.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/Image.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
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
    // The height follows from the pixel count, so the list must hold whole rows: four pixels at
    // width 2 make two rows.
    const int height = static_cast<int>(straight.size()) / width;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // Copied row by row because the surface's pitch may be longer than four bytes times the
        // width.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &straight[y * width], width * 4);
    }
    const std::string path = folder.path() + "/assets/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int failed = jpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    EXPECT_EQ(failed, 0);
    // Returns the file's own bytes, so that a caller can cut them and store the damaged copy under
    // another name.
    return *readFile(path);
}

/// A PNG of any colour type, depth and interlacing, written with libpng from raw rows.
struct PngKind {
    // Names the case in failure messages and, in the table tests, is also the name given to the
    // decoder.
    const char* name;
    int colorType;
    int depth;
    bool interlaced;
    // Red, green and blue of each entry in turn, so six bytes make two entries.
    std::vector<uint8_t> palette = {};
    // One alpha for each entry, from the first on. PNG treats entries past the end of this list as
    // opaque, so {128} leaves a second entry at 255.
    std::vector<uint8_t> paletteAlpha = {};
    /// The one row filter to use, or libpng's own choice.
    int filter = -1;
    /// How much compressed data each chunk holds, or libpng's own size.
    size_t chunkBytes = 0;
    /// A transparent colour's red, green and blue, for RGB.
    std::vector<uint16_t> clearColour = {};
};

void appendBytes(png_structp png, png_bytep data, size_t length) {
    // The string was handed to png_set_write_fn as the io pointer; libpng calls this for each
    // piece of output, in file order.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// The rows hold samples already laid out for the colour type and depth, and their number becomes
// the height. They are taken by value because libpng wants pointers to writable bytes.
std::string writePng(const PngKind& kind, uint32_t width, std::vector<std::vector<uint8_t>> rows) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports an error by jumping back here. The test is then
    // marked as failed under the kind's name, and the caller gets an empty string.
    if (setjmp(png_jmpbuf(png)) != 0) {
        ADD_FAILURE() << "cannot write " << kind.name;
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, &appendBytes, nullptr);
    png_set_IHDR(png, info, width, static_cast<uint32_t>(rows.size()), kind.depth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Takes whole triples only; one or two bytes left at the end are ignored.
    for (size_t i = 0; i + 2 < kind.palette.size(); i += 3) {
        palette.push_back({kind.palette[i], kind.palette[i + 1], kind.palette[i + 2]});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (!kind.paletteAlpha.empty()) {
        png_set_tRNS(png, info, kind.paletteAlpha.data(), static_cast<int>(kind.paletteAlpha.size()), nullptr);
    }
    if (!kind.clearColour.empty()) {
        // The first field is a palette index and the last a grey level; neither matters for an RGB
        // picture.
        png_color_16 colour{0, kind.clearColour[0], kind.clearColour[1], kind.clearColour[2], 0};
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (kind.filter >= 0) {
        // A single PNG_FILTER_ flag forces that filter on every row; several together would let
        // libpng choose among them.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filter);
    }
    if (kind.chunkBytes > 0) {
        // libpng writes an IDAT chunk each time this buffer fills, so 16 spreads the picture over
        // many small chunks that the decoder has to join.
        png_set_compression_buffer_size(png, kind.chunkBytes);
    }
    std::vector<png_bytep> rowPointers;
    for (std::vector<uint8_t>& row : rows) {
        rowPointers.push_back(row.data());
    }
    png_write_info(png, info);
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void appendBigEndian(std::string& bytes, uint32_t value) {
    // Highest byte first, as PNG stores its numbers: a width of 2 becomes 00 00 00 02.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(value >> shift & 0xFF));
    }
}

void appendChunk(std::string& bytes, std::string_view type, std::string_view data) {
    // The length counts the data alone, while the checksum covers type and data. The empty IEND
    // therefore has length 0 but still a checksum over its four letters.
    appendBigEndian(bytes, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    bytes += typed;
    appendBigEndian(bytes, libdeflate_crc32(0, typed.data(), typed.size()));
}

/// An RGBA PNG put together chunk by chunk around rows already filtered (each a filter byte and its pixels), so that
/// a file can be damaged in any one way.
std::string rawPng(uint32_t width, uint32_t height, const std::string& filteredRows) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // Starts at the worst-case size and is then cut to what was really written, since the IDAT
    // length is taken from this string.
    std::string packed(libdeflate_zlib_compress_bound(compressor, filteredRows.size()), '\0');
    packed.resize(
        libdeflate_zlib_compress(compressor, filteredRows.data(), filteredRows.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(compressor);
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // Depth 8, colour type 6 for RGBA, then compression, filter and interlace methods, all 0. The
    // explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    appendChunk(bytes, "IHDR", header);
    appendChunk(bytes, "IDAT", packed);
    appendChunk(bytes, "IEND", "");
    return bytes;
}

struct ImageTest : testing::Test {
    TempFolder folder;

    // The root is a subfolder, which leaves room in the temporary folder for a file that lies
    // outside the assets.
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
    // Alpha 128 is about half, so 200, 100, 50 become 100, 50, 25. The clear white pixel beside it
    // loses its colour altogether, and full red at alpha 1 keeps only 1.
    EXPECT_EQ(image->pixelAt(0, 0), (Rgba{100, 50, 25, 128}));
    EXPECT_EQ(image->pixelAt(1, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(image->pixelAt(0, 1), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(image->pixelAt(1, 1), (Rgba{1, 0, 0, 1}));
    // Column 2 lies outside a picture two pixels wide; the answer is clear black, not the first
    // pixel of the next row.
    EXPECT_EQ(image->pixelAt(2, 0), (Rgba{0, 0, 0, 0}));
}

TEST_F(ImageTest, EveryKindOfPngDecodesToPremultipliedRgba) {
    // Two pixels of each kind: the first as stored, the second what it means as premultiplied RGBA.
    struct Case {
        PngKind kind;
        std::vector<uint8_t> row;
        Rgba first;
        Rgba second;
    };
    // The 16-bit row and the palette row describe the same two pixels in different forms and so
    // share their expected values. In the 16-bit row the high byte of each sample comes first, and
    // the low byte hardly counts.
    const std::vector<Case> cases{
        {{"grey", PNG_COLOR_TYPE_GRAY, 8, false}, {77, 200}, {77, 77, 77, 255}, {200, 200, 200, 255}},
        {{"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
         {200, 128, 90, 0},
         {100, 100, 100, 128},
         {0, 0, 0, 0}},
        {{"rgb", PNG_COLOR_TYPE_RGB, 8, false}, {1, 2, 3, 250, 251, 252}, {1, 2, 3, 255}, {250, 251, 252, 255}},
        {{"16-bit rgba", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
         {200, 9, 100, 9, 50, 9, 128, 9, 10, 0, 20, 0, 30, 0, 255, 255},
         {100, 50, 25, 128},
         {10, 20, 30, 255}},
        {{"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8, false, {200, 100, 50, 10, 20, 30}, {128}},
         {0, 1},
         {100, 50, 25, 128},
         {10, 20, 30, 255}},
    };
    for (const Case& test : cases) {
        const std::string bytes = writePng(test.kind, 2, {test.row});
        const std::optional<Image> image = Image::fromBytes(bytes, test.kind.name);
        ASSERT_TRUE(image) << test.kind.name;
        EXPECT_EQ(image->width(), 2u) << test.kind.name;
        EXPECT_EQ(image->pixelAt(0, 0), test.first) << test.kind.name;
        EXPECT_EQ(image->pixelAt(1, 0), test.second) << test.kind.name;
    }
}

TEST_F(ImageTest, AnInterlacedPngDecodesEveryPixelOnce) {
    // Nine by nine, so that each of the seven passes holds pixels; each pixel's alpha is half, so a pixel
    // premultiplied twice, or not at all, shows.
    constexpr uint32_t kSide = 9;
    std::vector<std::vector<uint8_t>> rows(kSide);
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            // Red grows by 20 a column and green by 20 a row, up to 160, so no two positions share
            // a colour and a pixel put in the wrong place shows.
            rows[y].insert(rows[y].end(), {static_cast<uint8_t>(20 * x), static_cast<uint8_t>(20 * y), 200, 128});
        }
    }
    const std::optional<Image> image =
        Image::fromBytes(writePng({"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, kSide, rows), "interlaced");

    ASSERT_TRUE(image);
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            // Blue is written out as a number: 200 at alpha 128 gives 100, where a second
            // multiplication would give 50 and none would leave 200.
            EXPECT_EQ(image->pixelAt(x, y), (Rgba{premultiply(static_cast<uint8_t>(20 * x), 128),
                                                  premultiply(static_cast<uint8_t>(20 * y), 128), 100, 128}))
                << x << "," << y;
        }
    }
}

TEST_F(ImageTest, EveryRowFilterDecodesToTheSamePixels) {
    // Few shades far apart, so that each filter's sums wrap and its neighbours often tie; with RGB, every pixel is
    // opaque.
    constexpr uint32_t kWidth = 16;
    constexpr uint32_t kHeight = 16;
    const auto channel = [](uint32_t x, uint32_t y, uint32_t c) {
        // The remainder picks one of five shades, 0, 60, 120, 180 or 240. For channel 0 at x 1, y
        // 1 the sum is 11, the remainder 1 and the shade 60.
        return static_cast<uint8_t>((x * 7 + y * 3 + c * 5 + x * y) % 5 * 60);
    };
    // Three channels or four come from the same pattern, so the RGB and RGBA kinds can be checked
    // by one loop.
    const auto rowsOf = [&](size_t channels) {
        std::vector<std::vector<uint8_t>> rows(kHeight);
        for (uint32_t y = 0; y < kHeight; ++y) {
            for (uint32_t x = 0; x < kWidth; ++x) {
                for (uint32_t c = 0; c < channels; ++c) {
                    rows[y].push_back(channel(x, y, c));
                }
            }
        }
        return rows;
    };
    // After the interlace flag come palette, palette alpha, filter and chunk size. The last two
    // RGBA kinds share the Paeth filter and differ only in the 16-byte chunks, so a failure of the
    // second alone points to the joining of chunks.
    const std::vector<PngKind> kinds{
        {"no filter", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}, PNG_FILTER_NONE},
        {"sub", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}, PNG_FILTER_SUB},
        {"up", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}, PNG_FILTER_UP},
        {"average", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}, PNG_FILTER_AVG},
        {"paeth", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}, PNG_FILTER_PAETH},
        {"over many chunks", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}, PNG_FILTER_PAETH, 16},
        {"rgb, sub", PNG_COLOR_TYPE_RGB, 8, false, {}, {}, PNG_FILTER_SUB},
        {"rgb, average", PNG_COLOR_TYPE_RGB, 8, false, {}, {}, PNG_FILTER_AVG},
        {"rgb, paeth", PNG_COLOR_TYPE_RGB, 8, false, {}, {}, PNG_FILTER_PAETH},
    };
    for (const PngKind& kind : kinds) {
        const bool withAlpha = kind.colorType == PNG_COLOR_TYPE_RGB_ALPHA;
        const std::optional<Image> image =
            Image::fromBytes(writePng(kind, kWidth, rowsOf(withAlpha ? 4 : 3)), kind.name);
        ASSERT_TRUE(image) << kind.name;
        ASSERT_EQ(image->height(), kHeight) << kind.name;
        for (uint32_t y = 0; y < kHeight; ++y) {
            for (uint32_t x = 0; x < kWidth; ++x) {
                // The RGBA kinds take alpha from the pattern too, so it runs from 0 to 240, and
                // where it is 0 the expected pixel is all zeros.
                const uint8_t alpha = withAlpha ? channel(x, y, 3) : 255;
                const Rgba expected{premultiply(channel(x, y, 0), alpha), premultiply(channel(x, y, 1), alpha),
                                    premultiply(channel(x, y, 2), alpha), alpha};
                // The first mismatch ends the test: filters build on neighbouring pixels, so one
                // error spreads to those that follow and would flood the output.
                ASSERT_EQ(image->pixelAt(x, y), expected) << kind.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ImageTest, AnRgbPngsTransparentColourDecodesClear) {
    const std::vector<uint8_t> row{10, 20, 30, 40, 50, 60};
    // The colour marked as transparent matches the second pixel in all three channels. The -1 and
    // 0 before it leave filter and chunk size to libpng.
    const std::optional<Image> image = Image::fromBytes(
        writePng({"keyed", PNG_COLOR_TYPE_RGB, 8, false, {}, {}, -1, 0, {40, 50, 60}}, 2, {row}), "keyed");

    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelAt(0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(image->pixelAt(1, 0), (Rgba{0, 0, 0, 0}));
}

TEST_F(ImageTest, AJpegDecodesOpaque) {
    writePicture(folder, "bg.jpg", 8, std::vector<Rgba>(64, Rgba{40, 120, 200, 255}), true);

    const std::optional<Image> image = Image::fromAsset("bg.jpg");

    ASSERT_TRUE(image);
    const Rgba pixel = image->pixelAt(4, 4);
    EXPECT_EQ(pixel.a, 255);
    // JPEG is lossy, so even a flat colour may come back slightly off; up to 4 is allowed. Alpha
    // must be exact, since the format stores none.
    EXPECT_NEAR(pixel.r, 40, 4);
    EXPECT_NEAR(pixel.g, 120, 4);
    EXPECT_NEAR(pixel.b, 200, 4);
}

TEST_F(ImageTest, AMissingCutOrMalformedImageGivesOneLineNamingItAndNothing) {
    const std::string png = writePicture(folder, "whole.png", 16, std::vector<Rgba>(256, Rgba{1, 2, 3, 4}));
    const std::string jpeg = writePicture(folder, "whole.jpg", 16, std::vector<Rgba>(256, Rgba{9, 9, 9, 255}), true);
    // Good pictures are made first and then cut, so that the missing end is what makes them fail.
    folder.write("assets/cut.png", png.substr(0, png.size() / 2));
    folder.write("assets/cut.jpg", jpeg.substr(0, jpeg.size() - 40));
    folder.write("assets/empty.png", "");
    folder.write("assets/text.png", "<svg/>");
    // Keeps the eight signature bytes and puts zeros where the first chunk should be, so looking
    // at the signature alone is not enough to refuse it.
    folder.write("assets/header.png", png.substr(0, 8) + std::string(64, '\0'));
    // A whole picture beside the asset root: asking for it through "../" must fail because of
    // where it lies, not because of what it holds.
    folder.write("outside.png", png);
    // Two rows of two pixels, each row a filter byte and eight bytes.
    const std::string rows =
        std::string(1, '\0') + std::string(8, '\x40') + std::string(1, '\x02') + std::string(8, '\x01');
    // The first row is stored unfiltered, with 0x40 in every channel; the second uses filter 2,
    // Up, and adds 1 to the row above, giving 0x41. Decoding this file first shows that the
    // builder is sound before its output is damaged.
    const std::string whole = rawPng(2, 2, rows);
    ASSERT_TRUE(Image::fromBytes(whole, "whole"));
    std::string damaged = whole;
    // Counted from the end, IEND takes 12 bytes and the IDAT checksum 4, so this is the first byte
    // of the Adler-32 sum that closes the packed data. The compressed pixels stay whole; only the
    // sums no longer agree.
    damaged[damaged.size() - 20] ^= 1;
    folder.write("assets/checksum.png", damaged);
    // The header promises three rows, while the data unpacks to two.
    folder.write("assets/short.png", rawPng(2, 3, rows));
    // PNG filter types run from 0 to 4, so a row that begins with 5 cannot be decoded.
    folder.write("assets/filter.png", rawPng(2, 2, std::string(1, '\x05') + rows.substr(1)));

    for (const char* name : {"missing.png", "cut.png", "cut.jpg", "empty.png", "text.png", "header.png",
                             "../outside.png", "checksum.png", "short.png", "filter.png"}) {
        // A new capture for each name, so the check below demands exactly one problem line for
        // this file and none left from the one before.
        const CapturedLog log;
        EXPECT_FALSE(Image::fromAsset(name)) << name;
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr(name))) << name;
    }
}

TEST_F(ImageTest, SavingWritesStraightAlphaThatDecodesBackToTheSamePixels) {
    // The fixture names the asset root but does not create it, and no picture has been written
    // here that would have made the folder.
    std::filesystem::create_directories(folder.path() + "/assets");
    Image image(2, 1);
    image.setPixel(0, 0, {100, 50, 25, 128});
    image.setPixel(1, 0, {0, 0, 255, 255});
    ASSERT_TRUE(image.savePng(folder.path() + "/assets/shot.png"));

    SDL_Surface* written = IMG_Load((folder.path() + "/assets/shot.png").c_str());
    ASSERT_NE(written, nullptr);
    // In RGBA32 the bytes lie as red, green, blue, alpha on every machine, so the first four can
    // be compared directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(written, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* first = static_cast<const uint8_t*>(rgba->pixels);
    // Saving divides by alpha again: 100 * 255 / 128 is 199.2, 50 gives 99.6 and 25 gives 49.8,
    // rounded to 199, 100 and 50.
    EXPECT_THAT(std::vector<int>(first, first + 4), ElementsAre(199, 100, 50, 128));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(written);

    const std::optional<Image> again = Image::fromAsset("shot.png");
    ASSERT_TRUE(again);
    // The rounding on saving does no harm on the way back: 199 * 128 / 255 is 99.9, which rounds
    // to the 100 that was set.
    EXPECT_EQ(again->pixelAt(0, 0), (Rgba{100, 50, 25, 128}));
    EXPECT_EQ(again->pixelAt(1, 0), (Rgba{0, 0, 255, 255}));
}
