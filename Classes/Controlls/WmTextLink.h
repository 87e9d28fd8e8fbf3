#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Layer.h"

#include <string>
#include <vector>

/// One piece of a multi-part text: plain words, a link that calls its target, or a picture.
struct TextLinkData {
    enum Kind : int32_t {
        kText = 1,
        kLink = 2,
        kPicture = 3,
    };
    Kind kind = kText;
    /// The words, or the picture's file.
    std::string text;
    float size = 20;
    engine::Color colour;
    /// What a link calls when it is tapped.
    engine::Button::Action action;
    /// Carried by a link's buttons for whoever handles the tap.
    engine::Retained<engine::Object> object;
};

/// Text, links and pictures laid out from left to right within a width, going on to a new line when a piece does not
/// fit; words that do not fit are cut between characters and continue on the next line.
class WmTextLink : public engine::Layer {
public:
    static WmTextLink* create(const std::vector<TextLinkData>& segments, float width, float lineGap) {
        return engine::create<WmTextLink>(segments, width, lineGap);
    }
    bool init(const std::vector<TextLinkData>& segments, float width, float lineGap);

    /// The object a link button carries.
    static engine::Object* objectOf(const engine::Node* button);
    int lineCount() const { return m_lines; }

private:
    void place(engine::Node* node, float height);
    void newLine();
    void addWords(const TextLinkData& segment, const std::string& words);

    float m_width = 0;
    float m_gap = 0;
    float m_x = 0;
    float m_y = 0;
    float m_lineHeight = 0;
    int m_lines = 1;
};
