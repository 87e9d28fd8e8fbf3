#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Layer.h"

#include <string>

namespace engine {
class Sprite;
class Touch;
} // namespace engine

/// What the two simple battle buttons share: one picture that takes touches at the priority of minus the button's
/// tag, swallowing them, a press inside it, and a release when the finger leaves it or lifts.
class BattleButtonBase : public engine::Layer {
public:
    using Handler = engine::Callback<engine::Node*>;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    engine::Sprite* getImage() const { return m_image; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    /// A cancelled touch neither presses nor releases.
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    /// The picture, and the button's second picture; a missing file name logs `failure` and fails.
    bool initWithImage(const std::string& file, const std::string& second, const char* failure);
    /// The file of an interface picture by its id, or empty.
    static std::string fileOf(uint32_t id);
    virtual void pressed() = 0;
    virtual void released() = 0;

private:
    bool inside(const engine::Touch* touch) const;

    engine::Sprite* m_image = nullptr;
    bool m_enabled = true;
    /// The finger that pressed is still on the picture.
    bool m_held = false;
};
