#pragma once

#include "Engine/Scene/Node.h"

#include <string_view>

namespace engine {

class SpriteFrame;

/// A picture cut in nine: the corners keep their size, the edges stretch along themselves and the centre both ways,
/// so a frame or a button fits any size.
class Scale9Sprite : public Node {
public:
    /// `capInsets` is the centre part, in the picture's pixels from its top-left corner; empty takes the middle third.
    static Scale9Sprite* create(std::string_view imageName, Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(std::string_view frameName, Rect capInsets = {});
    bool init(SpriteFrame* frame, Rect capInsets);
    bool init() { return init(nullptr, {}); }
    ~Scale9Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const;
    void setCapInsets(Rect insets) { m_insets = insets; }
    Rect getCapInsets() const { return m_insets; }
    /// The size it is drawn at; the same as the content size.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const;

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    Rect centre() const;

    Retained<SpriteFrame> m_frame;
    Rect m_insets;
};

} // namespace engine
