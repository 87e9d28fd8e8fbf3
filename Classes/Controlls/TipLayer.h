/*
 * Stacks coloured text lines inside one frame, counting them to place the next. init() must
 * succeed before addString(), which uses the frame and its size.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Layer.h"

namespace engine {
class Scale9Sprite;
}

/// A framed panel of text lines, one under the other.
class TipLayer : public engine::Layer {
public:
    static constexpr float kLeftMargin = 30;
    static constexpr float kTopMargin = 50;
    static constexpr float kLineHeight = 30;

    static TipLayer* create() { return engine::create<TipLayer>(); }
    bool init();

    void addString(const char* text, engine::Color colour);
    int getLineCount() const { return m_lineCount; }
    engine::Scale9Sprite* getFrame() const { return m_frame; }

private:
    engine::Scale9Sprite* m_frame = nullptr;
    // Taken from the frame in init(); lines are measured down from its height.
    engine::Size m_size;
    int m_lineCount = 0;
};
