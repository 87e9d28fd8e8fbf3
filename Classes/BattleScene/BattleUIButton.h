#pragma once

#include "BattleScene/BattleButtonBase.h"

/// A battle button without a cool-down: the pressed picture while a finger holds it, a handler for the press and one
/// for the release.
class BattleUIButton : public BattleButtonBase {
public:
    static BattleUIButton* create(const std::string& normal, const std::string& pressed, const Handler& began,
                                  const Handler& ended);
    /// The pictures by their interface-image ids.
    static BattleUIButton* create(uint32_t normalId, uint32_t pressedId, const Handler& began, const Handler& ended);
    bool init(const std::string& normal, const std::string& pressed, const Handler& began, const Handler& ended);

    /// The pressed or the normal picture.
    void changeButtonSprite(bool pressed);

private:
    void pressed() override;
    void released() override;

    std::string m_normal;
    std::string m_pressed;
    Handler m_began;
    Handler m_ended;
};
