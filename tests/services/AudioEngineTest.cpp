/*
 * Checks music and effect playback with sound files the tests make themselves, in a temporary
 * folder set as the asset root. Two helpers build the same sine tone, one as a WAV written byte by
 * byte and one as an encoded MP3, and the fixture stores them beside a broken file before each
 * test. Each test then makes its own engine and reads back playing states, volumes or captured log
 * lines.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/AudioEngine.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>
#include <lame/lame.h>

#include <cmath>
#include <cstdlib>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A mono 16-bit PCM wave of a tone.
std::string toneWave(double seconds) {
    constexpr uint32_t kRate = 22050;
    // The count is cut to a whole number of samples; three seconds give 66150 samples, so 132300
    // bytes of data.
    const auto samples = static_cast<uint32_t>(seconds * kRate);
    std::string wave;
    // Writes the low bytes of a value, least significant first, which is the order WAVE asks for
    // on every host: put(22050, 4) gives 22 56 00 00 in hex.
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wave += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    wave += "RIFF";
    // The RIFF size leaves out the eight bytes up to its own end: 36 bytes of headers remain, plus
    // two for each sample.
    put(36 + samples * 2, 4);
    wave += "WAVEfmt ";
    // A 16-byte format block follows: PCM, one channel, sample rate, bytes per second, bytes per
    // frame, bits per sample. The order is fixed, and the byte rate and frame size must agree with
    // mono 16-bit.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wave += "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // Going through int16_t first keeps a negative sample's two's complement bits: -1 becomes
        // 0xFFFF and is written as FF FF.
        put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))), 2);
    }
    return wave;
}

/// The same tone as an MP3, the format the game's sounds ship in.
std::string toneMp3(double seconds) {
    constexpr int kRate = 22050;
    std::vector<short> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.1));
    }
    lame_global_flags* encoder = lame_init();
    lame_set_num_channels(encoder, 1);
    lame_set_in_samplerate(encoder, kRate);
    lame_set_mode(encoder, MONO);
    lame_init_params(encoder);
    // LAME's stated worst case is 1.25 times the samples plus 7200 bytes, and the flush may need
    // another 7200. Two seconds make 44100 samples, so 69525 bytes.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 7200 + 7200);
    int written = lame_encode_buffer(encoder, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                     bytes.data(), static_cast<int>(bytes.size()));
    // The encoder holds back its last frames until it is flushed; they go behind the bytes already
    // written, and without them the tone would end early.
    written += lame_encode_flush(encoder, bytes.data() + written, static_cast<int>(bytes.size()) - written);
    lame_close(encoder);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(written)};
}

struct AudioEngineTest : testing::Test {
    TempFolder folder;

    void SetUp() override {
        FileUtils::sharedInstance()->setAssetRoot(folder.path());
        folder.write("music/taoyuan.wav", toneWave(3));
        folder.write("music/click.wav", toneWave(3));
        folder.write("music/broken.mp3", "ID3 but nothing more");
        folder.write("music/star.mp3", toneMp3(2));
    }
};

} // namespace

TEST_F(AudioEngineTest, MusicAndEffectsPlayPauseResumeAndStop) {
    AudioEngine audio;
    ASSERT_TRUE(audio.isAudible());

    const CapturedLog log;
    audio.playBackgroundMusic("music/star.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_NE(audio.playEffect("music/star.mp3"), 0u);
    EXPECT_THAT(log.problems(), testing::IsEmpty());
    audio.playBackgroundMusic("music/taoyuan.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    const unsigned click = audio.playEffect("music/click.wav");
    // The same file plays twice at once under two ids, so that one can be stopped while the other
    // is seen to go on.
    const unsigned again = audio.playEffect("music/click.wav", true);
    EXPECT_NE(click, 0u);
    EXPECT_NE(again, click);
    EXPECT_TRUE(audio.isEffectPlaying(click));

    audio.pauseAll();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.isEffectPlaying(again));
    audio.resumeAll();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isEffectPlaying(again));

    audio.stopEffect(click);
    EXPECT_FALSE(audio.isEffectPlaying(click));
    EXPECT_TRUE(audio.isEffectPlaying(again));
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Unloading the file also ends what still plays from it, though this id was never stopped by
    // itself.
    audio.unloadEffect("music/click.wav");
    EXPECT_FALSE(audio.isEffectPlaying(again));
}

TEST_F(AudioEngineTest, VolumesStayBetweenSilentAndFull) {
    AudioEngine audio;
    audio.setBackgroundMusicVolume(1.5f);
    audio.setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0);
    audio.setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.25f);
}

TEST_F(AudioEngineTest, AMissingOrBrokenSoundIsLoggedOnceByNameAndPlaysNothing) {
    AudioEngine audio;
    const CapturedLog log;

    // Twelve failing calls, four in each round, must leave four log lines: a sound that failed
    // once is not reported again.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(audio.playEffect("music/jump.mp3"), 0u);
        EXPECT_EQ(audio.playEffect("music/broken.mp3"), 0u);
        audio.playBackgroundMusic("music/city1.mp3");
        EXPECT_EQ(audio.playEffect("../escape.wav"), 0u);
    }

    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("music/jump.mp3"), HasSubstr("music/broken.mp3"),
                                            HasSubstr("music/city1.mp3"), HasSubstr("../escape.wav")));
}

TEST_F(AudioEngineTest, WithoutADeviceEverythingIsSilentAndNothingBreaks) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may make the pointer from getenv invalid.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    const CapturedLog log;
    {
        // The driver name must be set before the engine is made, and the inner scope ends the
        // engine before the variable is set again.
        AudioEngine audio;
        EXPECT_FALSE(audio.isAudible());
        audio.playBackgroundMusic("music/taoyuan.wav");
        const unsigned click = audio.playEffect("music/click.wav");
        audio.pauseAll();
        audio.resumeAll();
        audio.stopEffect(click);
        audio.setEffectsVolume(0.5f);
        audio.playEffect("music/missing.wav");

        EXPECT_EQ(click, 0u);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("music/missing.wav")));
    // One more line than the missing file's is expected, and it does not count as a problem. The
    // calls on sounds that do exist add none.
    EXPECT_EQ(log.lines().size(), 2u);
}
