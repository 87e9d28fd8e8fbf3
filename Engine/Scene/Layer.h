#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Node.h"

#include <array>

namespace engine {

/// A node as large as the window that can take touches. It ignores the anchor for its position.
///
/// A touch-enabled layer registers when it enters the stage and drops out when it leaves. Subclasses that want other
/// registration (a priority, swallowing, one touch at a time) override `registerWithTouchDispatcher`, which then wins
/// over the plain priority setter.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create() { return engine::create<Layer>(); }
    bool init();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int32_t priority);
    int32_t getTouchPriority() const { return m_touchPriority; }
    /// One-by-one layers swallow what they claim unless told otherwise.
    void setSwallowsTouches(bool swallows);

    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    bool ccTouchBegan(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

private:
    void reregister();

    bool m_touchEnabled = false;
    bool m_swallows = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int32_t m_touchPriority = 0;
};

/// A layer filled with one colour; the corners may differ for a gradient.
class LayerColor : public Layer {
public:
    static LayerColor* create(Rgba color) { return engine::create<LayerColor>(color); }
    static LayerColor* create(Rgba color, float width, float height) {
        return engine::create<LayerColor>(color, Size{width, height});
    }
    bool init(Rgba color);
    bool init(Rgba color, Size size);

    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;
    void setBlendMode(BlendMode mode) { m_blend = mode; }
    /// Colours for the corners (bottom left, bottom right, top left, top right), multiplied with the colour and
    /// opacity, for a gradient.
    void setCornerColors(const std::array<Rgba, 4>& colors) { m_corners = colors; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    BlendMode m_blend = BlendMode::Premultiplied;
    std::array<Rgba, 4> m_corners{};
};

} // namespace engine
