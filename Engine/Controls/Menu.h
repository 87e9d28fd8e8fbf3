#pragma once

#include "Engine/Scene/Layer.h"

#include <initializer_list>

namespace engine {

class MenuItem;

/// Holds menu items and activates the one the finger is lifted on. It takes touches before most of the screen, and
/// claims nothing while it or an ancestor is hidden.
class Menu : public Layer {
public:
    static constexpr int32_t kHandlerPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create() { return engine::create<Menu>(std::initializer_list<MenuItem*>{}); }
    static Menu* create(std::initializer_list<MenuItem*> items) { return engine::create<Menu>(items); }
    bool init(std::initializer_list<MenuItem*> items);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    MenuItem* itemForTouch(const Touch* touch) const;

    Weak<MenuItem> m_selected;
    bool m_enabled = true;
    bool m_tracking = false;
};

} // namespace engine
