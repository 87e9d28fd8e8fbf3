#pragma once

#include <string>
#include <vector>

namespace assets {

/// Encodes mono samples as an MP3 file.
class Mp3Encoder {
public:
    static constexpr int kBitrate = 96;

    /// Throws SourceError when the encoder refuses.
    static std::string encode(const std::vector<float>& samples, int sampleRate);
};

} // namespace assets
