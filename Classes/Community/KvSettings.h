#pragma once

#include "Engine/Scene/Scale9Sprite.h"

class KvButton;

/// The town's settings dialog: the music and sound switches, showing or hiding the other players, and the way back
/// to the login screen.
class KvSettings : public engine::Scale9Sprite {
public:
    static constexpr int kButtonPriority = -21;
    static constexpr int kConfirmPriority = -22;
    static constexpr float kWidth = 540;
    static constexpr float kHeight = 300;

    static KvSettings* create();
    bool init();

    void onMuteMusic(engine::Node* sender);
    void onMuteEffectSound(engine::Node* sender);
    void onHidePlayers(engine::Node* sender);
    void onBackGameLogin(engine::Node* sender);
    void onBackGame(engine::Node* sender);
    void onCloseClick(engine::Node* sender);
    void onConfirmBackGameLogin(engine::Node* sender);

    KvButton* getMusicButton() const { return m_music; }
    KvButton* getSoundButton() const { return m_sound; }
    KvButton* getPlayersButton() const { return m_players; }
    KvButton* getBackToLoginButton() const { return m_backToLogin; }

private:
    /// Flips the switch of a button and shows its mute icon while the switch is off.
    void addMuteIcon(KvButton* button);
    KvButton* addButton(const char* image, float x, void (KvSettings::*handler)(engine::Node*));
    void closeHolder();

    KvButton* m_music = nullptr;
    KvButton* m_sound = nullptr;
    KvButton* m_players = nullptr;
    KvButton* m_backToLogin = nullptr;
};
