#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The quick way through the two kinds of PNG that every sheet and backdrop of the game is: 8-bit RGBA or RGB, not
/// interlaced. The whole stream is inflated at once, and RGBA rows are unfiltered and premultiplied in that buffer.
struct PlainPng {
    uint32_t width = 0;
    uint32_t height = 0;
    /// RGBA8, premultiplied, rows from the top.
    std::vector<uint8_t> pixels;

    /// The picture, or nothing when the file is of another kind or anything in it is amiss: a wrong checksum, too
    /// much or too little image data, an unknown critical chunk. The full decoder then decides, and says why.
    static std::optional<PlainPng> decode(std::string_view bytes);
};

/// Premultiplies a row of straight-alpha RGBA8 pixels in place.
void premultiplyRow(uint8_t* row, size_t bytes);

} // namespace engine
