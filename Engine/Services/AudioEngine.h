#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

/// Background music and sound effects from the assets. Without an audio device the game runs silently: every call
/// still works and nothing plays. A missing or unreadable sound is logged once by name.
class AudioEngine {
public:
    /// Volumes run from 0 (silent) to 1 (full).
    static constexpr float kFullVolume = 1;

    static AudioEngine* sharedEngine();

    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    /// Whether a device is open; the first call of any kind tries to open one.
    bool isAudible();

    void preloadBackgroundMusic(std::string_view name);
    /// Replaces whatever music plays.
    void playBackgroundMusic(std::string_view name, bool loop = true);
    /// Releasing the data makes the next play read the file again.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    /// Music sounds now: started, not paused, not ended.
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    /// A sound's id for the calls below, or 0 when nothing plays.
    unsigned playEffect(std::string_view name, bool loop = false);
    void stopEffect(unsigned soundId);
    void pauseEffect(unsigned soundId);
    void resumeEffect(unsigned soundId);
    bool isEffectPlaying(unsigned soundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);
    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);

    /// Music and effects both, for the game going to the background and coming back.
    void pauseAll();
    void resumeAll();
    /// Stops everything, frees the sounds and closes the device.
    void end();

private:
    bool open();
    Mix_Chunk* effect(std::string_view name);
    bool loadMusic(std::string_view name);
    /// The channel playing the sound, or -1.
    int channelOf(unsigned soundId) const;
    void reportOnce(std::string_view name, std::string_view problem);

    enum class Device { Untried, Open, Silent };
    Device m_device = Device::Untried;

    _Mix_Music* m_music = nullptr;
    std::string m_musicName;
    // The music streams from these bytes while it plays.
    std::string m_musicBytes;

    std::map<std::string, Mix_Chunk*, std::less<>> m_effects;
    std::vector<unsigned> m_channelSounds;
    std::set<std::string, std::less<>> m_reported;
    unsigned m_nextSound = 1;
    float m_musicVolume = kFullVolume;
    float m_effectsVolume = kFullVolume;
};

} // namespace engine
