#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

/// The role's music and sound-effect switches, kept on the device per role, and the calls that play through them.
class AudioResource : public engine::Object {
public:
    /// What `playEffect` answers when nothing played.
    static constexpr unsigned kNoSound = 1;

    static AudioResource* shareAudioResource();
    AudioResource();

    virtual const std::string* getBgMusicFile();
    virtual void setBgMusicFile(const std::string& file);
    virtual bool getIsBgMusicOpen();
    /// Stores and saves the switch; on plays the remembered music again, off stops it.
    virtual void setIsBgMusicOpen(bool on);
    virtual bool getIsSoundEffectOpen();
    virtual void setIsSoundEffectOpen(bool on);

    /// Plays looping music and remembers it; nothing, and nothing remembered, while music is off.
    bool playBgSound(const char* file);
    void stopBgSound();
    /// The engine's sound id, or `kNoSound` when nothing played.
    unsigned playEffect(const char* file, bool loop);
    void stopEffect(unsigned soundId);

    /// The store's key of a role's switch.
    static std::string switchKey(uint32_t roleId, const char* name);

private:
    /// The switches belong to one role; another role, or the first one after start-up, reads its own.
    void followRole();

    std::optional<std::string> m_bgMusicFile;
    bool m_bgMusicOpen = true;
    bool m_soundEffectOpen = true;
    std::optional<uint32_t> m_role;
};
