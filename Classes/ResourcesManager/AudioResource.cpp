/*
 * Plays music and sound effects through the engine as far as the current role's two switches
 * allow. Each switch is read and written through followRole, which reloads both from the device
 * store when the role has changed. The remembered music file is shared by all roles and lets the
 * music start again when its switch is turned on.
 */
#include "ResourcesManager/AudioResource.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Retained.h"
#include "Engine/Services/AudioEngine.h"
#include "Engine/Services/UserDefault.h"
#include "Player/UserData.h"

namespace {

constexpr const char* kMusicSwitch = "bg_music";
constexpr const char* kSoundSwitch = "sound_effect";
constexpr float kFullVolume = 1.0f;

uint32_t currentRole() {
    return UserData::sharedInstance()->roleId;
}

} // namespace

AudioResource* AudioResource::shareAudioResource() {
    static engine::Retained<AudioResource> audio;
    if (!audio) {
        audio = engine::make<AudioResource>();
    }
    return audio;
}

AudioResource::AudioResource() {
    followRole();
    engine::AudioEngine* engine = engine::AudioEngine::sharedEngine();
    engine->setBackgroundMusicVolume(kFullVolume);
    engine->setEffectsVolume(kFullVolume);
}

// Role 12 with bg_music gives 12_bg_music, so roles on one device keep separate settings.
std::string AudioResource::switchKey(uint32_t roleId, const char* name) {
    return engine::format("%d_%s", static_cast<int>(roleId), name);
}

void AudioResource::followRole() {
    const uint32_t role = currentRole();
    // An empty m_role differs from every id, 0 included, so the first call reads the store. Later
    // calls for the same role cost only this comparison.
    if (m_role == role) {
        return;
    }
    m_role = role;
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    m_bgMusicOpen = store->getBoolForKey(switchKey(role, kMusicSwitch), true);
    m_soundEffectOpen = store->getBoolForKey(switchKey(role, kSoundSwitch), true);
}

const std::string* AudioResource::getBgMusicFile() {
    return m_bgMusicFile ? &*m_bgMusicFile : nullptr;
}

// Remembers without playing, even while music is off, so turning the switch on later starts this
// file.
void AudioResource::setBgMusicFile(const std::string& file) {
    m_bgMusicFile = file;
}

bool AudioResource::getIsBgMusicOpen() {
    followRole();
    return m_bgMusicOpen;
}

bool AudioResource::getIsSoundEffectOpen() {
    followRole();
    return m_soundEffectOpen;
}

void AudioResource::setIsBgMusicOpen(bool on) {
    followRole();
    // Set before playing, because playBgSound asks the switch again and would refuse.
    m_bgMusicOpen = on;
    if (on) {
        if (m_bgMusicFile) {
            // A copy, because playBgSound assigns to m_bgMusicFile from the pointer it is given.
            const std::string file = *m_bgMusicFile;
            playBgSound(file.c_str());
        }
    } else {
        stopBgSound();
    }
    engine::UserDefault::sharedInstance()->setBoolForKey(switchKey(*m_role, kMusicSwitch), on);
}

// Effects already playing go on, since the switch is asked only when one starts.
void AudioResource::setIsSoundEffectOpen(bool on) {
    followRole();
    m_soundEffectOpen = on;
    engine::UserDefault::sharedInstance()->setBoolForKey(switchKey(*m_role, kSoundSwitch), on);
}

bool AudioResource::playBgSound(const char* file) {
    if (!file || !getIsBgMusicOpen()) {
        return false;
    }
    m_bgMusicFile = file;
    engine::AudioEngine::sharedEngine()->playBackgroundMusic(file, true);
    return true;
}

// The remembered file stays, so the music can be started again.
void AudioResource::stopBgSound() {
    engine::AudioEngine::sharedEngine()->stopBackgroundMusic(true);
}

unsigned AudioResource::playEffect(const char* file, bool loop) {
    if (!file || !getIsSoundEffectOpen()) {
        return kNoSound;
    }
    return engine::AudioEngine::sharedEngine()->playEffect(file, loop);
}

void AudioResource::stopEffect(unsigned soundId) {
    engine::AudioEngine::sharedEngine()->stopEffect(soundId);
}
