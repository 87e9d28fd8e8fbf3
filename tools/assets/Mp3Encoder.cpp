/*
 * Feeds mono float samples to LAME in chunks and gathers the MP3 bytes in a string, with one
 * output buffer reused for the chunks and the final flush.
 */
#include "tools/assets/Mp3Encoder.h"

#include "tools/assets/SourceError.h"

#include <lame/lame.h>

#include <memory>

namespace assets {
namespace {

// The encoder's own rule for the worst case of one call's output.
size_t outputBound(size_t samples) {
    return samples + samples / 4 + 7200;
}

// Samples per call; the buffer made for it holds 8192 + 2048 + 7200 = 17440 bytes.
constexpr size_t kChunk = 8192;

} // namespace

std::string Mp3Encoder::encode(const std::vector<float>& samples, int sampleRate) {
    // Closes the encoder on every way out, the throws below included.
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> encoder(lame_init(), lame_close);
    if (!encoder) {
        throw SourceError("the MP3 encoder cannot start");
    }
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_brate(encoder.get(), kBitrate);
    lame_set_quality(encoder.get(), 5);
    // No tag frame: it would be left blank, as the file is written from memory.
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) {
        throw SourceError("the MP3 encoder refuses its settings");
    }
    std::string mp3;
    std::vector<unsigned char> buffer(outputBound(kChunk));
    for (size_t at = 0; at < samples.size(); at += kChunk) {
        // The last chunk may be short: 20000 samples go in as 8192, 8192 and 3616. The same
        // pointer serves as left and right, as there is one channel.
        const int count = static_cast<int>(std::min(kChunk, samples.size() - at));
        const int written = lame_encode_buffer_ieee_float(encoder.get(), samples.data() + at, samples.data() + at,
                                                          count, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            throw SourceError("the MP3 encoder failed (" + std::to_string(written) + ")");
        }
        mp3.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(written));
    }
    // The encoder holds samples back between calls; without the flush the end of the sound would
    // be missing.
    const int flushed = lame_encode_flush(encoder.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) {
        throw SourceError("the MP3 encoder failed at the end (" + std::to_string(flushed) + ")");
    }
    mp3.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(flushed));
    return mp3;
}

} // namespace assets
