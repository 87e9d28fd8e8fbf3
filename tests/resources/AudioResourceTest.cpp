/*
 * Checks the music and effect switches of AudioResource, which are kept for each role in
 * UserDefault under keys that start with the role's id, and their effect on the shared
 * AudioEngine. The fixture opens a store in a temporary folder and sets the role to 0, so that
 * each test begins before a role is known. Tests then change the role through UserData alone.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/AudioEngine.h"
#include "Engine/Services/UserDefault.h"
#include "Player/UserData.h"
#include "ResourcesManager/AudioResource.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* kTown = "music/city1.mp3";
constexpr const char* kBattle = "music/battle_1.mp3";

class Audio : public testing::Test {
protected:
    Audio() {
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        UserDefault::sharedInstance()->open(m_folder.path() + "/defaults.sqlite");
        UserData::sharedInstance()->roleId = 0;
    }
    ~Audio() override {
        // The engine is shared, so music left running would be heard by `musicPlays` in the next
        // test.
        AudioEngine::sharedEngine()->stopBackgroundMusic(true);
        UserDefault::sharedInstance()->open("");
    }

    static bool musicPlays() { return AudioEngine::sharedEngine()->isBackgroundMusicPlaying(); }

    TempFolder m_folder;
};

// The switches are made before any role exists; a role's saved switch is still the one it gets.
TEST_F(Audio, EachRoleHasItsOwnSwitchesReadWhenTheRoleIsKnown) {
    UserDefault::sharedInstance()->setBoolForKey("31_bg_music", false);
    const Retained<AudioResource> audio = make<AudioResource>();
    EXPECT_TRUE(audio->getIsBgMusicOpen());

    // Only the id changes and nothing is reloaded by hand: the getters themselves must notice the
    // new role.
    UserData::sharedInstance()->roleId = 31;
    EXPECT_FALSE(audio->getIsBgMusicOpen());
    EXPECT_TRUE(audio->getIsSoundEffectOpen());
    audio->setIsSoundEffectOpen(false);
    EXPECT_EQ(audio->playEffect("music/click.mp3", false), AudioResource::kNoSound);
    EXPECT_FALSE(AudioEngine::sharedEngine()->isEffectPlaying(AudioResource::kNoSound));

    UserData::sharedInstance()->roleId = 32;
    EXPECT_TRUE(audio->getIsBgMusicOpen());
    EXPECT_TRUE(audio->getIsSoundEffectOpen());
    EXPECT_FALSE(UserDefault::sharedInstance()->getBoolForKey("31_sound_effect", true));
    // Reading a switch that was never saved gives true without writing a key for it.
    EXPECT_FALSE(UserDefault::sharedInstance()->hasKey("32_sound_effect"));
}

TEST_F(Audio, MusicSwitchedOffRemembersNothingNewAndSwitchedOnPlaysWhatItRemembered) {
    UserData::sharedInstance()->roleId = 8;
    const Retained<AudioResource> audio = make<AudioResource>();
    // Switching on before anything played plays nothing.
    audio->setIsBgMusicOpen(true);
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(audio->getBgMusicFile(), nullptr);

    EXPECT_TRUE(audio->playBgSound(kTown));
    EXPECT_TRUE(musicPlays());
    audio->setIsBgMusicOpen(false);
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(UserDefault::sharedInstance()->getBoolForKey("8_bg_music", true));
    // A refused track must not replace the remembered one, so the town's music is still the file
    // held.
    EXPECT_FALSE(audio->playBgSound(kBattle));
    EXPECT_FALSE(musicPlays());
    ASSERT_NE(audio->getBgMusicFile(), nullptr);
    EXPECT_EQ(*audio->getBgMusicFile(), kTown);

    // Switching on starts the remembered file by itself, with no further call to playBgSound.
    audio->setIsBgMusicOpen(true);
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(*audio->getBgMusicFile(), kTown);
    EXPECT_FALSE(audio->playBgSound(nullptr));
    const unsigned click = audio->playEffect("music/click.mp3", false);
    EXPECT_TRUE(AudioEngine::sharedEngine()->isEffectPlaying(click));
    audio->stopEffect(click);
    EXPECT_FALSE(AudioEngine::sharedEngine()->isEffectPlaying(click));
}

} // namespace
