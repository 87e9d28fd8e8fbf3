#pragma once

#include "Controlls/KvBaseTouchSprite.h"
#include "Engine/Core/Color.h"

namespace engine {
class LabelTTF;
}

/// A text that acts as a button, optionally underlined; a touch up to 10 points beside the text still counts.
class KvLblButton : public KvBaseTouchSprite {
public:
    static constexpr int32_t kTextTag = 100;
    static constexpr float kTouchMargin = 10;
    static constexpr float kLineWidth = 3;

    static KvLblButton* create(const char* text, const char* font, float size, int priority);
    static KvLblButton* create() { return engine::create<KvLblButton>(); }

    virtual bool initWithLbl(const char* text, const char* font, float size, int priority);
    /// New text; the touch rectangle follows it, the button's own size does not.
    void setString(const char* text);
    void setColor(engine::Color color) override;
    void setFontName(const char* name);
    void setFontSize(float size);
    void setLine(bool underlined) { m_underlined = underlined; }
    bool getLine() const { return m_underlined; }
    engine::LabelTTF* getLabel() const;

protected:
    void draw(engine::DrawList& list, const engine::Transform& toWorld) override;

private:
    void fitTouchRect();

    bool m_underlined = false;
};
