/*
 * Renders the tune assets to MP3, decodes them through SDL_mixer and measures the samples instead
 * of comparing them with a stored recording. The decoding helper hands mono 16-bit samples to the
 * tests, and the peak helper measures any stretch of them, so silence, volume and clipping are all
 * judged on one scale. The pitch and error tests skip the MP3 step and call the tune parser and
 * renderer directly.
 */
#include "Engine/Core/FileUtils.h"
#include "tests/assets/Fixture.h"
#include "tests/support/Folders.h"
#include "tools/assets/SourceError.h"
#include "tools/assets/Tune.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using testing::HasSubstr;

namespace {

// Both the rate asked of the mixer and the divisor that turns sample counts into seconds, so the
// decoder insists on getting exactly this rate.
constexpr int kRate = 44100;
// Quiet: -60 dB of full scale, in 16-bit samples.
constexpr int kSilence = 33;

/// Decodes an MP3 file to mono 16-bit samples through the game's own audio library.
std::vector<int16_t> decode(const std::string& path) {
    // The last argument 0 keeps a driver the caller has already chosen; otherwise the dummy one
    // lets this run on a machine with no sound card. It must be set before SDL_Init reads it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<int16_t> samples;
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) {
        ADD_FAILURE() << "no audio: " << SDL_GetError();
        return samples;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another format than the one asked for, and Mix_LoadWAV converts to
    // the device's format. Without this check the bytes could be read as the wrong kind of sample.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk && rate == kRate && format == AUDIO_S16SYS && channels == 1) {
        const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes, hence the division. The samples are copied because the chunk is freed
        // below.
        samples.assign(data, data + chunk->alen / sizeof(int16_t));
    } else {
        ADD_FAILURE() << "cannot decode " << path << ": " << Mix_GetError() << " at " << rate << " Hz, " << channels
                      << " channels";
    }
    if (chunk) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
    return samples;
}

// Peak of the half-open range from..to, with the end cut to the sample count. An empty range gives
// 0. Widening to int before abs keeps -32768 from overflowing 16 bits.
int loudest(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

} // namespace

TEST(Tunes, BecomeMp3sThatDecodeAndStartAndEndInSilence) {
    const AssetFixture fixture;
    ASSERT_TRUE(fixture.build().succeeded());
    const auto bytes = engine::readFile(fixture.built("music/theme.mp3"));
    ASSERT_TRUE(bytes && bytes->size() > 4);
    // An MPEG-1 layer III frame header at 44.1 kHz.
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[0]), 0xff);
    // The mask drops the lowest bit, which only tells whether a checksum follows, so 0xfa and 0xfb
    // both pass.
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[1]) & 0xfe, 0xfa);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[2]) & 0x0c, 0x00);

    const std::vector<int16_t> samples = decode(fixture.built("music/theme.mp3"));
    ASSERT_FALSE(samples.empty());
    // Nine beats of the melody at 120 a minute, its release and a little silence: 4.8 s.
    const double seconds = static_cast<double>(samples.size()) / kRate;
    // Nine beats of half a second make 4.5 s; the other 0.3 s is the release and the silence.
    EXPECT_NEAR(seconds, 4.8, 0.1);

    // 441 samples. The start is checked over a fifth of that, 88 samples or 2 ms, and the end over
    // five times that, 2205 samples or 50 ms.
    const size_t tenMilliseconds = kRate / 100;
    EXPECT_LT(loudest(samples, 0, tenMilliseconds / 5), kSilence);
    EXPECT_LT(loudest(samples, samples.size() - 5 * tenMilliseconds, samples.size()), kSilence);
    // Audible but quiet: the default volume is 0.4 of full scale.
    const int peak = loudest(samples, 0, samples.size());
    EXPECT_GT(peak, 0.3 * INT16_MAX);
    EXPECT_LT(peak, 0.5 * INT16_MAX);

    double sum = 0;
    // The largest step between neighbouring samples. A click is a sudden step, so a limit of a
    // tenth of full scale, about 3276, catches it even where the peak is normal.
    int jump = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i];
        if (i > 0) {
            jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
        }
    }
    EXPECT_LT(std::fabs(sum / static_cast<double>(samples.size())), 0.002 * INT16_MAX); // no DC
    EXPECT_LT(jump, 0.1 * INT16_MAX);                                                   // no clicks
}

