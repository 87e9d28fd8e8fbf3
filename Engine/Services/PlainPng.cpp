#include "Engine/Services/PlainPng.h"

#include "Engine/Services/Image.h"

#include <libdeflate.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr size_t kSignatureBytes = 8;
// Length, type and checksum around each chunk's data.
constexpr size_t kChunkFrame = 12;
constexpr size_t kHeaderBytes = 13;
constexpr uint32_t kLongestChunk = 0x7FFFFFFF;
// The full decoder's own limits, so that a picture it refuses is never taken here.
constexpr uint32_t kLongestSide = 1000000;
constexpr uint64_t kMostBytes = INT32_MAX;
constexpr uint8_t kDepth = 8;
constexpr uint8_t kRgb = 2;
constexpr uint8_t kRgba = 6;
constexpr size_t kRgbBytes = 3;
constexpr uint8_t kOpaque = 0xFF;

// From this size on, a fresh buffer's pages are mapped all at once.
constexpr size_t kMapAheadBytes = size_t{1} << 20;

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

struct Chunk {
    std::string_view type;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
};

/// Walks the chunks after the signature; a chunk that runs past the end, or a critical one whose checksum is wrong,
/// ends the walk as a failure.
class Chunks {
public:
    explicit Chunks(std::string_view bytes)
        : m_at(reinterpret_cast<const uint8_t*>(bytes.data()) + kSignatureBytes),
          m_left(bytes.size() - kSignatureBytes) {}

    std::optional<Chunk> next() {
        if (m_left < kChunkFrame) {
            return std::nullopt;
        }
        const uint32_t length = bigEndian(m_at);
        if (length > kLongestChunk || length > m_left - kChunkFrame) {
            return std::nullopt;
        }
        const Chunk chunk{{reinterpret_cast<const char*>(m_at + 4), 4}, m_at + 8, length};
        const bool critical = (chunk.type[0] & 0x20) == 0;
        // A damaged ancillary chunk is only dropped by the full decoder, and none of them is read here.
        if (critical && libdeflate_crc32(0, m_at + 4, length + 4) != bigEndian(m_at + 8 + length)) {
            return std::nullopt;
        }
        m_at += kChunkFrame + length;
        m_left -= kChunkFrame + length;
        return chunk;
    }

private:
    const uint8_t* m_at;
    size_t m_left;
};

// Without branches, which the mix of a picture's edges and flat parts would mispredict half the time.
uint8_t paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int upOrCorner = toUp <= toUpLeft ? up : upLeft;
    return static_cast<uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : upOrCorner);
}

/// Undoes one row's filter into `row`, from the filtered bytes and the row above, unfiltered (zeros above the first).
/// The pixel's size is fixed, so that each pixel's channels are worked out side by side.
template <size_t kPixel>
bool unfilter(uint8_t filter, const uint8_t* filtered, const uint8_t* above, uint8_t* row, size_t bytes) {
    switch (filter) {
    case kNone:
        std::memcpy(row, filtered, bytes);
        return true;
    case kSub:
        std::memcpy(row, filtered, kPixel);
        for (size_t x = kPixel; x < bytes; x += kPixel) {
            for (size_t c = 0; c < kPixel; ++c) {
                row[x + c] = static_cast<uint8_t>(filtered[x + c] + row[x + c - kPixel]);
            }
        }
        return true;
    case kUp:
        for (size_t x = 0; x < bytes; ++x) {
            row[x] = static_cast<uint8_t>(filtered[x] + above[x]);
        }
        return true;
    case kAverage:
        for (size_t c = 0; c < kPixel; ++c) {
            row[c] = static_cast<uint8_t>(filtered[c] + (above[c] >> 1));
        }
        for (size_t x = kPixel; x < bytes; x += kPixel) {
            for (size_t c = 0; c < kPixel; ++c) {
                row[x + c] = static_cast<uint8_t>(filtered[x + c] + ((row[x + c - kPixel] + above[x + c]) >> 1));
            }
        }
        return true;
    case kPaeth:
        // With nothing to the left, the upper neighbour is always the nearest.
        for (size_t c = 0; c < kPixel; ++c) {
            row[c] = static_cast<uint8_t>(filtered[c] + above[c]);
        }
        for (size_t x = kPixel; x < bytes; x += kPixel) {
            for (size_t c = 0; c < kPixel; ++c) {
                row[x + c] = static_cast<uint8_t>(filtered[x + c] +
                                                  paeth(row[x + c - kPixel], above[x + c], above[x + c - kPixel]));
            }
        }
        return true;
    default:
        return false;
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};
using Inflater = std::unique_ptr<libdeflate_decompressor, DecompressorDeleter>;

/// Sizes `buffer` to be written all over. The pages of a large one are mapped in one call first: a sheet's worth of
/// pages, each mapped as it is first touched, costs the kernel more than inflating the sheet does.
void sizeForWriting(std::vector<uint8_t>& buffer, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (bytes >= kMapAheadBytes && buffer.capacity() < bytes) {
        buffer.reserve(bytes);
        const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<uintptr_t>(buffer.data());
        const uintptr_t first = (start + page - 1) & ~(page - 1);
        const uintptr_t end = (start + bytes) & ~(page - 1);
        if (end > first) {
            // Only a hint: where the kernel does not know it, the pages are mapped as they are written.
            madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
        }
    }
#endif
    buffer.resize(bytes);
}

/// Inflates the whole stream into `target`, which it must fill exactly.
bool inflate(std::string_view stream, std::vector<uint8_t>& target) {
    const Inflater inflater(libdeflate_alloc_decompressor());
    return inflater && libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), target.data(),
                                                  target.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

/// RGBA rows, unfiltered and premultiplied over themselves: each row ends where the next one's filtered bytes, one
/// filter byte and its pixels, begin.
bool rgbaRows(std::string_view stream, uint32_t height, size_t rowBytes, std::vector<uint8_t>& pixels) {
    const size_t filteredRow = rowBytes + 1;
    sizeForWriting(pixels, filteredRow * height);
    if (!inflate(stream, pixels)) {
        return false;
    }
    // The rows above are kept unfiltered and straight, as the filters reckon.
    std::vector<uint8_t> above(rowBytes, 0);
    std::vector<uint8_t> row(rowBytes);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* filtered = pixels.data() + y * filteredRow;
        if (!unfilter<Image::kBytesPerPixel>(filtered[0], filtered + 1, above.data(), row.data(), rowBytes)) {
            return false;
        }
        uint8_t* target = pixels.data() + y * rowBytes;
        std::memcpy(target, row.data(), rowBytes);
        premultiplyRow(target, rowBytes);
        above.swap(row);
    }
    pixels.resize(rowBytes * height);
    return true;
}

