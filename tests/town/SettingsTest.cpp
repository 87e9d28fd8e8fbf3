/*
 * Works the settings dialog by touch and checks that each switch changes its own setting, shows
 * its mark and survives a restart. The fixture opens a store in a temporary folder, sets the role
 * and the switches, and then opens the dialog inside its holder. A restart is played by reopening
 * the store from the same file and building a second audio object that has to read it. The return
 * to login is followed only as far as its confirmation box, which is cancelled.
 */
#include "Community/KvSettings.h"
#include "Community/SettingsLayer.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "ResourcesManager/AudioResource.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

namespace {

// The role is part of the key a switch is stored under, so the fixture and the direct look into
// the store must use the same number.
constexpr uint32_t kRole = 700042;

/// The settings dialog in its holder over an empty town, with the user defaults in a file of their own.
class Settings : public testing::Test {
protected:
    Settings() {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        Global::_ui_middle = {480, 320};
        m_defaults = m_folder.path() + "/defaults.sqlite";
        engine::UserDefault::sharedInstance()->open(m_defaults);
        // The store is open and the role set before the switches are touched; the other way round
        // they could land under another role's key.
        UserData::sharedInstance()->roleId = kRole;
        UserData::sharedInstance()->hidePlayers = false;
        // The shared switches follow the role; set them as a player who has never touched them has them.
        AudioResource::shareAudioResource()->setIsBgMusicOpen(true);
        AudioResource::shareAudioResource()->setIsSoundEffectOpen(true);
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
        open();
    }
    ~Settings() override {
        m_stage.scene->removeAllChildren();
        engine::UserDefault::sharedInstance()->open("");
        UserData::sharedInstance()->hidePlayers = false;
        engine::drainAutoreleasePool();
    }

    void open() {
        m_holder = SettingsLayer::create();
        m_stage.scene->addChild(m_holder);
        // The dialog is taken to be the holder's first child. With any other type there the cast
        // gives null, which the first test asserts against.
        m_dialog = dynamic_cast<KvSettings*>(m_holder->getChildren().front().get());
        Stage::frames(1);
    }
    // The mark is a child node that exists only while the switch is off; on the players button it
    // means that the others are hidden.
    static bool muted(const KvButton* button) { return button->getChildByTag(KvBaseButton::kIconTag) != nullptr; }

    CapturedLog m_log;
    TempFolder m_folder;
    // Kept apart from the folder so that a test can open the same file a second time.
    std::string m_defaults;
    Stage m_stage;
    engine::Retained<SettingsLayer> m_holder;
    KvSettings* m_dialog = nullptr;
};

} // namespace

TEST_F(Settings, TheMusicSwitchTurnedOffByATouchIsStillOffAfterARestart) {
    ASSERT_NE(m_dialog, nullptr);
    EXPECT_FALSE(muted(m_dialog->getMusicButton()));
    screen::tap(m_dialog->getMusicButton());
    EXPECT_TRUE(muted(m_dialog->getMusicButton()));
    EXPECT_FALSE(AudioResource::shareAudioResource()->getIsBgMusicOpen());
    EXPECT_TRUE(AudioResource::shareAudioResource()->getIsSoundEffectOpen());

    // The store is closed and read again from its file, as at the next start.
    engine::UserDefault::sharedInstance()->open("");
    ASSERT_TRUE(engine::UserDefault::sharedInstance()->open(m_defaults));
    // The shared object still remembers the touch in memory and would prove nothing, so a new one
    // has to take its values from the store.
    const engine::Retained<AudioResource> afterRestart = engine::make<AudioResource>();
    EXPECT_FALSE(afterRestart->getIsBgMusicOpen());
    EXPECT_TRUE(afterRestart->getIsSoundEffectOpen());

    // The dialog opened again shows the switch as it was left, and one touch turns the music back on.
    m_holder->removeFromParentAndCleanup(true);
    open();
    EXPECT_TRUE(muted(m_dialog->getMusicButton()));
    screen::tap(m_dialog->getMusicButton());
    EXPECT_FALSE(muted(m_dialog->getMusicButton()));
    // The fallback is false, so true can only come from a value that was really stored.
    EXPECT_TRUE(
        engine::UserDefault::sharedInstance()->getBoolForKey(AudioResource::switchKey(kRole, "bg_music"), false));
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(Settings, TheSoundAndPlayersSwitchesFlipTheirOwnSettingAndShowTheirMark) {
    int announced = 0;
    // The notification center calls a method on an object, so the count is reached through a
    // pointer to the local variable.
    struct Listener : engine::Object {
        int* count = nullptr;
        void heard() { ++*count; }
    };
    const engine::Retained<Listener> listener = engine::make<Listener>();
    listener->count = &announced;
    engine::NotificationCenter::sharedInstance()->addObserver(note::CHANGEHIDDENPLAYER_NOTE,
                                                              {listener.get(), &Listener::heard});

    screen::tap(m_dialog->getSoundButton());
    EXPECT_FALSE(AudioResource::shareAudioResource()->getIsSoundEffectOpen());
    EXPECT_TRUE(muted(m_dialog->getSoundButton()));
    EXPECT_TRUE(AudioResource::shareAudioResource()->getIsBgMusicOpen());

    screen::tap(m_dialog->getPlayersButton());
    EXPECT_TRUE(UserData::sharedInstance()->hidePlayers);
    EXPECT_TRUE(muted(m_dialog->getPlayersButton()));
    screen::tap(m_dialog->getPlayersButton());
    EXPECT_FALSE(UserData::sharedInstance()->hidePlayers);
    EXPECT_FALSE(muted(m_dialog->getPlayersButton()));
    // One post for each of the two touches on the players switch, and none for the sound switch.
    EXPECT_EQ(announced, 2);
    // The center is shared and outlives this function; a listener left in it would count into a
    // variable that is gone.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(listener.get());
}

TEST_F(Settings, CancellingTheReturnToLoginLeavesTheDialogOpen) {
    screen::tap(m_dialog->getBackToLoginButton());
    Stage::frames(1);
    KvMessageBox* box = nullptr;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        // Keeps the first message box found, as the top layer may hold other nodes too.
        box = box ? box : dynamic_cast<KvMessageBox*>(child.get());
    }
    ASSERT_NE(box, nullptr);
    // Held, so that the box can still be asked where it is once it has closed itself.
    const engine::Retained<KvMessageBox> held = box;
    EXPECT_EQ(box->getPrority(), KvSettings::kConfirmPriority);
    screen::tap(box->getCancelButton());
    Stage::frames(1);
    EXPECT_EQ(box->getParent(), nullptr);
    // Cancelling ends with the box: the holder is still on the scene.
    EXPECT_EQ(m_holder->getParent(), m_stage.scene.get());
}