TEST(Tunes, RenderNotesOfThePentatonicScaleAtTheirPitch) {
    // One long sine note of degree 5 in A3 is E4, 329.6 Hz; count its zero crossings.
    const assets::Tune tune = assets::Tune::parse(
        "tempo 60\nkey A3\ninstrument s wave=sine attack=0.01 decay=0 sustain=1 release=0.01\nvoice s: 5 - \n");
    const std::vector<float> samples = tune.render();
    int crossings = 0;
    // The counted second runs from 0.5 s to 1.5 s, clear of the 0.01 s attack and of the release
    // after beat two. A sine crosses zero twice in each period, so about 659 crossings halve to
    // 329.5 Hz.
    const size_t from = kRate / 2;
    const size_t to = from + kRate;
    for (size_t i = from + 1; i < to; ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    EXPECT_NEAR(crossings / 2.0, 329.6, 1.5);
    // Two beats at 60 a minute are 2 s and the release adds 0.01 s; the remaining 0.1 s is the
    // tail.
    EXPECT_NEAR(tune.lengthInSeconds(), 2.11, 0.01);
}

TEST(Tunes, RejectFaultsWithTheirLine) {
    // Each text pairs with a part of the expected message. The text that opens with an empty line
    // shows that blank lines count towards the line number.
    const std::pair<const char*, const char*> cases[] = {
        {"tempo 1000\n", "line 1: tempo must be a number from 20 to 400"},
        {"key H2\n", "line 1: a key is a note"},
        {"instrument a wave=organ\n", "line 1: there is no wave 'organ'"},
        {"instrument a gain=2\n", "line 1: gain must be a number from 0 to 1"},
        {"\nvoice b: 1 2\n", "line 2: there is no instrument 'b'"},
        {"instrument a\nvoice a: - 1\n", "line 2: '-' needs a note before it"},
        {"instrument a\nvoice a: 1x\n", "line 2: '1x' has an unknown mark 'x'"},
        {"instrument a\nvoice a: 1''''''\n", "out of hearing"},
        {"chord 1 3 5\n", "line 1: unknown line 'chord'"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        try {
            (void)assets::Tune::parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const assets::SourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
}

TEST(Tunes, EverySoundOfTheGameStartsAndEndsInSilenceWithoutClipping) {
    std::vector<std::string> sounds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders::assets())) {
        // The comparison is case-sensitive.
        if (entry.path().extension() == ".mp3") {
            sounds.push_back(entry.path().string());
        }
    }
    // With no sounds the loop below would pass without checking anything.
    ASSERT_FALSE(sounds.empty());
    for (const std::string& sound : sounds) {
        SCOPED_TRACE(sound);
        const std::vector<int16_t> samples = decode(sound);
        // Guards the subtraction below: with fewer than 2205 samples the unsigned start of the
        // tail would wrap round to a huge number.
        ASSERT_GT(samples.size(), static_cast<size_t>(kRate / 20));
        EXPECT_LT(loudest(samples, 0, kRate / 500), kSilence);
        EXPECT_LT(loudest(samples, samples.size() - kRate / 20, samples.size()), kSilence);
        EXPECT_LT(loudest(samples, 0, samples.size()), 0.92 * INT16_MAX);
        double sum = 0;
        for (const int16_t sample : samples) {
            sum += sample;
        }
        // About 327 of 32767, five times the offset allowed for the theme above.
        EXPECT_LT(std::fabs(sum / static_cast<double>(samples.size())), 0.01 * INT16_MAX);
    }
}
