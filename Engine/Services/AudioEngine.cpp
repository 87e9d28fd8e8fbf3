/*
 * Plays one piece of music and many short effects through SDL_mixer. The device opens lazily:
 * loading a sound calls open, which tries once and remembers the result, and the other calls do
 * nothing until it is open. Loaded effects stay cached by name until unloaded, while music has a
 * single slot. Each started effect gets an id, stored under its channel, and channelOf turns the
 * id back into that channel. A name that failed goes into a shared set, which keeps it from being
 * logged or loaded again.
 */
#include "Engine/Services/AudioEngine.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkBytes = 2048;
constexpr int kChannels = 32;
constexpr int kLoopForever = -1;
// SDL_mixer reads -1 as "first free channel" when playing and as "all channels" when pausing,
// halting or setting the volume.
constexpr int kAnyChannel = -1;

// Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped
// first.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, AudioEngine::kFullVolume) * MIX_MAX_VOLUME));
}

} // namespace

AudioEngine* AudioEngine::sharedEngine() {
    return &immortal<AudioEngine>();
}

AudioEngine::~AudioEngine() {
    end();
}

bool AudioEngine::isAudible() {
    return open();
}

bool AudioEngine::open() {
    if (m_device != Device::Untried) {
        return m_device == Device::Open;
    }
    // Set before the attempts so that each early return below leaves the engine silent, and later
    // calls neither retry nor log again.
    m_device = Device::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No audio device, the game plays silently: %s", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkBytes) != 0) {
        log("No audio device, the game plays silently: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_device = Device::Open;
    // One entry per channel the mixer really gave; 0 means no sound has played there yet.
    m_channelSounds.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    // Volumes set while no device was open were only stored, so they take effect here.
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    Mix_Volume(kAnyChannel, mixerVolume(m_effectsVolume));
    return true;
}

void AudioEngine::reportOnce(std::string_view name, std::string_view problem) {
    // emplace reports true just for the first insertion, which is what limits the log to one line
    // per name.
    if (m_reported.emplace(name).second) {
        logBadAsset(name, problem);
    }
}

// Makes name the loaded track. A track already loaded is kept, and a name reported before fails at
// once without touching the files.
bool AudioEngine::loadMusic(std::string_view name) {
    if (m_music && m_musicName == name) {
        return true;
    }
    if (m_reported.contains(name)) {
        return false;
    }
    // There is one slot, so the old track is halted and freed before the new one is read; a
    // preload of another track therefore also ends the music.
    stopBackgroundMusic(true);
    const FileUtils& files = *FileUtils::sharedInstance();
    if (!files.assetExists(name)) {
        reportOnce(name, "missing music");
        return false;
    }
    std::optional<std::string> bytes = files.readAsset(name);
    if (!bytes || !open()) {
        return false;
    }
    // The bytes move into the member before their address is taken, because SDL_RWFromConstMem
    // does not copy them. The final 1 lets the mixer close the reader, but the bytes remain ours.
    m_musicBytes = std::move(*bytes);
    m_music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m_musicBytes.data(), static_cast<int>(m_musicBytes.size())), 1);
    if (!m_music) {
        m_musicBytes.clear();
        reportOnce(name, format("not a readable sound (%s)", Mix_GetError()));
        return false;
    }
    m_musicName = name;
    return true;
}

void AudioEngine::preloadBackgroundMusic(std::string_view name) {
    loadMusic(name);
}

void AudioEngine::playBackgroundMusic(std::string_view name, bool loop) {
    if (!loadMusic(name) || !open()) {
        return;
    }
    // Music counts plays, so 1 means once; Mix_PlayChannel in playEffect counts repeats, so there
    // once is 0.
    if (Mix_PlayMusic(m_music, loop ? kLoopForever : 1) != 0) {
        reportOnce(name, format("cannot be played (%s)", Mix_GetError()));
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (m_device == Device::Open) {
        Mix_HaltMusic();
    }
    // The track is freed before its bytes are cleared, since it reads from them. Without
    // releaseData the track stays loaded and loadMusic finds it again by name.
    if (releaseData && m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        m_musicName.clear();
        m_musicBytes.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_device == Device::Open) {
        Mix_PauseMusic();
    }
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_device == Device::Open) {
        Mix_ResumeMusic();
    }
}

void AudioEngine::rewindBackgroundMusic() {
    if (m_device == Device::Open) {
        Mix_RewindMusic();
    }
}

bool AudioEngine::isBackgroundMusicPlaying() {
    // Mix_PlayingMusic also counts paused music, hence the second check.
    return m_device == Device::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, kFullVolume);
    if (m_device == Device::Open) {
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
    }
}