/// RGB rows, each given an opaque alpha.
bool rgbRows(std::string_view stream, uint32_t width, uint32_t height, std::vector<uint8_t>& pixels) {
    const size_t storedRow = size_t{width} * kRgbBytes;
    std::vector<uint8_t> filtered;
    sizeForWriting(filtered, (storedRow + 1) * height);
    if (!inflate(stream, filtered)) {
        return false;
    }
    sizeForWriting(pixels, size_t{width} * Image::kBytesPerPixel * height);
    std::vector<uint8_t> above(storedRow, 0);
    std::vector<uint8_t> row(storedRow);
    uint8_t* target = pixels.data();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* source = filtered.data() + y * (storedRow + 1);
        if (!unfilter<kRgbBytes>(source[0], source + 1, above.data(), row.data(), storedRow)) {
            return false;
        }
        for (size_t x = 0; x < storedRow; x += kRgbBytes) {
            target[0] = row[x];
            target[1] = row[x + 1];
            target[2] = row[x + 2];
            target[3] = kOpaque;
            target += Image::kBytesPerPixel;
        }
        above.swap(row);
    }
    return true;
}

} // namespace

void premultiplyRow(uint8_t* row, size_t bytes) {
    // Sheets are mostly clear and backdrops opaque, so those two are told apart before any arithmetic.
    for (size_t x = 0; x < bytes; x += Image::kBytesPerPixel) {
        const uint8_t alpha = row[x + 3];
        if (alpha == kOpaque) {
            continue;
        }
        if (alpha == 0) {
            row[x] = row[x + 1] = row[x + 2] = 0;
            continue;
        }
        row[x] = premultiply(row[x], alpha);
        row[x + 1] = premultiply(row[x + 1], alpha);
        row[x + 2] = premultiply(row[x + 2], alpha);
    }
}

std::optional<PlainPng> PlainPng::decode(std::string_view bytes) {
    if (bytes.size() < kSignatureBytes) {
        return std::nullopt;
    }
    Chunks chunks(bytes);
    const std::optional<Chunk> header = chunks.next();
    if (!header || header->type != "IHDR" || header->length != kHeaderBytes) {
        return std::nullopt;
    }
    PlainPng png;
    png.width = bigEndian(header->data);
    png.height = bigEndian(header->data + 4);
    const uint8_t* kind = header->data + 8;
    // Depth, colour type, compression, filter method and interlacing: only the two plain kinds are taken.
    const bool withAlpha = kind[1] == kRgba;
    if (png.width == 0 || png.height == 0 || png.width > kLongestSide || png.height > kLongestSide ||
        kind[0] != kDepth || (!withAlpha && kind[1] != kRgb) || kind[2] != 0 || kind[3] != 0 || kind[4] != 0) {
        return std::nullopt;
    }
    const size_t rowBytes = size_t{png.width} * Image::kBytesPerPixel;
    if (uint64_t{rowBytes} * png.height > kMostBytes) {
        return std::nullopt;
    }

    // The image data may be split over many chunks, which must follow one another.
    std::string joined;
    std::string_view stream;
    int runs = 0;
    bool inRun = false;
    for (;;) {
        const std::optional<Chunk> chunk = chunks.next();
        if (!chunk) {
            return std::nullopt;
        }
        if (chunk->type == "IEND") {
            break;
        }
        const bool data = chunk->type == "IDAT";
        if (data) {
            runs += inRun ? 0 : 1;
            const std::string_view part(reinterpret_cast<const char*>(chunk->data), chunk->length);
            if (stream.empty() && joined.empty()) {
                stream = part;
            } else {
                if (joined.empty()) {
                    joined.assign(stream);
                }
                joined.append(part);
                stream = joined;
            }
        } else if ((chunk->type[0] & 0x20) == 0 && chunk->type != "PLTE") {
            return std::nullopt;
        } else if (!withAlpha && chunk->type == "tRNS") {
            // A colour that stands for clear, which the full decoder turns into alpha.
            return std::nullopt;
        }
        inRun = data;
    }
    if (runs != 1 || stream.empty()) {
        return std::nullopt;
    }

    const bool decoded = withAlpha ? rgbaRows(stream, png.height, rowBytes, png.pixels)
                                   : rgbRows(stream, png.width, png.height, png.pixels);
    if (!decoded) {
        return std::nullopt;
    }
    return png;
}

} // namespace engine