// Returns the cached chunk or loads it, or null on failure. The file is looked up before the
// device is opened, so a missing effect is reported even on a silent machine.
Mix_Chunk* AudioEngine::effect(std::string_view name) {
    if (const auto known = m_effects.find(name); known != m_effects.end()) {
        return known->second;
    }
    if (m_reported.contains(name)) {
        return nullptr;
    }
    const FileUtils& files = *FileUtils::sharedInstance();
    if (!files.assetExists(name)) {
        reportOnce(name, "missing sound effect");
        return nullptr;
    }
    if (!open()) {
        return nullptr;
    }
    const std::optional<std::string> bytes = files.readAsset(name);
    if (!bytes) {
        return nullptr;
    }
    // The mixer decodes the sound into its own memory, so bytes may go at the end of this call,
    // unlike the music's.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
        reportOnce(name, format("not a readable sound (%s)", Mix_GetError()));
        return nullptr;
    }
    m_effects.emplace(std::string(name), chunk);
    return chunk;
}

unsigned AudioEngine::playEffect(std::string_view name, bool loop) {
    Mix_Chunk* chunk = effect(name);
    if (!chunk) {
        return 0;
    }
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kLoopForever : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= m_channelSounds.size()) {
        // Every channel is busy: the effect is skipped, as a phone's mixer would.
        return 0;
    }
    const unsigned sound = m_nextSound++;
    // Overwrites the id of the sound that used the channel before, so that id no longer resolves.
    // If sound 1 ended on channel 0 and sound 2 starts there, channelOf(1) gives -1.
    m_channelSounds[static_cast<size_t>(channel)] = sound;
    return sound;
}

int AudioEngine::channelOf(unsigned soundId) const {
    // Unused channels hold 0, so without this test the "nothing plays" id would match one of them.
    if (soundId == 0) {
        return -1;
    }
    const auto found = std::ranges::find(m_channelSounds, soundId);
    return found == m_channelSounds.end() ? -1 : static_cast<int>(found - m_channelSounds.begin());
}

void AudioEngine::stopEffect(unsigned soundId) {
    // The test for -1 matters: passed on, it would halt all channels. Without a device
    // m_channelSounds is empty, so no id resolves.
    if (const int channel = channelOf(soundId); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void AudioEngine::pauseEffect(unsigned soundId) {
    if (const int channel = channelOf(soundId); channel >= 0) {
        Mix_Pause(channel);
    }
}

void AudioEngine::resumeEffect(unsigned soundId) {
    if (const int channel = channelOf(soundId); channel >= 0) {
        Mix_Resume(channel);
    }
}

bool AudioEngine::isEffectPlaying(unsigned soundId) {
    const int channel = channelOf(soundId);
    // An id stays in the table after its sound ends, so the mixer is asked whether the channel
    // still plays.
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void AudioEngine::pauseAllEffects() {
    if (m_device == Device::Open) {
        Mix_Pause(kAnyChannel);
    }
}

void AudioEngine::resumeAllEffects() {
    if (m_device == Device::Open) {
        Mix_Resume(kAnyChannel);
    }
}

void AudioEngine::stopAllEffects() {
    if (m_device == Device::Open) {
        Mix_HaltChannel(kAnyChannel);
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, kFullVolume);
    if (m_device == Device::Open) {
        Mix_Volume(kAnyChannel, mixerVolume(m_effectsVolume));
    }
}

void AudioEngine::preloadEffect(std::string_view name) {
    effect(name);
}

void AudioEngine::unloadEffect(std::string_view name) {
    const auto known = m_effects.find(name);
    if (known == m_effects.end()) {
        return;
    }
    // Freeing a chunk halts the channels that play it.
    Mix_FreeChunk(known->second);
    m_effects.erase(known);
}

void AudioEngine::pauseAll() {
    pauseBackgroundMusic();
    pauseAllEffects();
}

// Resumes whatever is paused, effects paused one by one through pauseEffect included.
void AudioEngine::resumeAll() {
    resumeBackgroundMusic();
    resumeAllEffects();
}

// Loading needs an open device, so otherwise there is nothing to free, and a second call does
// nothing. Volumes and reported names are kept.
void AudioEngine::end() {
    if (m_device != Device::Open) {
        return;
    }
    stopAllEffects();
    stopBackgroundMusic(true);
    // Chunks and music are freed while the mixer is still open; the device and the libraries close
    // after them.
    for (auto& [name, chunk] : m_effects) {
        Mix_FreeChunk(chunk);
    }
    m_effects.clear();
    m_channelSounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Back to Untried, so the next sound opens the device again.
    m_device = Device::Untried;
}

} // namespace engine
